#include "app/frame/flow_steps.h"


namespace fyrel::frame {
namespace {

// The compartment's window title is spelled "Compartement" when the flow chart opens it.
const std::array<FlowStepInfo, step::kCount> kSteps = {{
    {QStringLiteral("P&arameters"), page::kParameters, QStringLiteral("Parameters")},
    {QStringLiteral("&Compartment..."), page::kCompartment, QStringLiteral("Compartement")},
    {QStringLiteral("Fir&e..."), page::kFire, QStringLiteral("Fire")},
    {QStringLiteral("&Zone Temperature"), 0, QString()},
    {QStringLiteral("Steel &Profile..."), page::kSteel, QStringLiteral("Steel Profile")},
    {QStringLiteral("&Steel Temperature"), 0, QString()},
    {QStringLiteral("Ele&ment..."), page::kElement, QStringLiteral("Element")},
    {QStringLiteral("Fire &Resistance"), 0, QString()},
    {QStringLiteral("&Strategy"), page::kStrategy, QStringLiteral("Strategy")},
    {QStringLiteral("&Heating..."), page::kHeating, QStringLiteral("Heating")},
}};

const std::array<ResultItemInfo, kResultItemCount> kResultItems = {{
    {QStringLiteral("mnuViewRMFC"), 4, QStringLiteral("prc"), 3},
    {QStringLiteral("mnuViewRHRC"), 5, QStringLiteral("rhrc"), 4},
    {QStringLiteral("mnuViewHotTemp"), 7, QStringLiteral("hzt"), 6},
    {QStringLiteral("mnuViewColdTemp"), 8, QStringLiteral("czt"), 5},
    {QStringLiteral("mnuViewHotHeight"), 9, QStringLiteral("zie"), 7},
    {QStringLiteral("mnuViewFArea"), 11, QStringLiteral("fa"), 8},
    {QStringLiteral("mnuViewPress"), 12, QStringLiteral("fp"), 9},
    {QStringLiteral("mnuViewOxygen"), 13, QStringLiteral("om"), 10},
    {QStringLiteral("mnuViewGasTemp"), 15, QStringLiteral("gt"), 12},
    {QStringLiteral("mnuViewSteelTemp"), 16, QStringLiteral("st"), 11},
}};

} // namespace

const FlowStepInfo& FlowStep(int index)
{
    return kSteps.at(static_cast<std::size_t>(index));
}

const ResultItemInfo& ResultItemOf(ResultItem item)
{
    return kResultItems.at(static_cast<std::size_t>(item));
}

} // namespace fyrel::frame
