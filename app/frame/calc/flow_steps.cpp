#include "app/frame/calc/flow_steps.h"

namespace fyrel::frame {
namespace {

// The compartment's window title is spelled "Compartement" when the flow chart opens it.
const std::array<FlowStepInfo, step::kCount> kSteps = {{
    {QStringLiteral("P&arameters"), page::kParameters, QStringLiteral("Parameters"),
     QStringLiteral("Calculation parameters of the zone model: initial conditions, heat transfer, openings, "
                    "air entrainment, end of calculation and time steps.")},
    {QStringLiteral("&Compartment..."), page::kCompartment, QStringLiteral("Compartement"),
     QStringLiteral("Geometry of the compartment, build-up and openings of its walls, ceiling and floor, and "
                    "forced ventilation.")},
    {QStringLiteral("Fir&e..."), page::kFire, QStringLiteral("Fire"),
     QStringLiteral("The design fire, or a user table of rate of heat release against time, and the combustion "
                    "settings.")},
    {QStringLiteral("&Zone Temperature"), 0, QString(),
     QStringLiteral("Runs the zone model. Available once the compartment and the fire are confirmed.")},
    {QStringLiteral("Steel &Profile..."), page::kSteel, QStringLiteral("Steel Profile"),
     QStringLiteral("The steel member: profile, protection and exposure.")},
    {QStringLiteral("&Steel Temperature"), 0, QString(),
     QStringLiteral("Heats the member in the zone results or in a nominal fire curve.")},
    {QStringLiteral("Ele&ment..."), page::kElement, QStringLiteral("Element"),
     QStringLiteral("Analysis type, steel grade, static system and design actions of the member.")},
    {QStringLiteral("Fire &Resistance"), 0, QString(),
     QStringLiteral("Critical temperature and fire resistance time of the member.")},
    {QStringLiteral("Strate&gy"), page::kStrategy, QStringLiteral("Strategy"),
     QStringLiteral("One zone, two zones, or two zones with transition to one zone and its criteria.")},
    {QStringLiteral("&Heating..."), page::kHeating, QStringLiteral("Heating"),
     QStringLiteral("How the member is heated: hot zone, localised fire, the maximum of both, or a nominal "
                    "curve.")},
}};

const std::array<ResultItemInfo, kResultItemCount> kResultItems = {{
    {3, 4},
    {4, 5},
    {6, 7},
    {5, 8},
    {7, 9},
    {8, 11},
    {9, 12},
    {10, 13},
    {12, 15},
    {11, 16},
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
