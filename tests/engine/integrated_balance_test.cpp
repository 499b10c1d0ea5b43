// Mass and energy balances of whole runs: the gas of a closed room gains exactly the fuel's gas, a
// room with a door stores what flows in and out, the flows of that room settle into a steady
// two-zone state, and every row's totals in the extended result files are the sums of the terms
// printed beside them.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gas_properties.h"
#include "engine/run_input.h"
#include "engine/state_layout.h"
#include "engine/zone_geometry.h"
#include "engine/zone_switch.h"
#include "platform/files/fixed_format.h"
#include "tests/engine/integrated_support.h"

namespace fyrel::engine::test {
namespace {

class IntegratedBalance : public platform::test::ScratchFolderTest {};

// Every compartment of the integrated fixtures: 20 m2 of floor under a flat ceiling 3 m high.
constexpr double kFloorArea = 20.0;           // m2
constexpr double kHeight = 3.0;               // m
constexpr double kInitialPressure = 101325.0; // Pa
constexpr double kOxygenInAir = 0.23;         // mass fraction
constexpr double kHeatOfCombustion = 1.75e7;  // J/kg, of every fixture's fuel

// Mass of the gas in a compartment of the floor area and height given in state y, kg.
double GasMass(const std::vector<double>& y, bool twoZones, double floorArea = kFloorArea, double height = kHeight)
{
    const double P = kInitialPressure + y[kPressureRise];
    if (!twoZones) {
        return P * floorArea * height / (kGasConstant * y[kUpperTemperature]);
    }
    const double Zs = y[kInterfaceHeight];
    return P * floorArea / kGasConstant * ((height - Zs) / y[kUpperTemperature] + Zs / y[kLowerTemperature]);
}

// The sum of the named columns of a row, each with its sign, and how far the printed fields may
// put that sum off.
struct Sum {
    double value = 0.0;
    double rounding = 0.0;
};

Sum Add(const ResultTable& table, std::size_t row, const std::vector<std::pair<double, const char*>>& terms)
{
    Sum sum;
    for (const auto& [sign, name] : terms) {
        sum.value += sign * table.Value(row, name);
        sum.rounding += table.Rounding(row, name);
    }
    return sum;
}

void ExpectEqualSums(const ResultTable& table, std::size_t row, const char* what,
                     const std::vector<std::pair<double, const char*>>& total,
                     const std::vector<std::pair<double, const char*>>& terms)
{
    const Sum left = Add(table, row, total);
    const Sum right = Add(table, row, terms);
    EXPECT_NEAR(left.value, right.value, left.rounding + right.rounding) << what;
}

TEST_F(IntegratedBalance, DoorRoomSettlesWithTheOutflowCarryingTheInflowAndThePyrolysis)
{
    ASSERT_EQ(RunIntegrated(folder_, IntegratedFixture("door_room.DAT")).end, RunEnd::Completed);
    const ResultTable mas = ResultTable::Mas(folder_);
    const ResultTable pri = ResultTable::Pri(folder_);
    ASSERT_EQ(mas.Rows(), 11U) << "rows every 60 s up to 600 s";
    ASSERT_EQ(pri.Rows(), mas.Rows());

    // From 5 minutes on the layers hold their mass: what leaves through the door is what came in
    // plus the fuel's pyrolysis gas.
    const std::size_t firstSteady = 5;
    for (std::size_t row = firstSteady; row < mas.Rows(); ++row) {
        SCOPED_TRACE("row at " + std::to_string(mas.Value(row, "time")) + " s");
        const double inflow = mas.Value(row, "dmUVVin") + mas.Value(row, "dmLVVin");
        const double outflow = -(mas.Value(row, "dmUVVout") + mas.Value(row, "dmLVVout"));
        const double pyrolysis = mas.Value(row, "mfM");
        EXPECT_NEAR(pyrolysis, 0.01, 1e-9) << "the steady fire";
        EXPECT_GT(inflow, 0.1);
        EXPECT_NEAR(inflow + pyrolysis, outflow, 0.01 * outflow);
        // Two zones all along: a hot layer over a cool one, its interface nearly at rest (it
        // rises a few millimetres a minute as the walls warm).
        EXPECT_GT(pri.Value(row, "TU"), pri.Value(row, "TL") + 30.0);
        EXPECT_NEAR(pri.Value(row, "Zs"), pri.Value(firstSteady, "Zs"), 0.03);
    }
}

// The integral of the named columns' sum over the rows of a table, by the trapezoidal rule, kg.
double Integral(const ResultTable& mas, const std::vector<const char*>& columns, std::size_t last)
{
    const auto sum = [&](std::size_t row) {
        double value = 0.0;
        for (const char* column : columns) {
            value += mas.Value(row, column);
        }
        return value;
    };
    double integral = 0.0;
    for (std::size_t row = 1; row <= last; ++row) {
        integral += 0.5 * (sum(row - 1) + sum(row)) * (mas.Value(row, "time") - mas.Value(row - 1, "time"));
    }
    return integral;
}

// Rows every second, so that the trapezoidal rule over them integrates the rates closely.
constexpr const char* kEverySecond = "         1              1            240";
// The balances hold for the model's equations; the integrator makes or loses mass within its
// tolerances, up to a few per cent of a small fire's mass in a closed room at the user's, and the
// flows sampled at the rows carry the noise of the pressure's tolerance. The whole-run balances are
// checked at a thousandfold tighter tolerance, where the integrator's share is far below them.
constexpr double kTight = 0.001;

TEST_F(IntegratedBalance, SealedTwoZoneRoomKeepsItsGasMassAtTheUsersTolerances)
{
    // The fire of the check below at the user's tolerances, until the smoke layer comes down to the
    // lower layer's guard: at every row (each second) the gas of the two layers has made or lost at
    // most 5 % of the fuel's gas burnt so far, and never more than a gram.
    std::string input = IntegratedFixture("closed_room.DAT", kTwoZones);
    input = WithValues(input, " xtimestep", kEverySecond);
    input = WithValues(input, "    rmfmax", "      0.01     0.001     10000     10001       0.7    250000");
    const IntegratedRun run = RunIntegrated(folder_, input);
    ASSERT_EQ(run.end, RunEnd::ModelError) << "the layer guard ends the run";
    const double initial = GasMass(run.returns.front().y, true);
    std::size_t rows = 0;
    for (const ReturnedState& state : run.returns) {
        if (state.time != std::round(state.time)) {
            continue; // no row at this return
        }
        ++rows;
        const double pyrolysed = state.y[kFuelEnergy] / kHeatOfCombustion;
        const double made = GasMass(state.y, true) - initial - pyrolysed;
        EXPECT_LE(std::fabs(made), std::min(0.05 * pyrolysed, 0.001) + 1e-12) << "at " << state.time << " s";
    }
    EXPECT_GT(rows, 30U);
}

TEST_F(IntegratedBalance, ClosedRoomGasGainsExactlyThePyrolysedMass)
{
    // 10 g/s (175 kW) from the start in the closed room, in one zone for four minutes and in two
    // zones until the smoke layer comes down to the lower layer's guard. Whatever the temperatures
    // and the pressure do, the gas holds its initial mass and the fuel's gas, within 1 % of the
    // fuel's mass: from the integrated state at every return, and from the printed masses against
    // the printed pyrolysis rate.
    for (const ZoneModel& model : {kOneZone, kTwoZones}) {
        SCOPED_TRACE(model.name);
        std::string input = IntegratedFixture("closed_room.DAT", model);
        input = WithValues(input, " xtimestep", kEverySecond);
        input = WithValues(input, "    rmfmax", "      0.01     0.001     10000     10001       0.7    250000");
        const IntegratedRun run = RunIntegrated(folder_, input, kTight);
        const bool twoZones = model.zones == 2;
        ASSERT_EQ(run.end, twoZones ? RunEnd::ModelError : RunEnd::Completed);
        const double initial = GasMass(run.returns.front().y, twoZones);
        const double fuel = run.returns.back().y[kFuelEnergy] / kHeatOfCombustion;
        ASSERT_GT(fuel, twoZones ? 0.3 : 2.3) << "the fire burnt for a while";
        for (const ReturnedState& state : run.returns) {
            const double pyrolysed = state.y[kFuelEnergy] / kHeatOfCombustion;
            EXPECT_NEAR(GasMass(state.y, twoZones), initial + pyrolysed, 0.01 * fuel) << "at " << state.time << " s";
        }

        const ResultTable mas = ResultTable::Mas(folder_);
        ASSERT_GT(mas.Rows(), 30U);
        const auto stored = [&mas](std::size_t row) { return mas.Value(row, "mU") + mas.Value(row, "mL"); };
        for (std::size_t row = 1; row < mas.Rows(); ++row) {
            SCOPED_TRACE("row at " + std::to_string(mas.Value(row, "time")) + " s");
            const double rounding =
                mas.Rounding(row, "mU") + mas.Rounding(row, "mL") + mas.Rounding(0, "mU") + mas.Rounding(0, "mL");
            EXPECT_NEAR(stored(row) - stored(0), Integral(mas, {"mfM"}, row), 0.01 * fuel + rounding);
        }
    }
}

TEST_F(IntegratedBalance, SealedRoomKeepsItsGasAtTheUsersTolerances)
{
    // What a user runs: the tolerances as they are. A sealed room's gas is its initial air and the
    // fuel's gas, whatever the fire does to the pressure and the temperatures; the integrator may
    // make or lose no more than 0.1 % of the gas and 5 % of the fuel's gas, at every return, in
    // one zone and in two. Fires from a small steady one, whose pressure climbs for minutes, to one
    // that brings the smoke layer down to the floor in two zones.
    struct Fire {
        const char* name;
        double floorArea;   // m2
        double height;      // m
        const char* values; // the design fire's line
    };
    const Fire fires[] = {
        {"63 kW in a small room", 7.84, 2.13, "    0.0036     0.001     10000     10001       0.7    250000"},
        {"175 kW", kFloorArea, kHeight, "      0.01     0.001     10000     10001       0.7    250000"},
        {"growing to 700 kW in two minutes", kFloorArea, kHeight,
         "      0.04       120     10000     10001       2.8    250000"},
    };
    for (const Fire& fire : fires) {
        for (const ZoneModel& model : {kOneZone, kTwoZones}) {
            SCOPED_TRACE(std::string(fire.name) + ", " + model.name);
            std::string input = IntegratedFixture("closed_room.DAT", model);
            input = WithValues(input, " xtimestep", kEverySecond);
            input = WithValues(input, "    rmfmax", fire.values);
            input = WithValues(input, "   rAfloor",
                               platform::FormatFixed(fire.floorArea, 10, 2) + platform::FormatFixed(fire.height, 15, 2)
                                   + "              0              0");
            const IntegratedRun run = RunIntegrated(folder_, input);
            ASSERT_NE(run.end, RunEnd::Breakdown);
            ASSERT_GT(run.returns.size(), 30U);
            const bool twoZones = model.zones == 2;
            const double initial = GasMass(run.returns.front().y, twoZones, fire.floorArea, fire.height);
            for (const ReturnedState& state : run.returns) {
                const double pyrolysed = state.y[kFuelEnergy] / kHeatOfCombustion;
                const double gas = initial + pyrolysed;
                EXPECT_NEAR(GasMass(state.y, twoZones, fire.floorArea, fire.height), gas,
                            0.001 * gas + 0.05 * pyrolysed)
                    << "at " << state.time << " s";
            }
        }
    }
}

// Mass (kg) and energy E = sum m cp(T) T - P V (J) of the gas of state y, by the model's own volumes.
struct GasContent {
    double mass = 0.0;
    double energy = 0.0;
};
GasContent ContentOf(const ModelInput& input, const std::vector<double>& y, bool twoZones)
{
    const double P = input.rPinitial + y[kPressureRise];
    const ZoneVolumes v = VOLUME(input, y[kInterfaceHeight]);
    const auto layer = [P](double volume, double T) {
        const double mass = volume * GasDensity(P, T);
        return GasContent{mass, mass * SpecificHeat(T) * T - P * volume};
    };
    if (!twoZones) {
        return layer(v.total, y[kUpperTemperature]);
    }
    const GasContent upper = layer(v.upper, y[kUpperTemperature]);
    const GasContent lower = layer(v.lower, y[kLowerTemperature]);
    return {upper.mass + lower.mass, upper.energy + lower.energy};
}

TEST_F(IntegratedBalance, TheSwitchToOneZoneKeepsTheGasMassAndEnergy)
{
    // The layer balances conserve the gas's mass and E = sum m cp(T) T - P V; where the run merges
    // its layers both stay to round-off. The pressure then rises only by what cp(T) = a + b T
    // asks: the merged temperature lies above the mass-weighted mean Tw by at most
    // b s2 / (a - R + 2 b Tw), s2 the mass-weighted variance of the layers' temperatures, and the
    // pressure by the same share of Tw. With a constant cp it would not move.
    struct Case {
        const char* name;
        std::string input;
    };
    const Case cases[] = {
        {"sealed room, 175 kW",
         WithValues(WithValues(IntegratedFixture("closed_room.DAT"), " iStrategy", "         3"), "    rmfmax",
                    "      0.01     0.001     10000     10001       0.7    250000")},
        {"office", ReadBytes(FixturePath("e2e/office_hour.DAT"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IntegratedRun run = RunIntegrated(folder_, c.input);
        ASSERT_EQ(run.end, RunEnd::Completed);
        ModelInput input;
        platform::TextFileWriter log;
        ASSERT_TRUE(ReadRunInput((folder_ / kRunName).string(), input, log));
        log.Close();
        // In one zone TL keeps the merged temperature: the merge followed the last return whose TL
        // differs from the run's last one.
        const double mergedTL = run.returns.back().y[kLowerTemperature];
        const auto last = std::find_if(run.returns.rbegin(), run.returns.rend(), [&](const ReturnedState& state) {
            return state.y[kLowerTemperature] != mergedTL;
        });
        ASSERT_NE(last, run.returns.rend()) << "the run switches to one zone";
        const std::vector<double>& layers = last->y;
        std::vector<double> merged = layers;
        DATA2TO1(input, merged);
        ASSERT_EQ(merged[kLowerTemperature], mergedTL) << "the run merged this state at " << last->time << " s";

        const GasContent before = ContentOf(input, layers, true);
        const GasContent after = ContentOf(input, merged, false);
        EXPECT_NEAR(after.mass, before.mass, 1e-12 * before.mass);
        EXPECT_NEAR(after.energy, before.energy, 1e-12 * std::fabs(before.energy));

        const double P = input.rPinitial + layers[kPressureRise];
        const ZoneVolumes v = VOLUME(input, layers[kInterfaceHeight]);
        const double TU = layers[kUpperTemperature];
        const double TL = layers[kLowerTemperature];
        const double upperShare = v.upper / TU / (v.upper / TU + v.lower / TL);
        const double Tw = TL + upperShare * (TU - TL);
        const double variance = upperShare * (1.0 - upperShare) * (TU - TL) * (TU - TL);
        const double forced =
            kSpecificHeatSlope * variance / (kSpecificHeatAt0K - kGasConstant + 2.0 * kSpecificHeatSlope * Tw) / Tw * P;
        const double step = merged[kPressureRise] - layers[kPressureRise];
        EXPECT_GT(step, 0.0);
        EXPECT_LE(step, forced * (1.0 + 1e-9));
    }
}

TEST_F(IntegratedBalance, DoorRoomStoresWhatTheVentsAndTheFireBringIn)
{
    // Over ten minutes of the door room, in one zone as in two, the gas mass changes by the net
    // flow through the door and the pyrolysis, both integrated from the printed rates.
    for (const ZoneModel& model : {kOneZone, kTwoZones}) {
        SCOPED_TRACE(model.name);
        const std::string input = WithValues(IntegratedFixture("door_room.DAT", model), " xtimestep", "1 1 600");
        const IntegratedRun run = RunIntegrated(folder_, input, kTight);
        ASSERT_EQ(run.end, RunEnd::Completed);
        const double fuel = run.returns.back().y[kFuelEnergy] / kHeatOfCombustion;
        const ResultTable mas = ResultTable::Mas(folder_);
        ASSERT_EQ(mas.Rows(), 601U);
        const std::size_t last = mas.Rows() - 1;
        const double stored = mas.Value(last, "mU") + mas.Value(last, "mL") - mas.Value(0, "mU") - mas.Value(0, "mL");
        const double vents = Integral(mas, {"dmUVVin", "dmUVVout", "dmLVVin", "dmLVVout"}, last);
        const double pyrolysis = Integral(mas, {"mfM"}, last);
        EXPECT_LT(stored, -5.0) << "the room heats up and pushes gas out";
        EXPECT_NEAR(stored, vents + pyrolysis, 0.01 * fuel);
        // At rest before the fire's first second the door carries nothing: no draught from a
        // temperature difference that is not there.
        for (const char* column : {"dmUVVin", "dmUVVout", "dmLVVin", "dmLVVout"}) {
            EXPECT_EQ(mas.Value(0, column), 0.0) << column;
        }
    }
}

TEST_F(IntegratedBalance, TotalsOfEveryRowAreTheSumsOfTheirTerms)
{
    struct Case {
        const char* name;
        const char* fixture;
        const ZoneModel& model;
    };
    const Case cases[] = {
        {"closed room", "closed_room.DAT", kTwoZones},
        {"door", "door_room.DAT", kTwoZones},
        {"extractor and roof vent", "extractor_roof_vent.DAT", kTwoZones},
        {"extractor and roof vent, one zone", "extractor_roof_vent.DAT", kOneZone},
        {"opening laws", "opening_laws.DAT", kTwoZones},
        {"extended fire duration", "extended_duration.DAT", kTwoZones},
    };
    // Every mass flow of the vents, each with its sign of entry into the gas.
    const std::vector<std::pair<double, const char*>> ventIn{
        {1, "dmUVVin"}, {1, "dmLVVin"}, {1, "dmUHVin"}, {1, "dmUFVin"}, {1, "dmLFVin"}};
    const std::vector<std::pair<double, const char*>> ventOut{
        {1, "dmUVVout"}, {1, "dmLVVout"}, {1, "dmUHVout"}, {1, "dmUFVout"}, {1, "dmLFVout"}};
    std::vector<std::pair<double, const char*>> ventMass = ventIn;
    ventMass.insert(ventMass.end(), ventOut.begin(), ventOut.end());
    const std::vector<std::pair<double, const char*>> upperEnergy{
        {1, "RHRU"},   {1, "dEceil"},  {1, "dEwallU"},  {1, "dEent"},   {1, "dEUVVout"},
        {1, "dEUrad"}, {1, "dEUHVin"}, {1, "dEUHVout"}, {1, "dEUFVin"}, {1, "dEUFVout"}};
    const std::vector<std::pair<double, const char*>> lowerEnergy{{1, "dEfloor"}, {1, "dEwallL"}, {-1, "dEent"},
                                                                  {1, "dEUVVin"}, {1, "dELVVin"}, {1, "dELVVout"},
                                                                  {1, "dELrad"},  {1, "dELFVin"}, {1, "dELFVout"}};
    std::vector<std::pair<double, const char*>> zoneEnergy = upperEnergy;
    zoneEnergy.insert(zoneEnergy.end(), lowerEnergy.begin(), lowerEnergy.end());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IntegratedRun run = RunIntegrated(folder_, IntegratedFixture(c.fixture, c.model));
        ASSERT_EQ(run.end, RunEnd::Completed);
        const ResultTable pri = ResultTable::Pri(folder_);
        const ResultTable mas = ResultTable::Mas(folder_);
        const ResultTable pwr = ResultTable::Pwr(folder_);
        ASSERT_GT(mas.Rows(), 1U);
        ASSERT_EQ(mas.Rows(), pri.Rows());
        ASSERT_EQ(pwr.Rows(), pri.Rows());

        for (std::size_t row = 0; row < pri.Rows(); ++row) {
            SCOPED_TRACE("row at " + std::to_string(pri.Value(row, "time")) + " s");
            // The plume and the combustion air only move gas between the layers.
            std::vector<std::pair<double, const char*>> gained = ventMass;
            gained.emplace_back(1, "mfM");
            ExpectEqualSums(mas, row, "mass of the gas", {{1, "dmUdt"}, {1, "dmLdt"}}, gained);

            // Air brings its oxygen in; the vents carry out the mean oxygen fraction of the gas.
            const bool twoZones = !pri.Blank(row, "TL");
            const std::vector<double>& y = run.StateAt(pri.Value(row, "time"));
            const double fraction = y[kOxygenMass] / GasMass(y, twoZones);
            const Sum in = Add(mas, row, ventIn);
            const Sum out = Add(mas, row, ventOut);
            EXPECT_NEAR(mas.Value(row, "mOxin"), kOxygenInAir * in.value,
                        mas.Rounding(row, "mOxin") + kOxygenInAir * in.rounding)
                << "oxygen in";
            EXPECT_NEAR(mas.Value(row, "mOxout"), fraction * out.value,
                        mas.Rounding(row, "mOxout") + fraction * out.rounding)
                << "oxygen out";

            if (!twoZones) {
                // One zone: the whole balance is the zone's, the lower totals stay 0.
                ExpectEqualSums(pwr, row, "energy of the zone", {{1, "dEUdt"}}, zoneEnergy);
                EXPECT_EQ(pwr.Value(row, "dELdt"), 0.0);
                EXPECT_EQ(mas.Value(row, "dmLdt"), 0.0);
            } else {
                ExpectEqualSums(pwr, row, "energy of the upper layer", {{1, "dEUdt"}}, upperEnergy);
                ExpectEqualSums(pwr, row, "energy of the lower layer", {{1, "dELdt"}}, lowerEnergy);
            }
        }
    }
}

TEST_F(IntegratedBalance, VentilatedHallStoresWhatItsFanVentAndFireBringIn)
{
    // ventilated_hall.DAT: a fan blows outside air in, a ceiling vent lets the hall's gas out, and
    // with the Heskestad plume the vent takes most of it, for the first minute, through a smoke
    // layer of a few centimetres from the air beyond. The gas keeps its balance all the same: at
    // every row its mass and energy change by what the fan, the vent and the fire bring, and over
    // the ten minutes the mass stored is what they brought; so too with Mc Caffrey's plume, whose
    // smoke fills the layer sooner.
    const std::vector<std::pair<double, const char*>> flows{
        {1, "dmUHVin"}, {1, "dmUHVout"}, {1, "dmUFVin"}, {1, "dmLFVin"}, {1, "dmUFVout"}, {1, "dmLFVout"}, {1, "mfM"}};
    const std::vector<std::pair<double, const char*>> energy{
        {1, "RHRU"},     {1, "dEceil"},  {1, "dEwallU"}, {1, "dEUrad"}, {1, "dEUHVin"}, {1, "dEUHVout"}, {1, "dEUFVin"},
        {1, "dEUFVout"}, {1, "dEfloor"}, {1, "dEwallL"}, {1, "dELrad"}, {1, "dELFVin"}, {1, "dELFVout"}};
    struct Case {
        const char* plume; // its field in the line of counts
        bool drawsThrough; // the vent draws through the first smoke layer for a minute
    };
    for (const auto [plume, drawsThrough] : {Case{"         2", true}, Case{"         1", false}}) {
        SCOPED_TRACE(std::string("plume") + plume);
        std::string input = IntegratedFixture("ventilated_hall.DAT");
        input = WithValues(input, " xtimestep", "1 1 600");
        input = WithValues(
            input, "  iceiling",
            std::string("         1         1         4         1         0         0         0         0         0")
                + plume + "         1         1         1");
        ASSERT_EQ(RunIntegrated(folder_, input).end, RunEnd::Completed);
        const ResultTable mas = ResultTable::Mas(folder_);
        const ResultTable pwr = ResultTable::Pwr(folder_);
        ASSERT_EQ(mas.Rows(), 601U);
        ASSERT_EQ(pwr.Rows(), mas.Rows());
        for (std::size_t row = 0; row < mas.Rows(); ++row) {
            SCOPED_TRACE("row at " + std::to_string(mas.Value(row, "time")) + " s");
            ExpectEqualSums(mas, row, "mass of the gas", {{1, "dmUdt"}, {1, "dmLdt"}}, flows);
            ExpectEqualSums(pwr, row, "energy of the gas", {{1, "dEUdt"}, {1, "dELdt"}}, energy);
        }

        if (drawsThrough) {
            // Over the first minute the vent lets out many times what the smoke layer ever held:
            // the air beyond it.
            const std::size_t minute = 60;
            double mostAbove = 0.0;
            for (std::size_t row = 0; row <= minute; ++row) {
                mostAbove = std::max(mostAbove, mas.Value(row, "mU"));
            }
            EXPECT_LT(Integral(mas, {"dmUHVout"}, minute), -10.0 * mostAbove);
        }

        // About 2700 kg pass through the hall in ten minutes. What it keeps is what came in less
        // what went out, within the integrator's tolerances and the trapezoidal rule over rows a
        // second apart: 0.1 % of that throughput.
        const std::size_t last = mas.Rows() - 1;
        const double stored = mas.Value(last, "mU") + mas.Value(last, "mL") - mas.Value(0, "mU") - mas.Value(0, "mL");
        std::vector<const char*> columns;
        for (const auto& [sign, name] : flows) {
            columns.push_back(name);
        }
        const double throughput = Integral(mas, {"dmUFVin"}, last) + Integral(mas, {"dmLFVin"}, last);
        EXPECT_GT(throughput, 2000.0);
        EXPECT_NEAR(stored, Integral(mas, columns, last), 0.001 * throughput);
    }
}

} // namespace
} // namespace fyrel::engine::test
