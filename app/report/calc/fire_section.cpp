// FIRE: the kind of fire curve and the fire information; for a design fire its values, the active
// fire-fighting measures with their partial factors and the design fire load; for a user fire the
// table of fire points; then the combustion settings.

#include "app/document/locale_numbers.h"
#include "app/report/calc/fire_labels.h"
#include "app/report/calc/report_sections.h"
#include "app/report/calc/report_values.h"
#include "app/report/calc/tab_sets.h"

#include <algorithm>

namespace fyrel::report {
namespace {

constexpr int kDesignFire = 0;
constexpr int kOneWaterSupply = 1;
const QString kUserDefinedOccupancy = QStringLiteral("User Defined");

// Which measure's line carries the factor: the two detection measures share one factor, and so do
// the two brigades; the staircases have none of their own.
enum class Carries { Always, Never, HeatDetection, SmokeDetection, WorkBrigade, OffSiteBrigade };

struct Measure {
    const char* label;
    int box; // chkActive(box)
    Carries carries;
    int subscriptItem;          // lblActive(31 to 39) holding the subscript, or 0 ...
    const char* fixedSubscript; // ... for the fixed subscript of a measure the page labels without one
    int valueItem;              // lblActive(1 to 10) holding the factor
};

const Measure kMeasures[document::kActiveMeasures] = {
    {"Automatic Water Extinguishing System", 1, Carries::Always, 31, nullptr, 1},
    {"Independent Water Supplies", 2, Carries::Always, 33, nullptr, 2},
    {"Automatic Fire Detection by Heat", 3, Carries::HeatDetection, 35, nullptr, 3},
    {"Automatic Fire Detection by Smoke", 4, Carries::SmokeDetection, 35, nullptr, 3},
    {"Automatic Alarm Transmission to Fire Brigade", 5, Carries::Always, 37, nullptr, 4},
    {"Work Fire Brigade", 6, Carries::WorkBrigade, 39, nullptr, 5},
    {"Off Site Fire Brigade", 7, Carries::OffSiteBrigade, 39, nullptr, 5},
    {"Safe Access Routes", 8, Carries::Always, 0, "n, 8", 8},
    {"Staircases Under Overpressure in Fire Alarm", 9, Carries::Never, 0, nullptr, 0},
    {"Fire Fighting Devices", 10, Carries::Always, 0, "n, 9", 9},
    {"Smoke Exhaust System", 11, Carries::Always, 0, "n, 10", 10},
};

// δ with its subscript, written after a measure: " = " between them.
void WriteFactor(ReportText& out, const QString& subscript, const QString& value)
{
    out.Symbol(kSymbolDelta);
    out.Sub(subscript);
    out.Text(" = " + value + CRLF);
}

// The δq factors and q_f,d: "= " and a blank after the subscript, no blank before.
void WriteLoadFactor(ReportText& out, const QString& subscript, const QString& value)
{
    out.Symbol(kSymbolDelta);
    out.Sub(subscript);
    out.Text("= " + QStringLiteral(" ") + value + CRLF);
}

void WriteFireInfo(ReportText& out, const document::FirePage& fire)
{
    out.Text(TAB + "Maximum Fire Area:" + TAB + fire.txtFireArea + TAB + "m²" + CRLF);
    out.Text(TAB + "Fire Elevation:" + TAB + fire.txtFireElevation + TAB + "m" + CRLF);
    out.Text(TAB + "Fuel Height:" + TAB + fire.txtFuelHeight + TAB + "m" + CRLF + CRLF);
}

void WriteMeasures(ReportText& out, const document::FirePage& fire, const FirePageLabels& labels)
{
    const auto value = [&](int box) { return fire.chkActive[static_cast<std::size_t>(box - 1)]; };
    // Water, its supplies and the alarm transmission count when not clear; the others only ticked.
    const auto ticked = [&](int box) { return box == 1 || box == 2 || box == 5 ? value(box) != 0 : value(box) == 1; };
    const bool smoke = ticked(4);
    const bool offSiteOnly = ticked(7) && !ticked(6);

    out.Tabs(TabsMeasures);
    out.TableHead(TAB + "Active Measures" + CRLF);
    out.TableHead(TAB + "Description" + TAB + "Active" + TAB + "Value" + CRLF);
    for (const Measure& m : kMeasures) {
        QString shown = ticked(m.box) ? QStringLiteral("Yes") : QStringLiteral("No");
        if (m.box == 2 && ticked(2)) {
            shown = fire.optWater == kOneWaterSupply ? QStringLiteral("1") : QStringLiteral("2");
        }
        out.Text(TAB + QString::fromUtf8(m.label) + TAB + shown);
        bool carries = false;
        switch (m.carries) {
        case Carries::Always: carries = true; break;
        case Carries::Never: carries = false; break;
        case Carries::HeatDetection: carries = !smoke; break;
        case Carries::SmokeDetection: carries = smoke; break;
        case Carries::WorkBrigade: carries = !offSiteOnly; break;
        case Carries::OffSiteBrigade: carries = offSiteOnly; break;
        }
        if (!carries) {
            out.Text(CRLF);
            continue;
        }
        const QString subscript =
            m.subscriptItem != 0 ? labels.Subscript(m.subscriptItem) : QString::fromUtf8(m.fixedSubscript);
        out.Text(TAB);
        WriteFactor(out, subscript, labels.lblActive[static_cast<std::size_t>(m.valueItem)]);
    }
}

void WriteDesignFire(ReportText& out, const ReportInput& input)
{
    const document::FirePage& fire = input.project.fire;
    const FirePageLabels labels = DeriveFireLabels(fire, input.project.parameters, input.DeltaFactors);
    const auto& values = fire.msgFireCurve1;
    const auto& descriptions = fire.msgFireCurve2;

    out.Text(TAB + "Fire Curve:" + TAB + "VESK Design Fire" + CRLF);
    WriteFireInfo(out, fire);
    out.Tabs(TabsDesignFire);
    out.TableHead(TAB + "Occupancy" + TAB + "Fire Growth" + TAB + "RHRf" + TAB + "Fire Load qf,k" + TAB
                  + "Danger of Fire" + CRLF);
    out.TableHead(TAB + TAB + "Rate" + TAB + "[kw/m²]" + TAB + "[MJ/m²]" + TAB + "Activation" + CRLF);
    // Texts too long for their columns (a long occupancy, descriptions typed on the page) continue
    // below themselves, each in its column.
    out.Row({QString(), values[0], values[1], values[2], values[3], values[4]}, ColumnStarts(TabsDesignFire));
    // The page shows its grid of descriptions only for the occupancy "User Defined".
    if (values[0] == kUserDefinedOccupancy) {
        out.Row({QStringLiteral("Description"), descriptions[1], descriptions[2], descriptions[3], descriptions[4]},
                {0.0, TabsDesignFire[1], TabsDesignFire[2], TabsDesignFire[3], TabsDesignFire[4]});
    }
    out.Text(CRLF);

    WriteMeasures(out, fire, labels);
    out.Tabs(TabsGeneral);
    out.Text(CRLF + TAB + "Fire Risk Area:" + TAB + fire.txtFRArea + TAB + "m²" + TAB);
    WriteLoadFactor(out, QStringLiteral("q, 1"), labels.lblGamma1);
    out.Text(TAB + "Danger of Fire Activation:" + TAB + TAB + TAB);
    WriteLoadFactor(out, QStringLiteral("q, 2"), labels.lblGamma2);
    out.Text(TAB + "q");
    out.Sub(QStringLiteral("f, d"));
    out.Text("= " + TAB + labels.lblqfd + TAB + "MJ/m²" + CRLF);
}

void WriteUserFire(ReportText& out, const document::FirePage& fire)
{
    out.Text(TAB + "Fire Curve:" + TAB + "User Defined Fire" + CRLF);
    WriteFireInfo(out, fire);
    out.Tabs(TabsUserFire);
    out.TableHead(TAB + "Point" + TAB + "Time" + TAB + "RHR" + TAB + "mf" + TAB + "Fire Area" + CRLF);
    out.TableHead(TAB + TAB + "[sec]" + TAB + "[MW]" + TAB + "[kg/sec]" + TAB + "[m²]" + CRLF);
    const int points = std::clamp<int>(fire.UserFirePoints, 0, document::kUserFireRows);
    for (int i = 0; i < points; ++i) {
        const document::UserFireRow& row = fire.UserFireData[static_cast<std::size_t>(i)];
        QStringList cells{QString(), QString::number(i + 1)};
        for (int column = 1; column <= document::kUserFireColumns; ++column) {
            // As the Fire page shows it: the value the run takes, derived or typed.
            cells << row[static_cast<std::size_t>(column - 1)].DisplayText();
        }
        out.Row(cells, ColumnStarts(TabsUserFire));
    }
}

} // namespace

void WriteFireSection(ReportText& out, const ReportInput& input)
{
    const document::FirePage& fire = input.project.fire;
    const auto& parameters = input.project.parameters.txtParameters;
    out.SectionHeading(QStringLiteral("FIRE"));
    if (fire.optFireCurve == kDesignFire) {
        WriteDesignFire(out, input);
    } else {
        WriteUserFire(out, fire);
    }
    out.Text(CRLF);
    out.Tabs(TabsGeneral);
    out.Text(TAB + "Combustion Heat of Fuel:" + TAB + parameters[document::parameter::kHeatOfCombustion] + TAB + "MJ/kg"
             + CRLF);
    out.Text(TAB + "Combustion Efficiency Factor:" + TAB + parameters[document::parameter::kEfficiency] + CRLF);
    out.Text(TAB + "Combustion Model:" + TAB + ListText(CombustionModels(), fire.cboCombustion) + CRLF);
    out.Text(CRLF);
}

} // namespace fyrel::report
