#include "doc/hot_zone_advice.h"

#include <algorithm>
#include <cmath>

#include "doc/solver_input_edit.h"
#include "engine/gas_properties.h"

namespace fyrel::doc {
namespace {

constexpr double kRounding = 5.0;   // K, to which the source rounds its measured values
constexpr double kFireStart = 10.0; // s, when the fires of the runs start
constexpr double kSecondsPerMinute = 60.0;
constexpr double kCelsius = 273.0;   // the zone model's offset
constexpr double kFactorStep = 0.05; // a factor is given rounded up to this step
constexpr std::array<double, 5> kBurnMinutes{5.0, 10.0, 15.0, 20.0, 30.0};

// The factor on the program's rise above the laboratory's air that brings it to the measured rise
// (plus `allowance`) in every compared fire, with the program's peaks of `peaks`.
double FactorNeeded(const std::array<double, kExperiments.size()>& peaks, double allowance)
{
    double factor = 0.0;
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        factor =
            std::max(factor, (kExperiments[i].measured + allowance - kMeasuredAmbient) / (peaks[i] - kMeasuredAmbient));
    }
    return factor;
}

double RoundedUp(double factor)
{
    return std::ceil(factor / kFactorStep - 1e-9) * kFactorStep;
}

std::array<double, kExperiments.size()> PeaksUpTo(const std::array<Outcome, kExperiments.size()>& runs, double time)
{
    std::array<double, kExperiments.size()> peaks{};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        peaks[i] = runs[i].PeakUpTo(time);
    }
    return peaks;
}

// A fuel of half the heat of combustion, burnt at twice the pyrolysis rate: the same fire.
bool HalfTheHeatOfCombustion(std::string& input)
{
    const double heat = FieldValue(input, "rDHc");
    const double rate = FieldValue(input, "rmfmax");
    return SetField(input, "rDHc", heat / 2.0) > 0 && SetField(input, "rmfmax", rate * 2.0) > 0;
}

struct Assumption {
    QString label;
    Change change;
};

// The inputs of the comparison that the experiments' source does not give, each set otherwise.
std::vector<Assumption> Assumptions()
{
    return {
        {QStringLiteral("fire raised 0.3&nbsp;m (a burner on a stand)"), Set("zFireElev", 0.3)},
        {QStringLiteral("heat release density 250&nbsp;kW/m² (a wider burner)"), Set("RHRf", 250000)},
        {QStringLiteral("linings of 26&nbsp;mm (twice as thick)"), Replace("0.001857", "0.003714", true)},
        {QStringLiteral("lining conductivity 0.34&nbsp;W/(m&nbsp;K) (twice)"),
         Replace("      0.17", "      0.34", false)},
        {QStringLiteral("fuel of 23&nbsp;MJ/kg at twice the pyrolysis rate"), HalfTheHeatOfCombustion},
        {QStringLiteral("contraction coefficient 0.6"), Set("rcvent", 0.6)},
    };
}

// A threshold in degC as the program must be given it for the real gas to reach `typed`, when
// the real rise is `factor` times the program's.
double Lowered(double typed, double factor)
{
    return kMeasuredAmbient + (typed - kMeasuredAmbient) / factor;
}

QString Moves(const std::array<double, kExperiments.size()>& peaks,
              const std::array<Outcome, kExperiments.size()>& asSet)
{
    QString cells;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        cells += Cell(WithUnit(Signed(peaks[i] - asSet[i].peak, 1), "K"));
    }
    return cells;
}

// A fixed choice of the model that a run can be made without: the marks "n:<key>.moves" (the compared
// fires, K), "n:<key>.factor" (the factor they would then call for), "n:<key>.office" and
// "n:<key>.officeswitch" (the office's peak and switch), "n:<key>.officepeak" (its peak without the
// choice, degC).
struct FixedChoice {
    const char* key;
    QString label;
    RunSetting setting;
    // What the text says of the choice: that it lowers the compared fires' peaks, and the office's
    // (after flashover, where one zone takes the whole heat release).
    bool lowersFires;
    bool lowersOffice;
};

std::vector<FixedChoice> FixedChoices()
{
    RunSetting allConvective;
    allConvective.radiativeFraction = 0.0;
    // The integral of cp = a + b T from 0 K: h = (a + b T / 2) T.
    RunSetting integralOfCp;
    integralOfCp.enthalpySlope = engine::kSpecificHeatSlope / 2.0;
    RunSetting redistributed;
    redistributed.redistributeWallNodes = true;
    return {
        {"radiative", QStringLiteral("radiative share 0.3 &rarr; 0 (all of the fire heats the upper layer)"),
         allConvective, true, false},
        {"enthalpy",
         QStringLiteral("enthalpy of the gas <i>c<sub>p</sub></i>(<i>T</i>)&nbsp;<i>T</i> &rarr; "
                        "&int;<i>c<sub>p</sub></i>&nbsp;d<i>T</i>"),
         integralOfCp, true, true},
        {"nodes", QStringLiteral("wall nodes redistributed as the interface moves"), redistributed, false, false},
    };
}

} // namespace

void MeasureHotZoneAdvice(Runs& runs, const std::array<Outcome, kExperiments.size()>& asSet, const Outcome& office,
                          QMap<QString, QString>& marks, std::vector<std::string>& broken)
{
    // The factor by how long the fires burnt: the program's peak up to that time of the same runs.
    QString rows;
    double previous = 1e9;
    std::array<double, kBurnMinutes.size()> needed{};
    for (std::size_t d = 0; d < kBurnMinutes.size(); ++d) {
        const auto peaks = PeaksUpTo(asSet, kFireStart + kBurnMinutes[d] * kSecondsPerMinute);
        QString cells;
        for (const double peak : peaks) {
            cells += Cell(WithUnit(Fixed(peak, 1), "&deg;C"));
        }
        needed[d] = FactorNeeded(peaks, kRounding);
        cells += Cell(Fixed(FactorNeeded(peaks, 0.0), 2)) + Cell(Fixed(needed[d], 2));
        rows += Row(WithUnit(Fixed(kBurnMinutes[d], 0), "min"), cells);
        if (!(needed[d] < previous)) {
            broken.push_back("the factor needed no longer falls as the fires burn longer");
        }
        previous = needed[d];
    }
    marks.insert(QStringLiteral("rows:durations"), rows);
    const double factor30 = needed.back();
    marks.insert(QStringLiteral("n:advice.factor30"), Fixed(factor30, 2));
    marks.insert(QStringLiteral("n:advice.factor30exact"), Fixed(FactorNeeded(PeaksUpTo(asSet, 1e9), 0.0), 2));
    marks.insert(QStringLiteral("n:advice.factor10"), Fixed(needed[1], 2));
    marks.insert(QStringLiteral("n:advice.factor5"), Fixed(needed.front(), 2));
    const double late = asSet.back().peak - asSet.back().PeakUpTo(kFireStart + 20.0 * kSecondsPerMinute);
    marks.insert(QStringLiteral("n:advice.growth"), WithUnit(Fixed(late, 1), "K"));
    if (!(late > 0.0)) {
        broken.push_back("the program's rise no longer grows between 20 and 30 min");
    }

    // The inputs the comparison assumes, each set otherwise.
    rows.clear();
    double largest = factor30;
    for (const Assumption& a : Assumptions()) {
        std::array<double, kExperiments.size()> peaks{};
        for (std::size_t i = 0; i < kExperiments.size(); ++i) {
            peaks[i] = runs.Run(kExperiments[i].fixture, Changed(a.change)).peak;
        }
        const double factor = FactorNeeded(peaks, kRounding);
        largest = std::max(largest, factor);
        rows += Row(a.label, Moves(peaks, asSet) + Cell(Fixed(factor, 2)));
    }
    marks.insert(QStringLiteral("rows:assumed"), rows);
    marks.insert(QStringLiteral("n:advice.largest"), Fixed(largest, 2));
    // The thresholds are lowered by the largest factor of both tables, rounded up: the one neither the
    // duration nor an assumed input can exceed among the cases measured.
    const double advised = RoundedUp(std::max(needed.front(), largest));
    marks.insert(QStringLiteral("n:advice.lowered"), Fixed(advised, 2));
    double lowPeak = 1e9, highPeak = -1e9;
    for (const Outcome& o : asSet) {
        lowPeak = std::min(lowPeak, o.peak);
        highPeak = std::max(highPeak, o.peak);
    }
    marks.insert(QStringLiteral("n:advice.peakrange"),
                 Fixed(std::floor(lowPeak), 0) + QStringLiteral("&ndash;") + Fixed(std::ceil(highPeak), 0));

    // The fixed choices, each against a run without it.
    rows.clear();
    for (const FixedChoice& choice : FixedChoices()) {
        std::array<double, kExperiments.size()> without{};
        QStringList moves;
        for (std::size_t i = 0; i < kExperiments.size(); ++i) {
            without[i] = runs.Run(kExperiments[i].fixture, choice.setting).peak;
            moves << Signed(without[i] - asSet[i].peak, 1);
            if (choice.lowersFires && !(without[i] > asSet[i].peak)) {
                broken.push_back(std::string("the run without the ") + choice.key + " choice is no longer hotter in "
                                 + kExperiments[i].fixture);
            }
        }
        const Outcome officeWithout = runs.Run(kOffice, choice.setting);
        if (choice.lowersOffice && !(officeWithout.peak > office.peak)) {
            broken.push_back(std::string("the run without the ") + choice.key + " choice is no longer hotter in "
                             + kOffice);
        }
        const QString key = QStringLiteral("n:") + QLatin1String(choice.key);
        const QString officeMove = WithUnit(Signed(officeWithout.peak - office.peak, 1), "K");
        const QString switchMove = WithUnit(Signed(officeWithout.switchTime - office.switchTime, 1), "s");
        marks.insert(key + QStringLiteral(".moves"), moves.join(QStringLiteral(" / ")));
        marks.insert(key + QStringLiteral(".factor"), Fixed(FactorNeeded(without, kRounding), 2));
        marks.insert(key + QStringLiteral(".office"), officeMove);
        marks.insert(key + QStringLiteral(".officepeak"), WithUnit(Fixed(officeWithout.peak, 0), "&deg;C"));
        marks.insert(key + QStringLiteral(".officeswitch"), switchMove);
        rows += Row(choice.label, Moves(without, asSet) + Cell(officeMove) + Cell(switchMove));
    }
    marks.insert(QStringLiteral("rows:fixed"), rows);
    marks.insert(QStringLiteral("n:office.peakrounded"), WithUnit(Fixed(office.peak, 0), "&deg;C"));

    // The thresholds the hot zone drives, lowered by the factor: the office's flashover criterion
    // and a window opening by a stepwise law.
    constexpr double kOfficeFlashover = 400.0; // degC, the office's criterion as set
    constexpr double kWindowFirst = 300.0;     // degC, the stepwise law's thresholds
    constexpr double kWindowSecond = 500.0;
    const Change window = Replace("         1         2       1.5       0.7         2         0         1",
                                  "         1         2       1.5       0.7         2         1         1", false);
    const Outcome criterion =
        runs.Run(kOffice, Changed(Set("TFlashOver", kCelsius + Lowered(kOfficeFlashover, advised))));
    const Outcome typed = runs.Run(kOffice, Changed([&](std::string& input) {
                                       return window(input) && SetField(input, "ropT2", kWindowFirst) > 0
                                              && SetField(input, "ropT3", kWindowSecond) > 0;
                                   }));
    const Outcome lowered = runs.Run(kOffice, Changed([&](std::string& input) {
                                         return window(input)
                                                && SetField(input, "ropT2", Lowered(kWindowFirst, advised)) > 0
                                                && SetField(input, "ropT3", Lowered(kWindowSecond, advised)) > 0;
                                     }));
    marks.insert(QStringLiteral("n:advice.flashover"),
                 WithUnit(Fixed(Lowered(kOfficeFlashover, advised), 0), "&deg;C"));
    marks.insert(QStringLiteral("n:advice.window"),
                 Fixed(Lowered(kWindowFirst, advised), 0) + QStringLiteral(" and ")
                     + WithUnit(Fixed(Lowered(kWindowSecond, advised), 0), "&deg;C"));
    marks.insert(QStringLiteral("n:advice.switchmove"),
                 WithUnit(Signed(criterion.switchTime - office.switchTime, 1), "s"));
    marks.insert(QStringLiteral("n:advice.switchpeak"), WithUnit(Signed(criterion.peak - office.peak, 1), "K"));
    marks.insert(QStringLiteral("n:advice.windowswitch"),
                 WithUnit(Signed(lowered.switchTime - typed.switchTime, 1), "s"));
    marks.insert(QStringLiteral("n:advice.windowpeak"), WithUnit(Signed(lowered.peak - typed.peak, 1), "K"));
    if (!(criterion.switchTime < office.switchTime)) {
        broken.push_back("the lowered flashover criterion no longer switches earlier");
    }
}

} // namespace fyrel::doc
