#include "engine/plume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fyrel::engine::test {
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
    struct Row {
        std::string name;
        int iairent;
        PlumeConditions state;
        double dmentdt; // kg/s
    };
    // Reference values worked out by hand from the correlations (1 MW: Qk^0.4 = 15.849 kW^0.4).
    const std::vector<Row> rows = {
        {"McCaffrey without fire", 1, Fire(0.0, 2.0), 0.0},
        {"McCaffrey, 1 MW, 2 m: intermittent region, xi = 0.126", 1, Fire(1.0e6, 2.0), 3.96104352003439},
        {"Heskestad, 1 MW, 2 m: within the flame of 2.70 m", 2, Fire(1.0e6, 2.0), 2.8988733193763743},
        {"Heskestad, 1 MW, 3 m: above the flame", 2, Fire(1.0e6, 3.0), 4.653631813484289},
        {"Thomas, 1 m fire, 2 m", 3, Fire(1.0e6, 2.0), 1.6687720036002522},
        {"Thomas does not depend on the heat release", 3, Fire(0.0, 2.0), 1.6687720036002522},
        {"Thomas without fire area", 3, Fire(1.0e6, 2.0, 0.0), 0.0},
        {"Zukoski, 1 MW, 2 m", 4, Fire(1.0e6, 2.0), 2.104163875993592},
        {"model 5 is Zukoski with its coefficient 0.21", 5, Fire(1.0e6, 2.0), 2.104163875993592},
        {"model 6 is Zukoski with 0.153", 6, Fire(1.0e6, 2.0), 1.5330336810810457},
        {"an unknown correlation entrains nothing", 7, Fire(1.0e6, 2.0), 0.0},
    };
    for (const Row& row : rows) {
        const PlumeResult r = PLUME(MakeModel(row.iairent), row.state);
        EXPECT_NEAR(r.dmentdt, row.dmentdt, 1e-9 * (1.0 + row.dmentdt)) << row.name;
        if (row.iairent != 2) {
            EXPECT_EQ(r.zVirtOrig, 0.0) << row.name;
            EXPECT_EQ(r.Lflame, 0.0) << row.name;
        }
    }
}

TEST(Plume, HeskestadHoldsEachFormulaOutsideAShortBlendAtTheFlameTip)
{
    const double L = 0.235 * std::pow(1000.0, 0.4) - 1.02; // 2.7045 m for 1 MW on 1 m
    const double z0 = 0.083 * std::pow(1000.0, 0.4) - 1.02;
    const double within = 0.0056 * 700.0; // the whole flame's entrainment
    const double above = 0.071 * std::cbrt(700.0) * std::pow(L - z0, 5.0 / 3.0) + 0.00192 * 700.0;
    ASSERT_GT(above / within, 1.03) << "the two formulas do not meet at the tip";
    struct Row {
        double z;       // m
        double dmentdt; // kg/s
    };
    const std::vector<Row> rows = {
        {0.95 * L, 0.95 * within},
        {1.05 * L, 0.071 * std::cbrt(700.0) * std::pow(1.05 * L - z0, 5.0 / 3.0) + 0.00192 * 700.0},
    };
    for (const Row& row : rows) {
        const PlumeResult r = PLUME(MakeModel(2), Fire(1.0e6, row.z));
        EXPECT_NEAR(r.dmentdt, row.dmentdt, 1e-9) << "z = " << row.z;
        EXPECT_DOUBLE_EQ(r.Lflame, L);
        EXPECT_DOUBLE_EQ(r.zVirtOrig, z0);
    }
    const double atTip = PLUME(MakeModel(2), Fire(1.0e6, L)).dmentdt;
    EXPECT_GT(atTip, within);
    EXPECT_LT(atTip, above);
}

TEST(Plume, EveryCorrelationIsContinuousInTheInterfaceHeightAndTheFire)
{
    // Small steps through the flame tip of Heskestad's plume (1.3 m to 3.4 m here) and the region
    // limits of McCaffrey's (1 MW: xi = 0.08 and 0.2 at 1.27 m and 3.17 m; 300 kW: 0.78 m and
    // 1.96 m), and through fires from 1 W to 2 MW under interfaces at 0.5 m and 2 m: no step moves
    // the flow by two tenths of a per cent, where the formulas' own jumps are 0.5 % to 4 %.
    constexpr double kStep = 1e-4; // m, and a tenth of the relative step of the fire
    constexpr double kJump = 2e-3; // relative
    const auto flow = [](int iairent, double Q, double Zs, double diameter) {
        return PLUME(MakeModel(iairent), Fire(Q, Zs, diameter)).dmentdt;
    };
    for (int iairent = 1; iairent <= 6; ++iairent) {
        for (const double diameter : {0.3, 1.0}) {
            for (const double Q : {3.0e5, 1.0e6}) {
                double last = flow(iairent, Q, 0.5, diameter);
                for (double Zs = 0.5 + kStep; Zs < 4.0; Zs += kStep) {
                    const double next = flow(iairent, Q, Zs, diameter);
                    ASSERT_LE(std::fabs(next - last), kJump * std::max(next, last))
                        << "model " << iairent << ", D = " << diameter << ", Q = " << Q << ", Zs = " << Zs;
                    last = next;
                }
            }
            for (const double Zs : {0.5, 2.0}) {
                double last = flow(iairent, 1.0, Zs, diameter);
                for (double Q = 1.0 + 10.0 * kStep; Q < 2.0e6; Q *= 1.0 + 10.0 * kStep) {
                    const double next = flow(iairent, Q, Zs, diameter);
                    ASSERT_LE(std::fabs(next - last), kJump * std::max(next, last))
                        << "model " << iairent << ", D = " << diameter << ", Zs = " << Zs << ", Q = " << Q;
                    last = next;
                }
            }
        }
    }
}

TEST(Plume, FireAtOrAboveTheInterfaceEntrainsNothing)
{
    for (int iairent = 1; iairent <= 6; ++iairent) {
        for (const double Zs : {1.5, 0.9}) { // fire base at 1.5 m: z = 0 and z = -0.6 m
            const PlumeResult r = PLUME(MakeModel(iairent, 1.5), Fire(1.0e6, Zs));
            EXPECT_EQ(r.dmentdt, 0.0) << "model " << iairent << ", Zs = " << Zs;
            if (iairent == 2) {
                EXPECT_GT(r.Lflame, 0.0) << "Zs = " << Zs; // still reported for the results
            }
        }
    }
}

} // namespace
} // namespace fyrel::engine::test
