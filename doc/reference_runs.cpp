/*
 * Runs the engine on the experiments' fire room and on the office, with inputs as set and then
 * with one input changed at a time, and turns the results into the texts that replace the
 * reference's number marks. The runs as set come first, because the later tables give most results
 * as moves against them. Statements that the text makes in words are tested along the way and
 * collected in one list of broken claims. That list and the runs' own problem decide at the end
 * whether the measurement succeeds.
 */
#include "doc/reference_runs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/document/project_data.h"
#include "app/document/system_data.h"
#include "app/steel/calc/localised_fire.h"
#include "doc/curve_chords.h"
#include "doc/departure_numbers.h"
#include "doc/fire_load_numbers.h"
#include "doc/solver_input_edit.h"
#include "doc/hot_zone_advice.h"
#include "doc/user_fire_area.h"

namespace fyrel::doc {
namespace {

// The correlation of McCaffrey, Quintiere and Harkleroad for the fire room, past the lining's
// thermal penetration time: the ventilation factor of the doorway (m^5/2), the area of the
// boundaries less the doorway (m2) and the lining's conductance k/delta (kW/(m2 K)).
constexpr double kDoorwayVentilationFactor = 2.26;
constexpr double kBoundaryArea = 44.5;
constexpr double kLiningConductance = 0.0131;
// Belongs with kW, m2 and kW/(m2 K) as used here, and gives a rise in K; changing the unit of one
// factor alone would make it wrong.
constexpr double kCorrelationCoefficient = 6.85;

// The rise above the laboratory's air grows as Q^n; n fitted through the smallest and the largest fire.
double RiseExponent(double riseSmall, double riseLarge)
{
    // On logarithmic axes this is the slope between the two end fires, so the experiments must run
    // from the smallest to the largest, with different heat releases and positive rises. If the
    // heat release triples and the rise grows 2.08 times, n = 0.732 / 1.099 = 0.67.
    const Experiment& small = kExperiments.front();
    const Experiment& large = kExperiments.back();
    return std::log(riseLarge / riseSmall) / std::log(large.heatRelease / small.heatRelease);
}

// The rise goes with the heat release to the power 2/3. For 100 kW the quotient is 10000 / 1.317 =
// 7590, its cube root 19.65, and the rise about 135 K over the laboratory's air.
double CorrelationTemperature(double heatRelease)
{
    return kMeasuredAmbient
           + kCorrelationCoefficient
                 * std::cbrt(heatRelease * heatRelease
                             / (kDoorwayVentilationFactor * kLiningConductance * kBoundaryArea));
}

// The label is more than the printed text: MeasureReference compares it, by its start, by a word
// in it or as a whole, to decide which extra checks and maxima a variant takes part in. Rewording
// a label can silently drop it from them.
struct Variant {
    QString label;
    Change change;
    bool switchOnly = false; // a criterion of the switch: the fire room's runs have none
};

// Combustion model 0 must stay ahead of model 1, since model 1 is compared with the move that
// model 0 has just stored. The flashover criteria are entered in kelvin: 573 for 300 degC and 773
// for 500 degC.
std::vector<Variant> InputVariants()
{
    return {
        {QStringLiteral("plume model 2, Heskestad"), Set("iairent", 2)},
        {QStringLiteral("plume model 3, Thomas"), Set("iairent", 3)},
        {QStringLiteral("plume model 4 (and 5), Zukoski"), Set("iairent", 4)},
        {QStringLiteral("plume model 6, Zukoski, <i>C</i> = 0.153 (the engine's only; no page offers it)"),
         Set("iairent", 6)},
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
    // Not a number stands for a run that did not switch; it must be caught first, or it would be
    // formatted as a time.
    if (std::isnan(time)) {
        return Cell(QStringLiteral("none"));
    }
    // Without a switch in the run as set there is nothing to subtract, so the time itself is
    // shown, without a sign.
    if (!move || std::isnan(asSet)) {
        return Cell(WithUnit(Fixed(time, 1), "s"));
    }
    return Cell(WithUnit(Signed(time - asSet, 1), "s"));
}

// EN 1991-1-2 (C.1), the plume temperature on the axis of a flame that does not reach the ceiling,
// at the height z (m) above the fire's base: Q in W, D in m, degC, at most 900 degC.
double PlumeTemperature(double q, double d, double z)
{
    // The height is counted from a virtual origin, which must lie below z for the power to be
    // defined. For 1 MW on a fire 2 m across, the origin is at -2.04 + 1.32 = -0.72 m; at z = 3 m
    // the distance is 3.72 m and the plume about 261 degC. The factor 0.8 takes the convective
    // part of the heat release.
    const double virtualOrigin = -1.02 * d + 0.00524 * std::pow(q, 0.4);
    return std::min(900.0, 20.0 + 0.25 * std::pow(0.8 * q, 2.0 / 3.0) * std::pow(z - virtualOrigin, -5.0 / 3.0));
}
double FlameLength(double q, double d)
{
    // For the same 1 MW and 2 m this gives -2.04 + 3.72 = 1.68 m, short of a 3 m ceiling. The
    // length is printed beside the plume temperature so that a reader can see whether the flame
    // stays below the ceiling, as (C.1) requires.
    return -1.02 * d + 0.0148 * std::pow(q, 0.4);
}

// The localised fire of the steel heating against (C.1) at the ceiling of the fire room, on the
// fire's axis, for fires of the room's heat release density.
QString LocalisedFireRows(const steel::LocalisedFireInput& member, double ceiling, double density)
{
    QString rows;
    for (const double kW : {55.0, 110.0, 160.0, 500.0, 1000.0}) {
        const double q = kW * 1000.0;
        // The diameter of a circle whose area is the heat release over the density, both in watts:
        // 500 kW at 250000 W/m2 covers 2 m2 and is 1.60 m across.
        const double d = std::sqrt(4.0 * (q / density) / std::numbers::pi);
        steel::LocalisedFireInput in = member;
        in.ceilingHeight = float(ceiling);
        // One two-zone row with this fire (the lower-layer column filled).
        steel::ZoneResultRow row;
        row.time = 1.0;
        // Both layers stay at the laboratory's air temperature, so the rows of the table differ
        // only by heat release and diameter and not by a hot zone.
        row.upper = row.lower = kMeasuredAmbient;
        row.heatRelease = q;
        row.fireDiameter = d;
        const steel::LocalisedFireResult program = steel::ComputeLocalisedFireCurve(in, {row});
        const double plume = PlumeTemperature(q, d, ceiling);
        // A failed or empty curve must not be read at its first point; its cell gets the value for
        // none instead.
        const double used = program.ok && !program.points.empty() ? program.points.front().temperature : kNone;
        rows += Row(WithUnit(Fixed(kW, 0), "kW"),
                    Cell(WithUnit(Fixed(d, 2), "m")) + Cell(WithUnit(Fixed(FlameLength(q, d), 2), "m"))
                        + Cell(WithUnit(Fixed(plume, 0), "&deg;C")) + Cell(WithUnit(Fixed(used, 0), "&deg;C"))
                        + Cell(WithUnit(Signed(used - plume, 0), "K")));
    }
    return rows;
}

} // namespace

// Returns true only if the definition data could be read, no run reported a problem and all tested
// claims hold; otherwise `problem` says why. Marks are inserted as the work goes on, so after a
// failure the map may be partly filled and must not be used.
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
        // The index becomes part of the mark's name, such as "n:heating.convection0", so a new
        // order of the coefficients changes which number the text shows.
        marks.insert(QStringLiteral("n:heating.convection%1").arg(i), Fixed(system.ConvectionCoefficients[i], 0));
        // The text gives a single emissivity for all heatings, so a difference stops the work
        // here, before the first run; the first entry can then stand for the rest.
        if (system.Emissivities[i] != system.Emissivities[0]) {
            problem = QStringLiteral("the text no longer holds: the heatings' emissivities differ");
            return false;
        }
    }
    marks.insert(QStringLiteral("n:heating.emissivity"), Fixed(system.Emissivities[0], 1));
    marks.insert(QStringLiteral("n:member.convection"), Fixed(member.convection, 0));
    marks.insert(QStringLiteral("n:member.emissivity"), Fixed(member.emissivity, 1));
    // The member has to be complete by now, since the runs are made with it.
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
    // The lows start far above and the highs below any expected value, so the first experiment
    // sets both ends.
    double lowError = 1e9, highError = -1e9, lowCorrelation = 1e9, highCorrelation = -1e9;
    double lowMargin = 1e9, highMargin = 0.0;
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        const Experiment& e = kExperiments[i];
        asSet[i] = runs.Run(e.fixture);
        // Errors are taken relative to the measured rise, not to the temperature in degC, whose
        // zero is arbitrary. With air at 20, a measurement of 220 and a computed peak of 180 degC,
        // the error is -40 / 200 = -20 % and the margin 200 / 160 = 1.25, the factor that lifts
        // the computed rise to the measured one.
        const double rise = asSet[i].peak - kMeasuredAmbient;
        const double measuredRise = e.measured - kMeasuredAmbient;
        const double error = 100.0 * (asSet[i].peak - e.measured) / measuredRise;
        const double correlation = CorrelationTemperature(e.heatRelease);
        const double correlationError = 100.0 * (correlation - e.measured) / measuredRise;
        // The range is of sizes without sign; that the program lies on the low side is tested
        // separately below.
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
    // The low end is rounded down and the high end up, so the printed range encloses all the
    // errors: 12.4 to 18.2 becomes 12 to 19.
    marks.insert(QStringLiteral("n:error.low"), Fixed(std::floor(lowError), 0));
    marks.insert(QStringLiteral("n:error.high"), Fixed(std::ceil(highError), 0));
    marks.insert(QStringLiteral("n:correlation.low"), Fixed(std::floor(lowCorrelation), 0));
    marks.insert(QStringLiteral("n:correlation.high"), Fixed(std::ceil(highCorrelation), 0));
    marks.insert(QStringLiteral("n:margin.low"), Fixed(lowMargin, 2));
    marks.insert(QStringLiteral("n:margin.high"), Fixed(highMargin, 2));
    QStringList localised, hotZone, measured;
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        localised << Fixed(asSet[i].localisedPeak, 0);
        hotZone << Fixed(asSet[i].peak, 0);
        measured << Fixed(kExperiments[i].measured, 0);
    }
    marks.insert(QStringLiteral("n:localised.peaks"), localised.join(QStringLiteral(" / ")));
    marks.insert(QStringLiteral("n:hotzone.peaks"), hotZone.join(QStringLiteral(" / ")));
    marks.insert(QStringLiteral("n:measured.peaks"), measured.join(QStringLiteral(" / ")));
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
        // Written as a negated comparison so that a peak that is not a number also breaks the
        // claim.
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
    // The cells set the column order that the variants' rows must follow: one peak per experiment,
    // then the office's peak and its switch time.
    rows = Row(QStringLiteral("as set"), [&] {
        QString cells;
        for (const Outcome& o : asSet) {
            cells += Cell(WithUnit(Fixed(o.peak, 1), "&deg;C"));
        }
        return cells + Cell(WithUnit(Fixed(office.peak, 1), "&deg;C")) + SwitchCell(office.switchTime, kNone, false);
    }());
    double plumeMove = 0.0, emissivityMove = 0.0;
    std::array<double, kExperiments.size()> hottestPlume{};
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        hottestPlume[i] = asSet[i].peak; // McCaffrey's plume, as set
    }
    if (FieldValue(room, "iairent") != 1.0) {
        broken.push_back("the fire room no longer runs McCaffrey's plume");
    }
    // Holds the moves of combustion model 0 until the row of model 1 is reached.
    std::array<double, kExperiments.size()> combustion{};
    for (const Variant& v : InputVariants()) {
        QString cells;
        for (std::size_t i = 0; i < kExperiments.size(); ++i) {
            // The dash keeps the columns aligned and saves a run; the office below is still run
            // for these variants.
            if (v.switchOnly) {
                cells += Cell(QStringLiteral("&ndash;"));
                continue;
            }
            const double peak = runs.Run(kExperiments[i].fixture, Changed(v.change)).peak;
            const double move = peak - asSet[i].peak;
            // One row speaks for models 4 and 5, so model 5 is run as well and must give exactly
            // the same peak. The label is tested first, which keeps the extra run to this row.
            if (v.label.startsWith(QStringLiteral("plume model 4"))
                && runs.Run(kExperiments[i].fixture, Changed(Set("iairent", 5))).peak != peak) {
                broken.push_back("plume model 5 differs from model 4 in " + std::string(kExperiments[i].fixture));
            }
            if (v.label.startsWith(QStringLiteral("plume"))) {
                // The largest move covers all the plume rows, model 6 included, while the hottest
                // peak below leaves model 6 out.
                plumeMove = std::max(plumeMove, std::abs(move));
                // The advice names only the models the parameters page offers.
                if (!v.label.startsWith(QStringLiteral("plume model 6"))) {
                    hottestPlume[i] = std::max(hottestPlume[i], peak);
                }
            } else if (v.label.contains(QStringLiteral("emissivity"))) {
                emissivityMove = std::max(emissivityMove, std::abs(move));
            } else if (v.label == QStringLiteral("combustion model 0")) {
                // The tolerance of 0.05 K in the next branch is half of the last printed decimal,
                // so a larger difference could show in the table.
                combustion[i] = move;
            } else if (v.label == QStringLiteral("combustion model 1") && std::abs(move - combustion[i]) > 0.05) {
                broken.push_back("combustion models 0 and 1 differ in " + std::string(kExperiments[i].fixture));
            }
            cells += Cell(WithUnit(Signed(move, 1), "K"));
        }
        const Outcome o = runs.Run(kOffice, Changed(v.change));
        rows += Row(v.label, cells + Cell(WithUnit(Signed(o.peak - office.peak, 1), "K"))
                                 + SwitchCell(o.switchTime, office.switchTime, true));
    }
    marks.insert(QStringLiteral("rows:inputs"), rows);
    marks.insert(QStringLiteral("n:move.plume"), Fixed(plumeMove, 0));
    marks.insert(QStringLiteral("n:move.emissivity"), Fixed(emissivityMove, 1));
    QStringList hottest;
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        hottest << Fixed(hottestPlume[i], 0);
        // Even the hottest of the offered plume models must stay below the measurement; equality
        // already breaks the claim.
        if (!(hottestPlume[i] < kExperiments[i].measured)) {
            broken.push_back("a plume model reaches the measurement of " + std::string(kExperiments[i].fixture));
        }
    }
    marks.insert(QStringLiteral("n:plume.hottest"), hottest.join(QStringLiteral(" / ")));
    // Both calls add to the same marks and broken claims, so they must come before the list is
    // read at the end; the advice also needs the finished results as set.
    MeasureHotZoneAdvice(runs, asSet, office, marks, broken);
    MeasureUserFireArea(runs, marks, broken);

    // The sensitivity to the numerical settings.
    marks.insert(QStringLiteral("n:office.peak"), WithUnit(Fixed(office.peak, 2), "&deg;C"));
    marks.insert(QStringLiteral("n:office.switch"), WithUnit(Fixed(office.switchTime, 2), "s"));
    // The first rows vary the time step with the tolerances unscaled; the others scale the
    // tolerances with the step held at 10 s.
    struct Numerical {
        const char* label;
        double timeStep;
        double toleranceScale;
    };
    // The rows of the inputs are already stored under their mark, so the string can be used again.
    rows.clear();
    double largestMove = 0.0;
    for (const Numerical& n :
         {Numerical{"maximum time step 1&nbsp;s", 1.0, 1.0}, Numerical{"maximum time step 60&nbsp;s", 60.0, 1.0},
          Numerical{"every tolerance / 10", 10.0, 0.1}, Numerical{"every tolerance / 1000", 10.0, 1e-3},
          Numerical{"every tolerance &times; 10", 10.0, 10.0}}) {
        const Outcome o = runs.Run(kOffice, Changed(Set("xtimestep", n.timeStep), n.toleranceScale));
        // Only the move of the peak temperature counts here; the move of the switch time appears
        // in the rows alone.
        largestMove = std::max(largestMove, std::abs(o.peak - office.peak));
        rows += Row(QString::fromUtf8(n.label), Cell(WithUnit(Signed(o.peak - office.peak, 2), "K"))
                                                    + Cell(WithUnit(Signed(o.switchTime - office.switchTime, 2), "s")));
    }
    marks.insert(QStringLiteral("rows:numerical"), rows);
    marks.insert(QStringLiteral("n:numerical.largest"), WithUnit(Fixed(largestMove, 2), "K"));

    // Read after the last run, so that a problem from an earlier or later one is not missed. The
    // assignment replaces the text, so the broken claims have to be appended after it; an empty
    // text means success.
    problem = runs.Problem();
    for (const std::string& claim : broken) {
        problem += QStringLiteral("the text no longer holds: ") + QString::fromStdString(claim) + QStringLiteral("; ");
    }
    return problem.isEmpty();
}

} // namespace fyrel::doc
