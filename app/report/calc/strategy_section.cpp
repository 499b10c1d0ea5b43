// ANALYSIS STRATEGY and PARAMETERS: the zone model's strategy with its transition criteria, and
// the calculation parameters with the opening schedules, as the two pages hold them.

#include "app/report/calc/report_sections.h"
#include "app/report/calc/report_values.h"

namespace fyrel::report {
namespace {

// One opening schedule: its column titles, units and rows of (temperature or time, percentage).
void WriteSchedule(ReportText& out, const QString& firstTitle, const QString& firstUnit,
                   const std::array<std::array<QString, 2>, document::kBernoulliRows>& table, int rows)
{
    out.TableHead(TAB + firstTitle + TAB + "% of Total Openings" + CRLF);
    out.TableHead(TAB + firstUnit + TAB + "[%]" + CRLF);
    for (int r = 0; r < rows; ++r) {
        const auto& row = table[static_cast<std::size_t>(r)];
        out.Text(TAB + row[0] + TAB + row[1] + CRLF);
    }
}

} // namespace

void WriteStrategySection(ReportText& out, const document::StrategyPage& strategy)
{
    out.SectionHeading(QStringLiteral("ANALYSIS STRATEGY"));
    const QString label = TAB + "Selected strategy:" + TAB;
    if (strategy.optStrategy == document::StrategyPage::kCombination) {
        out.Text(label + "Combination 2Zones - 1 Zone Model" + CRLF);
    } else if (strategy.optStrategy == document::StrategyPage::kTwoZones) {
        out.Text(label + "2 Zones Model" + CRLF + CRLF);
    } else {
        out.Text(label + "1 Zone Model" + CRLF + CRLF);
    }
    if (strategy.optStrategy != document::StrategyPage::kCombination) {
        return;
    }
    const auto& criteria = strategy.txtStrategy;
    out.Text(TAB + "Transition criteria from 2 Zones to 1 Zone" + CRLF);
    out.Text(TAB + "Upper Layer Temperature" + TAB + TAB);
    out.Symbol(kSymbolGreaterEqual);
    out.Text(" " + criteria[0] + "°C" + CRLF);
    out.Text(TAB + "Combustible in Upper Layer + U.L. Temperature" + TAB);
    out.Symbol(kSymbolGreaterEqual);
    out.Text(" Combustible Ignition Temperature = " + criteria[1] + " °C" + CRLF);
    out.Text(TAB + "Interface Height" + TAB + TAB);
    out.Symbol(kSymbolLessEqual);
    out.Text(" " + criteria[2] + " Compartment Height" + CRLF);
    out.Text(TAB + "Fire Area" + TAB + TAB);
    out.Symbol(kSymbolGreaterEqual);
    out.Text(" " + criteria[3] + " Floor Area" + CRLF + CRLF);
}

void WriteParametersSection(ReportText& out, const document::ParametersPage& parameters, const QString& earlyEnd)
{
    const auto& p = parameters.txtParameters;
    out.SectionHeading(QStringLiteral("PARAMETERS"));
    out.SubHeading(QStringLiteral("Openings"));
    out.Text(TAB + "Radiation Through Closed Openings:" + TAB + p[document::parameter::kClosedRadiation] + CRLF);
    out.Text(TAB + "Bernoulli Coefficient:" + TAB + p[document::parameter::kBernoulli] + CRLF);
    out.SubHeading(QStringLiteral("Physical Characteristics of Compartment"));
    out.Text(TAB + "Initial Temperature:" + TAB + p[document::parameter::kInitialTemperature] + " K" + CRLF);
    out.Text(TAB + "Initial Pressure:" + TAB + p[document::parameter::kInitialPressure] + " Pa" + CRLF);
    out.SubHeading(QStringLiteral("Parameters of Wall Material"));
    out.Text(TAB + "Convection Coefficient at the Hot Surface:" + TAB + p[document::parameter::kHotConvection]
             + " W/m²K" + CRLF);
    out.Text(TAB + "Convection Coefficient at the Cold Surface:" + TAB + p[document::parameter::kColdConvection]
             + " W/m²K" + CRLF);
    out.SubHeading(QStringLiteral("Calculation Parameters"));
    if (!earlyEnd.isEmpty()) {
        // The end a run did not reach is read with the note of where it ended, on one page.
        out.Document().KeepWithNext();
    }
    out.Text(TAB + "End of Calculation:" + TAB + p[document::parameter::kEndOfCalculation] + " sec" + CRLF);
    if (!earlyEnd.isEmpty()) {
        out.Text(TAB + TAB + earlyEnd + CRLF);
    }
    out.Text(TAB + "Time Step for Printing Results:" + TAB + p[document::parameter::kPrintingStep] + " sec" + CRLF);
    out.Text(TAB + "Maximum Time Step for Calculation:" + TAB + p[document::parameter::kMaximumTimeStep] + " sec"
             + CRLF);
    out.Text(CRLF + TAB + "Air Entrained Model:" + TAB + ListText(AirEntrainmentModels(), parameters.cboParameters)
             + CRLF);
    out.SubHeading(QStringLiteral("Temperature Dependent Openings"));
    out.Text(TAB + "All openings activated at:" + TAB + p[document::parameter::kOpeningTemperature] + " °C" + CRLF
             + CRLF);

    const auto& schedules = parameters.msgBernoulli;
    out.TableHead(TAB + "Stepwise Variation" + CRLF);
    WriteSchedule(out, QStringLiteral("Temperature"), QStringLiteral("[°C]"), schedules[0], document::kBernoulliRows);
    out.Text(CRLF);
    out.TableHead(TAB + "Linear Variation" + CRLF);
    WriteSchedule(out, QStringLiteral("Temperature"), QStringLiteral("[°C]"), schedules[1], document::kBernoulliRows);
    out.SubHeading(QStringLiteral("Time Dependent Openings"));
    WriteSchedule(out, QStringLiteral("Time"), QStringLiteral("[sec]"), schedules[2], document::kTimeBernoulliRows);
    out.Text(CRLF);
}

} // namespace fyrel::report
