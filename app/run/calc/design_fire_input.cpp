#include "app/run/calc/design_fire_input.h"

#include "app/document/locale_numbers.h"
#include "app/pages/fire/calc/design_fire_load.h"

namespace fyrel::run {

pages::fire::DesignFireFields DesignFireFieldsOf(const document::ProjectData& project,
                                                 const std::array<float, 12>& deltaFactors)
{
    const document::FirePage& page = project.fire;
    pages::fire::DesignFireFields fields;
    fields.row = page.msgFireCurve1;
    fields.fireArea = page.txtFireArea;
    fields.riskArea = page.txtFRArea;
    fields.heatOfCombustion = project.parameters.txtParameters[document::parameter::kHeatOfCombustion];
    fields.efficiency = project.parameters.txtParameters[document::parameter::kEfficiency];
    pages::fire::ActiveMeasures measures;
    for (std::size_t box = 1; box < measures.ticked.size(); ++box) {
        measures.ticked[box] = page.chkActive[box - 1] == 1; // 2 is greyed, not ticked
    }
    measures.waterSupplies = page.optWater == 1 || page.optWater == 2 ? page.optWater : 0;
    pages::fire::DeltaFactors factors;
    factors.values = deltaFactors;
    fields.deltaN = pages::fire::ComputeActiveFactors(measures, factors).deltaN;
    return fields;
}

pages::fire::DesignFireInput DesignFireInputOf(const document::ProjectData& project,
                                               const std::array<float, 12>& deltaFactors)
{
    return pages::fire::DesignFireInputOf(DesignFireFieldsOf(project, deltaFactors));
}

} // namespace fyrel::run
