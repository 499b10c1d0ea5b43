/*
 * Measures how far the straight lines between a nominal fire curve's points depart from the curve
 * itself, and what that does to the steel, and stores the results as formatted text under mark
 * keys. Each curve becomes two gas histories from the same 20 degC start, one with the heating's
 * own points and one sampled at its time step. The same section is heated under both, so the steel
 * temperatures differ through the gas history alone.
 */
#include "doc/curve_chords.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/document/project_data.h"
#include "app/steel/calc/nominal_fire_curve.h"
#include "app/steel/calc/steel_heating.h"

namespace fyrel::doc {
namespace {

constexpr double kAmbient = 20.0;            // degC, the curves' start
constexpr double kSectionFactor = 200.0;     // 1/m, k_sh Am/V of a fast-heating unprotected section
constexpr double kFirstMinute = 60.0;        // s
constexpr double kStudied = 15.0 * 60.0;     // s, how far the steel is followed
constexpr double kSampling = 1.0;            // s, where the gap of the chords is looked for
constexpr double kAstmTableEnd = 240.0;      // min, the last point of the program's ASTM E119 table
constexpr double kAstmEightHours = 480.0;    // min
constexpr double kAstmAtEightHours = 1260.0; // degC, ASTM E119's own curve there

// `heating` indexes the system data's convection and emissivity arrays; `name` becomes part of the
// mark keys.
struct Curve {
    steel::NominalCurve curve;
    int heating;
    const char* name;
};

// The steel temperature (degC) at `time` (s) of a heating along `gas`.
std::vector<steel::SteelRow> Heat(const std::vector<steel::GasPoint>& gas, const steel::UnprotectedSection& section)
{
    steel::SteelHeatingInput input;
    input.sectionFactor = kSectionFactor;
    input.endTime = kStudied;
    input.printStep = kFirstMinute;
    input.section = section;
    return steel::HeatSteel(input, gas).rows;
}

// The exact comparison needs a time that is itself a printed row, here a whole minute; any other
// time gives NaN.
double At(const std::vector<steel::SteelRow>& rows, double time)
{
    for (const steel::SteelRow& row : rows) {
        if (row.time == time) {
            return row.steel;
        }
    }
    return std::nan("");
}

} // namespace

void MeasureCurveChords(const document::SystemData& system, QMap<QString, QString>& marks)
{
    const double atTableEnd = steel::NominalFireTemperature(steel::NominalCurve::AstmE119, kAstmTableEnd);
    const double atEightHours = steel::NominalFireTemperature(steel::NominalCurve::AstmE119, kAstmEightHours);
    marks.insert(QStringLiteral("n:astm.tableend"), QString::number(atTableEnd, 'f', 0));
    marks.insert(QStringLiteral("n:astm.held"), QString::number(atEightHours, 'f', 1));
    marks.insert(QStringLiteral("n:astm.gap"), QString::number(kAstmAtEightHours - atEightHours, 'f', 0));
    for (const Curve& c :
         {Curve{steel::NominalCurve::Iso834, document::HeatingPage::kIso834, "iso"},
          Curve{steel::NominalCurve::Hydrocarbon, document::HeatingPage::kHydrocarbon, "hydrocarbon"}}) {
        const QString key = QStringLiteral("n:chord.") + QString::fromLatin1(c.name);
        // The chords, as the heating reads its gas temperature file, and the curve itself.
        std::vector<steel::GasPoint> chords{{0.0, kAmbient}};
        for (const steel::GasPoint& p : steel::NominalFireCurve(c.curve, kStudied)) {
            chords.push_back(p);
        }
        std::vector<steel::GasPoint> exact{{0.0, kAmbient}};
        for (double t = steel::kHeatingTimeStep; t <= kStudied; t += steel::kHeatingTimeStep) {
            exact.push_back({t, steel::NominalFireTemperature(c.curve, t / 60.0)});
        }
        // Valid for times above 0 up to the last point, since it needs a point on either side. At
        // 90 s, between points at 60 and 120 s, it returns their mean.
        auto chord = [&](double t) {
            const auto next =
                std::find_if(chords.begin(), chords.end(), [t](const steel::GasPoint& p) { return p.time >= t; });
            const auto before = std::prev(next);
            return before->temperature
                   + (next->temperature - before->temperature) * (t - before->time) / (next->time - before->time);
        };
        marks.insert(key + QStringLiteral(".curve30"),
                     QString::number(steel::NominalFireTemperature(c.curve, 0.5), 'f', 0));
        // Halfway between the start and the first minute: for ISO 834, 20 and 349 degC give about
        // 185, while the curve is already near 261.
        marks.insert(key + QStringLiteral(".program30"), QString::number(chord(kFirstMinute / 2.0), 'f', 0));
        double gap = 0.0;
        // Starting at 60 s keeps the first minute's gap, which the two 30 s marks show, out of
        // this maximum.
        for (double t = kFirstMinute; t <= kStudied; t += kSampling) {
            gap = std::max(gap, steel::NominalFireTemperature(c.curve, t / 60.0) - chord(t));
        }
        // Rounded up so that the printed number is not below the sampled gap: 2.1 becomes 3.
        marks.insert(key + QStringLiteral(".gap"), QString::number(std::ceil(gap), 'f', 0));
        const steel::UnprotectedSection section{system.ConvectionCoefficients[std::size_t(c.heating)],
                                                system.Emissivities[std::size_t(c.heating)]};
        const std::vector<steel::SteelRow> underChords = Heat(chords, section);
        const std::vector<steel::SteelRow> underCurve = Heat(exact, section);
        for (const int minute : {1, 5, 15}) {
            // Positive when the steel under the curve itself is hotter. Below 10 one decimal is
            // kept: 3.46 prints as 3.5, 12.4 as 12.
            const double lag = At(underCurve, minute * 60.0) - At(underChords, minute * 60.0);
            marks.insert(key + QStringLiteral(".lag") + QString::number(minute),
                         QString::number(lag, 'f', lag < 10.0 ? 1 : 0));
        }
    }
}

} // namespace fyrel::doc
