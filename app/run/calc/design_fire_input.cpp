#include "app/run/calc/design_fire_input.h"

#include "app/document/locale_numbers.h"
#include "app/pages/fire/calc/design_fire_load.h"

namespace fyrel::run {
namespace {

// ParseNumber of the text when it is a valid number, 0 otherwise.
float ValidOr0(const QString& text)
{
    return document::IsValidNumber(text) ? document::ParseNumber(text) : 0.0F;
}

} // namespace

pages::fire::DesignFireInput DesignFireInputOf(const document::ProjectData& project,
                                               const std::array<float, 12>& deltaFactors)
{
    const document::FirePage& page = project.fire;
    const auto& cells = page.msgFireCurve1; // occupancy, growth rate, RHRf, fire load, δq2
    const auto& parameters = project.parameters.txtParameters;

    pages::fire::DesignFireInput input;
    input.growthTime =
        cells[0] == kUserDefinedOccupancy ? ValidOr0(cells[1]) : pages::fire::GrowthTime(cells[1].toStdString());
    input.fireArea = ValidOr0(page.txtFireArea);
    input.rhrDensity = ValidOr0(cells[2]);
    input.fireLoad = ValidOr0(cells[3]);
    input.deltaQ2 = cells[4].isEmpty() ? 0.0F : document::ParseNumber(cells[4]);
    input.heatOfCombustion = ValidOr0(parameters[document::parameter::kHeatOfCombustion]);
    input.efficiency = ValidOr0(parameters[document::parameter::kEfficiency]);

    // δq1 is shown with two decimals and read back from that text.
    if (document::IsValidNumber(page.txtFRArea)) {
        const double area = document::ReadFileNumber(document::FormatFileNumber(page.txtFRArea, 0));
        if (const auto deltaQ1 = pages::fire::DeltaQ1(area)) {
            input.deltaQ1 = static_cast<float>(*deltaQ1);
        }
    }

    pages::fire::ActiveMeasures measures;
    for (std::size_t box = 1; box < measures.ticked.size(); ++box) {
        measures.ticked[box] = page.chkActive[box - 1] == 1; // 2 is greyed, not ticked
    }
    measures.waterSupplies = page.optWater == 1 || page.optWater == 2 ? page.optWater : 0;
    pages::fire::DeltaFactors factors;
    factors.values = deltaFactors;
    input.deltaN = pages::fire::ComputeActiveFactors(measures, factors).deltaN;
    return input;
}

} // namespace fyrel::run
