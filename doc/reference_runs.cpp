#include "doc/reference_runs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/document/project_data.h"
#include "app/document/system_data.h"
#include "app/steel/calc/localised_fire.h"
#include "app/steel/calc/zone_result_file.h"
#include "doc/curve_chords.h"
#include "doc/departure_numbers.h"
#include "doc/fire_load_numbers.h"
#include "doc/solver_input_edit.h"
#include "engine/run_driver.h"

namespace fyrel::doc {
namespace {

using Change = std::function<bool(std::string&)>;
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kMeasuredAmbient = 20.0; // degC, the air of the experiments' laboratory

// One experiment of the compared series: its solver input and the highest upper-layer temperature
// measured, as the report's abstract gives it (degC, rounded).
struct Experiment {
    const char* fixture;
    double heatRelease; // kW
    double measured;
};
constexpr std::array<Experiment, 3> kExperiments{{{"reference/fire_room_55kW", 55.0, 130.0},
                                                  {"reference/fire_room_110kW", 110.0, 200.0},
                                                  {"reference/fire_room_160kW", 160.0, 250.0}}};
constexpr const char* kOffice = "engine/e2e/flat_flashover";

// The correlation of McCaffrey, Quintiere and Harkleroad for the fire room, past the lining's
// thermal penetration time: the ventilation factor of the doorway (m^5/2), the area of the
// boundaries less the doorway (m2) and the lining's conductance k/delta (kW/(m2 K)).
constexpr double kDoorwayVentilationFactor = 2.26;
constexpr double kBoundaryArea = 44.5;
constexpr double kLiningConductance = 0.0131;
constexpr double kCorrelationCoefficient = 6.85;

struct Outcome {
    bool ok = false;
    double peak = kNone;          // degC, the highest upper-layer temperature of the rows
    double switchTime = kNone;    // s, the switch to one zone, NaN without one
    double localisedPeak = kNone; // degC, the localised fire at the fire's axis under the ceiling
};

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The time of the run log's line of the switch to one zone, NaN without one.
double SwitchTime(const std::filesystem::path& log)
{
    constexpr std::string_view kSwitch = " Switch to one zone";
    constexpr std::size_t kTimeWidth = 10;
    std::istringstream lines(ReadAll(log));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with(kSwitch) && line.size() > kTimeWidth) {
            std::string_view field = std::string_view(line).substr(line.size() - kTimeWidth);
            field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
            double time = kNone;
            std::from_chars(field.data(), field.data() + field.size(), time);
            return time;
        }
    }
    return kNone;
}

class Runs {
public:
    Runs(const ReferenceFolders& folders, const steel::LocalisedFireInput& member) : folders_(folders), member_(member)
    {
    }

    // The fixture (without ".DAT") with `change` made to its solver input, at the integrator's
    // tolerances times `toleranceScale`.
    Outcome Run(const std::string& fixture, const Change& change = {}, double toleranceScale = 1.0)
    {
        Outcome outcome;
        std::string input = ReadAll(folders_.fixtures / (fixture + ".DAT"));
        if (input.empty() || (change && !change(input))) {
            return Fail(outcome, "cannot set up the run of " + fixture);
        }
        const std::filesystem::path folder = folders_.scratch / std::to_string(++count_);
        std::filesystem::create_directories(folder);
        const std::filesystem::path base = folder / std::filesystem::path(fixture).filename();
        std::ofstream(base.string() + ".DAT", std::ios::binary) << input;
        engine::RunCallbacks callbacks;
        callbacks.message = [](std::string_view) {};
        callbacks.progress = [](double, double) { return false; };
        engine::RunSeams seams;
        seams.toleranceScale = toleranceScale;
        if (engine::RunZone(base.string(), callbacks, seams) != engine::RunEnd::Completed) {
            return Fail(outcome, "the run of " + fixture + " did not complete");
        }
        const steel::ZoneResultRead rows = steel::ReadZoneResults(base.string() + ".pri");
        if (!rows.ok || rows.rows.empty()) {
            return Fail(outcome, "no results of " + fixture);
        }
        outcome.peak = -273.0;
        for (const steel::ZoneResultRow& row : rows.rows) {
            outcome.peak = std::max(outcome.peak, row.upper);
        }
        outcome.switchTime = SwitchTime(base.string() + ".OUT");
        steel::LocalisedFireInput member = member_;
        member.ceilingHeight = float(FieldValue(input, "rHeight"));
        member.fireElevation = float(FieldValue(input, "zFireElev"));
        member.initialTemperature = float(FieldValue(input, "Tini"));
        const steel::LocalisedFireResult localised = steel::ComputeLocalisedFireCurve(member, rows.rows);
        if (localised.ok) {
            for (const steel::GasPoint& point : localised.points) {
                outcome.localisedPeak = std::isnan(outcome.localisedPeak)
                                            ? point.temperature
                                            : std::max(outcome.localisedPeak, double(point.temperature));
            }
        }
        outcome.ok = true;
        return outcome;
    }

    const QString& Problem() const { return problem_; }

private:
    Outcome Fail(Outcome outcome, const std::string& what)
    {
        if (problem_.isEmpty()) {
            problem_ = QString::fromStdString(what);
        }
        return outcome;
    }

    const ReferenceFolders& folders_;
    steel::LocalisedFireInput member_;
    int count_ = 0;
    QString problem_;
};

// Numbers as the reference prints them: "." decimals, a true minus sign, a non-breaking space before
// the unit.
QString Fixed(double value, int decimals)
{
    const QString text = QString::number(std::abs(value), 'f', decimals);
    const bool zero = text.toDouble() == 0.0;
    return (value < 0.0 && !zero ? QStringLiteral("&minus;") : QString()) + text;
}
QString Signed(double value, int decimals)
{
    const QString text = Fixed(value, decimals);
    return text.startsWith(QLatin1Char('&')) ? text : QStringLiteral("+") + text;
}
QString WithUnit(const QString& number, const char* unit)
{
    return number + QStringLiteral("&nbsp;") + QString::fromUtf8(unit);
}
QString Cell(const QString& text)
{
    return QStringLiteral("<td class=\"n\">") + text + QStringLiteral("</td>");
}
QString Row(const QString& label, const QString& cells)
{
    return QStringLiteral("<tr><td>") + label + QStringLiteral("</td>") + cells + QStringLiteral("</tr>");
}

// The rise above the laboratory's air grows as Q^n; n fitted through the smallest and the largest fire.
double RiseExponent(double riseSmall, double riseLarge)
{
    const Experiment& small = kExperiments.front();
    const Experiment& large = kExperiments.back();
    return std::log(riseLarge / riseSmall) / std::log(large.heatRelease / small.heatRelease);
}

double CorrelationTemperature(double heatRelease)
{
    return kMeasuredAmbient
           + kCorrelationCoefficient
                 * std::cbrt(heatRelease * heatRelease
                             / (kDoorwayVentilationFactor * kLiningConductance * kBoundaryArea));
}

// One input of the solver input changed for every row of its group.
Change Set(const char* field, double value)
{
    return [field, value](std::string& input) { return SetField(input, field, value) > 0; };
}

struct Variant {
    QString label;
    Change change;
    bool switchOnly = false; // a criterion of the switch: the fire room's runs have none
};

std::vector<Variant> InputVariants()
{
    return {
        {QStringLiteral("plume model 2, Heskestad"), Set("iairent", 2)},
        {QStringLiteral("plume model 3, Thomas"), Set("iairent", 3)},
        {QStringLiteral("plume model 4 (and 5), Zukoski"), Set("iairent", 4)},
        {QStringLiteral("plume model 6, Zukoski, <i>C</i> = 0.153"), Set("iairent", 6)},
        {QStringLiteral("hot-surface convection 15&nbsp;W/(m²&nbsp;K)"), Set("rhint", 15)},
        {QStringLiteral("hot-surface convection 35&nbsp;W/(m²&nbsp;K)"), Set("rhint", 35)},
        {QStringLiteral("cold-surface convection 25&nbsp;W/(m²&nbsp;K)"), Set("rhext", 25)},
        {QStringLiteral("inside emissivity of every lining 0.3"), Set("repsilint", 0.3)},
        {QStringLiteral("contraction coefficient 0.6"), Set("rcvent", 0.6)},
        {QStringLiteral("contraction coefficient 1.0"), Set("rcvent", 1.0)},
        {QStringLiteral("combustion model 0"), Set("icomb", 0)},
        {QStringLiteral("combustion model 1"), Set("icomb", 1)},
        {QStringLiteral("combustion model 2"), Set("icomb", 2)},
        {QStringLiteral("flashover criterion 300&nbsp;&deg;C"), Set("TFlashOver", 573), true},
        {QStringLiteral("flashover criterion 500&nbsp;&deg;C"), Set("TFlashOver", 773), true},
        {QStringLiteral("interface criterion 0.2&nbsp;<i>H</i>"), Set("rPercZsonH", 0.2), true},
        {QStringLiteral("fire-area criterion 0.75&nbsp;<i>A</i><sub>f</sub>"), Set("rPercAfionAf", 0.75), true},
    };
}

// A switch time's cell: the time, or its move against the run as set.
QString SwitchCell(double time, double asSet, bool move)
{
    if (std::isnan(time)) {
        return Cell(QStringLiteral("none"));
    }
    if (!move || std::isnan(asSet)) {
        return Cell(WithUnit(Fixed(time, 1), "s"));
    }
    return Cell(WithUnit(Signed(time - asSet, 1), "s"));
}

// EN 1991-1-2 (C.1), the plume temperature on the axis of a flame that does not reach the ceiling,
// at the height z (m) above the fire's base: Q in W, D in m, degC, at most 900 degC.
double PlumeTemperature(double q, double d, double z)
{
    const double virtualOrigin = -1.02 * d + 0.00524 * std::pow(q, 0.4);
    return std::min(900.0, 20.0 + 0.25 * std::pow(0.8 * q, 2.0 / 3.0) * std::pow(z - virtualOrigin, -5.0 / 3.0));
}
double FlameLength(double q, double d)
{
    return -1.02 * d + 0.0148 * std::pow(q, 0.4);
}

// The localised fire of the steel heating against (C.1) at the ceiling of the fire room, on the
// fire's axis, for fires of the room's heat release density.
QString LocalisedFireRows(const steel::LocalisedFireInput& member, double ceiling, double density)
{
    QString rows;
    for (const double kW : {55.0, 110.0, 160.0, 500.0, 1000.0}) {
        const double q = kW * 1000.0;
        const double d = std::sqrt(4.0 * (q / density) / std::numbers::pi);
        steel::LocalisedFireInput in = member;
        in.ceilingHeight = float(ceiling);
        // One two-zone row with this fire (the lower-layer column filled).
        steel::ZoneResultRow row;
        row.time = 1.0;
        row.upper = row.lower = kMeasuredAmbient;
        row.heatRelease = q;
        row.fireDiameter = d;
        const steel::LocalisedFireResult program = steel::ComputeLocalisedFireCurve(in, {row});
        const double plume = PlumeTemperature(q, d, ceiling);
        const double used = program.ok && !program.points.empty() ? program.points.front().temperature : kNone;
        rows += Row(WithUnit(Fixed(kW, 0), "kW"),
                    Cell(WithUnit(Fixed(d, 2), "m")) + Cell(WithUnit(Fixed(FlameLength(q, d), 2), "m"))
                        + Cell(WithUnit(Fixed(plume, 0), "&deg;C")) + Cell(WithUnit(Fixed(used, 0), "&deg;C"))
                        + Cell(WithUnit(Signed(used - plume, 0), "K")));
    }
    return rows;
}

} // namespace

bool MeasureReference(const ReferenceFolders& folders, QMap<QString, QString>& marks, QString& problem)
{
    document::SystemData system;
    QString why;
    if (!document::SystemDataFile(QString::fromStdString(folders.systemData.string())).LoadHeatTransfer(system, &why)) {
        problem = QStringLiteral("cannot read the definition data: ") + why;
        return false;
    }
    steel::LocalisedFireInput member;
    member.distance = 0.0F; // the member on the fire's axis, where the flux is highest
    member.convection = system.ConvectionCoefficients[document::HeatingPage::kLocalisedFire];
    member.emissivity = system.Emissivities[document::HeatingPage::kLocalisedFire];
    // The heatings' defaults of the definition data, one resultant emissivity for all of them.
    for (std::size_t i = 0; i < system.ConvectionCoefficients.size(); ++i) {
        marks.insert(QStringLiteral("n:heating.convection%1").arg(i), Fixed(system.ConvectionCoefficients[i], 0));
        if (system.Emissivities[i] != system.Emissivities[0]) {
            problem = QStringLiteral("the text no longer holds: the heatings' emissivities differ");
            return false;
        }
    }
    marks.insert(QStringLiteral("n:heating.emissivity"), Fixed(system.Emissivities[0], 1));
    marks.insert(QStringLiteral("n:member.convection"), Fixed(member.convection, 0));
    marks.insert(QStringLiteral("n:member.emissivity"), Fixed(member.emissivity, 1));
    Runs runs(folders, member);
    MeasureCurveChords(system, marks);
    MeasureFireLoadFactors(marks);
    MeasureDepartureNumbers(marks);

    // The localised fire against the plume temperature it leaves out, in the fire room.
    const std::string room = ReadAll(folders.fixtures / (std::string(kExperiments.front().fixture) + ".DAT"));
    marks.insert(QStringLiteral("rows:plume"),
                 LocalisedFireRows(member, FieldValue(room, "rHeight"), FieldValue(room, "RHRf")));

    // The comparison with the measurements.
    std::array<Outcome, kExperiments.size()> asSet;
    QString rows;
    double lowError = 1e9, highError = -1e9, lowCorrelation = 1e9, highCorrelation = -1e9;
    double lowMargin = 1e9, highMargin = 0.0;
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        const Experiment& e = kExperiments[i];
        asSet[i] = runs.Run(e.fixture);
        const double rise = asSet[i].peak - kMeasuredAmbient;
        const double measuredRise = e.measured - kMeasuredAmbient;
        const double error = 100.0 * (asSet[i].peak - e.measured) / measuredRise;
        const double correlation = CorrelationTemperature(e.heatRelease);
        const double correlationError = 100.0 * (correlation - e.measured) / measuredRise;
        lowError = std::min(lowError, std::abs(error));
        highError = std::max(highError, std::abs(error));
        lowCorrelation = std::min(lowCorrelation, std::abs(correlationError));
        highCorrelation = std::max(highCorrelation, std::abs(correlationError));
        lowMargin = std::min(lowMargin, measuredRise / rise);
        highMargin = std::max(highMargin, measuredRise / rise);
        rows +=
            Row(WithUnit(Fixed(e.heatRelease, 0), "kW"),
                Cell(WithUnit(Fixed(e.measured, 0), "&deg;C")) + Cell(WithUnit(Fixed(asSet[i].peak, 1), "&deg;C"))
                    + Cell(WithUnit(Signed(asSet[i].peak - e.measured, 1), "K")) + Cell(WithUnit(Signed(error, 1), "%"))
                    + Cell(WithUnit(Fixed(asSet[i].localisedPeak, 0), "&deg;C"))
                    + Cell(WithUnit(Fixed(correlation, 0), "&deg;C")));
    }
    marks.insert(QStringLiteral("rows:comparison"), rows);
    marks.insert(QStringLiteral("n:error.low"), Fixed(std::floor(lowError), 0));
    marks.insert(QStringLiteral("n:error.high"), Fixed(std::ceil(highError), 0));
    marks.insert(QStringLiteral("n:correlation.low"), Fixed(std::floor(lowCorrelation), 0));
    marks.insert(QStringLiteral("n:correlation.high"), Fixed(std::ceil(highCorrelation), 0));
    marks.insert(QStringLiteral("n:margin.low"), Fixed(lowMargin, 2));
    marks.insert(QStringLiteral("n:margin.high"), Fixed(highMargin, 2));
    const double margin = std::ceil(highMargin * 10.0) / 10.0;
    marks.insert(QStringLiteral("n:margin"), Fixed(margin, 1));
    QStringList localised, hotZone, measured, covered;
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        localised << Fixed(asSet[i].localisedPeak, 0);
        hotZone << Fixed(asSet[i].peak, 0);
        measured << Fixed(kExperiments[i].measured, 0);
        covered << Fixed(kMeasuredAmbient + margin * (asSet[i].peak - kMeasuredAmbient), 0);
    }
    marks.insert(QStringLiteral("n:localised.peaks"), localised.join(QStringLiteral(" / ")));
    marks.insert(QStringLiteral("n:hotzone.peaks"), hotZone.join(QStringLiteral(" / ")));
    marks.insert(QStringLiteral("n:measured.peaks"), measured.join(QStringLiteral(" / ")));
    marks.insert(QStringLiteral("n:margin.peaks"), covered.join(QStringLiteral(" / ")));
    const double small = asSet.front().peak - kMeasuredAmbient;
    const double large = asSet.back().peak - kMeasuredAmbient;
    marks.insert(QStringLiteral("n:exponent.program"), Fixed(RiseExponent(small, large), 2));
    marks.insert(QStringLiteral("n:exponent.measured"),
                 Fixed(RiseExponent(kExperiments.front().measured - kMeasuredAmbient,
                                    kExperiments.back().measured - kMeasuredAmbient),
                       2));

    // What the text says of these numbers in words must hold, or the reference is not printed.
    std::vector<std::string> broken;
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        if (!(asSet[i].peak < kExperiments[i].measured)) {
            broken.push_back("the program no longer lies below the measurement of "
                             + std::string(kExperiments[i].fixture));
        }
        if (!(asSet[i].localisedPeak < asSet[i].peak)) {
            broken.push_back("the localised fire is no longer below the hot zone in "
                             + std::string(kExperiments[i].fixture));
        }
    }

    // The sensitivity to the engineer's inputs.
    const Outcome office = runs.Run(kOffice);
    rows = Row(QStringLiteral("as set"), [&] {
        QString cells;
        for (const Outcome& o : asSet) {
            cells += Cell(WithUnit(Fixed(o.peak, 1), "&deg;C"));
        }
        return cells + Cell(WithUnit(Fixed(office.peak, 1), "&deg;C")) + SwitchCell(office.switchTime, kNone, false);
    }());
    double plumeMove = 0.0, emissivityMove = 0.0;
    std::array<double, kExperiments.size()> hottestPlume{};
    std::array<double, kExperiments.size()> combustion{};
    for (const Variant& v : InputVariants()) {
        QString cells;
        for (std::size_t i = 0; i < kExperiments.size(); ++i) {
            if (v.switchOnly) {
                cells += Cell(QStringLiteral("&ndash;"));
                continue;
            }
            const double peak = runs.Run(kExperiments[i].fixture, v.change).peak;
            const double move = peak - asSet[i].peak;
            if (v.label.startsWith(QStringLiteral("plume model 4"))
                && runs.Run(kExperiments[i].fixture, Set("iairent", 5)).peak != peak) {
                broken.push_back("plume model 5 differs from model 4 in " + std::string(kExperiments[i].fixture));
            }
            if (v.label.startsWith(QStringLiteral("plume"))) {
                plumeMove = std::max(plumeMove, std::abs(move));
                hottestPlume[i] = std::max(hottestPlume[i], peak);
            } else if (v.label.contains(QStringLiteral("emissivity"))) {
                emissivityMove = std::max(emissivityMove, std::abs(move));
            } else if (v.label == QStringLiteral("combustion model 0")) {
                combustion[i] = move;
            } else if (v.label == QStringLiteral("combustion model 1") && std::abs(move - combustion[i]) > 0.05) {
                broken.push_back("combustion models 0 and 1 differ in " + std::string(kExperiments[i].fixture));
            }
            cells += Cell(WithUnit(Signed(move, 1), "K"));
        }
        const Outcome o = runs.Run(kOffice, v.change);
        rows += Row(v.label, cells + Cell(WithUnit(Signed(o.peak - office.peak, 1), "K"))
                                 + SwitchCell(o.switchTime, office.switchTime, true));
    }
    marks.insert(QStringLiteral("rows:inputs"), rows);
    marks.insert(QStringLiteral("n:move.plume"), Fixed(plumeMove, 0));
    marks.insert(QStringLiteral("n:move.emissivity"), Fixed(emissivityMove, 1));
    QStringList hottest;
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        hottest << Fixed(hottestPlume[i], 0);
        if (!(hottestPlume[i] < kExperiments[i].measured)) {
            broken.push_back("a plume model reaches the measurement of " + std::string(kExperiments[i].fixture));
        }
    }
    marks.insert(QStringLiteral("n:plume.hottest"), hottest.join(QStringLiteral(" / ")));

    // The sensitivity to the numerical settings.
    marks.insert(QStringLiteral("n:office.peak"), WithUnit(Fixed(office.peak, 2), "&deg;C"));
    marks.insert(QStringLiteral("n:office.switch"), WithUnit(Fixed(office.switchTime, 2), "s"));
    struct Numerical {
        const char* label;
        double timeStep;
        double toleranceScale;
    };
    rows.clear();
    double largestMove = 0.0;
    for (const Numerical& n :
         {Numerical{"maximum time step 1&nbsp;s", 1.0, 1.0}, Numerical{"maximum time step 60&nbsp;s", 60.0, 1.0},
          Numerical{"every tolerance / 10", 10.0, 0.1}, Numerical{"every tolerance / 1000", 10.0, 1e-3},
          Numerical{"every tolerance &times; 10", 10.0, 10.0}}) {
        const Outcome o = runs.Run(kOffice, Set("xtimestep", n.timeStep), n.toleranceScale);
        largestMove = std::max(largestMove, std::abs(o.peak - office.peak));
        rows += Row(QString::fromUtf8(n.label), Cell(WithUnit(Signed(o.peak - office.peak, 2), "K"))
                                                    + Cell(WithUnit(Signed(o.switchTime - office.switchTime, 2), "s")));
    }
    marks.insert(QStringLiteral("rows:numerical"), rows);
    marks.insert(QStringLiteral("n:numerical.largest"), WithUnit(Fixed(largestMove, 2), "K"));

    problem = runs.Problem();
    for (const std::string& claim : broken) {
        problem += QStringLiteral("the text no longer holds: ") + QString::fromStdString(claim) + QStringLiteral("; ");
    }
    return problem.isEmpty();
}

} // namespace fyrel::doc
