#pragma once

// The engine runs of the technical reference's comparison: a fixture's solver input, changed as a
// run asks, run through the engine of the build, with the highest upper-layer temperature of its
// rows, its switch to one zone and the localised fire of the steel heating above it; and the forms
// in which the reference prints what they give.

#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/steel/calc/localised_fire.h"

namespace fyrel::doc {

struct ReferenceFolders {
    std::filesystem::path fixtures;   // the solver inputs of the runs
    std::filesystem::path systemData; // the definition data, for the heating's defaults
    std::filesystem::path scratch;    // where the runs leave their files
};

// A change of a solver input; false when the input cannot be changed so.
using Change = std::function<bool(std::string&)>;
inline constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kMeasuredAmbient = 20.0; // degC, the air of the experiments' laboratory

// One experiment of the compared series: its solver input and the highest upper-layer temperature
// measured, as the report's abstract gives it (degC, rounded).
struct Experiment {
    const char* fixture;
    double heatRelease; // kW
    double measured;
};
inline constexpr std::array<Experiment, 3> kExperiments{{{"reference/fire_room_55kW", 55.0, 130.0},
                                                         {"reference/fire_room_110kW", 110.0, 200.0},
                                                         {"reference/fire_room_160kW", 160.0, 250.0}}};
inline constexpr const char* kOffice = "engine/e2e/flat_flashover";

struct Outcome {
    bool ok = false;
    double peak = kNone;                          // degC, the highest upper-layer temperature of the rows
    double switchTime = kNone;                    // s, the switch to one zone, NaN without one
    double localisedPeak = kNone;                 // degC, the localised fire at the fire's axis under the ceiling
    std::vector<std::pair<double, double>> upper; // (s, degC) of every row

    // The highest upper-layer temperature of the rows up to `time` (s).
    double PeakUpTo(double time) const;
};

// How a run departs from its fixture.
struct RunSetting {
    Change change;                           // of the solver input
    double toleranceScale = 1.0;             // times every tolerance of the integrator
    std::optional<double> radiativeFraction; // in place of the model's fixed share
    std::optional<double> enthalpySlope;     // J/(kg K^2), in place of the enthalpy's T^2 coefficient
    bool redistributeWallNodes = false;      // the wall area the interface hands over brings its nodes
};

// A run of the fixture with its solver input changed, at the integrator's tolerances times `scale`.
inline RunSetting Changed(Change change, double toleranceScale = 1.0)
{
    RunSetting setting;
    setting.change = std::move(change);
    setting.toleranceScale = toleranceScale;
    return setting;
}

// One input of the solver input set to `value` in every row of its group.
Change Set(const char* field, double value);
// A text of the solver input replaced: every occurrence of `from` (or the first only).
Change Replace(std::string from, std::string to, bool everyOne);

class Runs {
public:
    Runs(const ReferenceFolders& folders, const steel::LocalisedFireInput& member) : folders_(folders), member_(member)
    {
    }

    // The fixture (without ".DAT") run as `setting` asks.
    Outcome Run(const std::string& fixture, const RunSetting& setting = {});
    const std::filesystem::path& Fixtures() const { return folders_.fixtures; }
    // The first problem of a run that did not complete, or empty.
    const QString& Problem() const { return problem_; }

private:
    Outcome Fail(Outcome outcome, const std::string& what);

    const ReferenceFolders& folders_;
    steel::LocalisedFireInput member_;
    int count_ = 0;
    QString problem_;
};

std::string ReadAll(const std::filesystem::path& path);

// Numbers as the reference prints them: "." decimals, a true minus sign, a non-breaking space before
// the unit; table cells and rows.
QString Fixed(double value, int decimals);
QString Signed(double value, int decimals);
QString WithUnit(const QString& number, const char* unit);
QString Cell(const QString& text);
QString Row(const QString& label, const QString& cells);

} // namespace fyrel::doc
