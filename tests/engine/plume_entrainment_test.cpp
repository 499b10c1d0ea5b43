#include "engine/plume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fyrel::engine {
namespace {

ModelInput MakeModel(int iairent, double zFireElev = 0.0)
{
    ModelInput m;
    m.iairent = iairent;
    m.zFireElev = zFireElev;
    return m;
}

// A fire of Q (W) and diameter D (m) under an interface at Zs (m); lower layer at 300 K and
// 101325 Pa, a density of 1.17667 kg/m3.
PlumeConditions Fire(double heatRelease, double Zs, double diameter = 1.0)
{
    PlumeConditions s;
    s.heatRelease = heatRelease;
    s.interfaceHeight = Zs;
    s.lowerTemperature = 300.0;
    s.pressure = 101325.0;
    s.fireDiameter = diameter;
    return s;
}

TEST(Plume, EntrainmentOfEachCorrelation)
{
    struct Row
    {
        std::string name;
        int iairent;
        PlumeConditions state;
        double dmentdt; // kg/s
    };
    // Reference values worked out by hand from the correlations (1 MW: Qk^0.4 = 15.849 kW^0.4).
    const std::vector<Row> rows = {
        {"McCaffrey without fire", 1, Fire(0.0, 2.0), 0.0},
        {"McCaffrey, 1 MW, 2 m: intermittent region, xi = 0.126", 1, Fire(1.0e6, 2.0),
         3.96104352003439},
        {"Heskestad, 1 MW, 2 m: within the flame of 2.70 m", 2, Fire(1.0e6, 2.0),
         2.8988733193763743},
        {"Heskestad, 1 MW, 3 m: above the flame", 2, Fire(1.0e6, 3.0), 4.653631813484289},
        {"Thomas, 1 m fire, 2 m", 3, Fire(1.0e6, 2.0), 1.6687720036002522},
        {"Thomas does not depend on the heat release", 3, Fire(0.0, 2.0), 1.6687720036002522},
        {"Thomas without fire area", 3, Fire(1.0e6, 2.0, 0.0), 0.0},
        {"Zukoski, 1 MW, 2 m", 4, Fire(1.0e6, 2.0), 2.104163875993592},
        {"model 5 is Zukoski with its coefficient 0.21", 5, Fire(1.0e6, 2.0),
         2.104163875993592},
        {"model 6 is Zukoski with 0.153", 6, Fire(1.0e6, 2.0), 1.5330336810810457},
        {"an unknown correlation entrains nothing", 7, Fire(1.0e6, 2.0), 0.0},
    };
    for (const Row& row : rows) {
        StepMemory<McCaffreyPair> pair;
        const PlumeResult r = PLUME(MakeModel(row.iairent), row.state, pair);
        EXPECT_NEAR(r.dmentdt, row.dmentdt, 1e-9 * (1.0 + row.dmentdt)) << row.name;
        if (row.iairent != 2) {
            EXPECT_EQ(r.zVirtOrig, 0.0) << row.name;
            EXPECT_EQ(r.Lflame, 0.0) << row.name;
        }
    }
}

TEST(Plume, HeskestadAroundTheFlameTip)
{
    const double L = 0.235 * std::pow(1000.0, 0.4) - 1.02; // 2.7045 m for 1 MW on 1 m
    const double z0 = 0.083 * std::pow(1000.0, 0.4) - 1.02;
    StepMemory<McCaffreyPair> pair;
    const PlumeResult below = PLUME(MakeModel(2), Fire(1.0e6, L - 1e-9), pair);
    const PlumeResult above = PLUME(MakeModel(2), Fire(1.0e6, L + 1e-9), pair);
    EXPECT_NEAR(below.dmentdt, 0.0056 * 700.0, 1e-6); // nearly the whole flame's entrainment
    EXPECT_NEAR(above.dmentdt,
                0.071 * std::cbrt(700.0) * std::pow(L - z0, 5.0 / 3.0) + 0.00192 * 700.0, 1e-6);
    for (const PlumeResult& r : {below, above}) {
        EXPECT_DOUBLE_EQ(r.Lflame, L);
        EXPECT_DOUBLE_EQ(r.zVirtOrig, z0);
    }
}

TEST(Plume, McCaffreyKeepsItsCoefficientPairOnARegionLimit)
{
    // With 1 kW, Qk^0.4 = 1 and xi equals the interface height exactly.
    const PlumeConditions flaming = Fire(1000.0, 0.05);
    const PlumeConditions intermittent = Fire(1000.0, 0.1);
    const PlumeConditions far = Fire(1000.0, 0.5);
    struct Row
    {
        std::string name;
        PlumeConditions accepted; // state of the last accepted step
        double xi;                // limit evaluated next
        double dmentdt;
    };
    const std::vector<Row> rows = {
        {"0.08 after the intermittent region", intermittent, 0.08, 0.026 * std::pow(0.08, 0.909)},
        {"0.08 after the flaming region", flaming, 0.08, 0.011 * std::pow(0.08, 0.566)},
        {"0.2 after the intermittent region", intermittent, 0.2, 0.026 * std::pow(0.2, 0.909)},
        {"0.2 after the plume region", far, 0.2, 0.124 * std::pow(0.2, 1.895)},
    };
    for (const Row& row : rows) {
        StepMemory<McCaffreyPair> pair;
        PLUME(MakeModel(1), row.accepted, pair);
        pair.Commit();
        PLUME(MakeModel(1), Fire(1000.0, 0.3), pair); // a rejected trial in another region
        const PlumeResult r = PLUME(MakeModel(1), Fire(1000.0, row.xi), pair);
        EXPECT_NEAR(r.dmentdt, row.dmentdt, 1e-15) << row.name;
    }
    // Before any region was entered the pair is (0, 0): nothing is entrained on a limit.
    StepMemory<McCaffreyPair> none;
    EXPECT_EQ(PLUME(MakeModel(1), Fire(1000.0, 0.08), none).dmentdt, 0.0);
}

TEST(Plume, FireAtOrAboveTheInterfaceEntrainsNothing)
{
    for (int iairent = 1; iairent <= 6; ++iairent) {
        for (const double Zs : {1.5, 0.9}) { // fire base at 1.5 m: z = 0 and z = -0.6 m
            StepMemory<McCaffreyPair> pair;
            const PlumeResult r = PLUME(MakeModel(iairent, 1.5), Fire(1.0e6, Zs), pair);
            EXPECT_EQ(r.dmentdt, 0.0) << "model " << iairent << ", Zs = " << Zs;
            if (iairent == 2) {
                EXPECT_GT(r.Lflame, 0.0) << "Zs = " << Zs; // still reported for the results
            }
        }
    }
}

} // namespace
} // namespace fyrel::engine
