#include "app/report/calc/fire_labels.h"

#include "app/document/locale_numbers.h"
#include "app/pages/fire/calc/design_fire_load.h"
#include "app/report/calc/report_values.h"

namespace fyrel::report {
namespace {

constexpr int kTicked = 1;
constexpr std::size_t kFireLoadColumn = 3;
constexpr std::size_t kDangerColumn = 4;
using document::parameter::kEfficiency;

} // namespace

FirePageLabels DeriveFireLabels(const document::FirePage& fire, const document::ParametersPage& parameters,
                                const std::array<float, 12>& deltaFactors)
{
    pages::fire::ActiveMeasures measures;
    for (std::size_t i = 0; i < fire.chkActive.size(); ++i) {
        measures.ticked[i + 1] = fire.chkActive[i] == kTicked;
    }
    measures.waterSupplies = fire.optWater == 1 || fire.optWater == 2 ? fire.optWater : 0;
    pages::fire::DeltaFactors factors;
    factors.values = deltaFactors;
    const pages::fire::ActiveFactors active = pages::fire::ComputeActiveFactors(measures, factors);

    FirePageLabels labels;
    for (std::size_t i = 0; i < labels.lblActive.size(); ++i) {
        labels.lblActive[i] = ShownNumber(active.labels[i]);
    }
    labels.subscripts = {QStringLiteral("n,1"), QStringLiteral("n,2"),
                         QString::fromStdString(active.detectionSubscript), QStringLiteral("n,5"),
                         QString::fromStdString(active.brigadeSubscript)};

    const std::optional<double> deltaQ1 = document::IsValidNumber(fire.txtFRArea)
                                              ? pages::fire::DeltaQ1(document::ParseNumber(fire.txtFRArea))
                                              : std::nullopt;
    if (deltaQ1) {
        labels.lblGamma1 = document::FormatGeneral(*deltaQ1);
    }
    const QString& fireLoad = fire.msgFireCurve1[kFireLoadColumn];
    labels.lblGamma2 = fire.msgFireCurve1[kDangerColumn];
    if (deltaQ1 && document::IsValidNumber(fireLoad) && document::IsValidNumber(labels.lblGamma2)) {
        const float qfd = pages::fire::DesignFireLoadDensity(
            document::ParseNumber(fireLoad), static_cast<float>(*deltaQ1), document::ParseNumber(labels.lblGamma2),
            active.deltaN, document::ParseNumber(parameters.txtParameters[kEfficiency]));
        labels.lblqfd = ShownNumber(pages::fire::DesignFireLoadText(qfd));
    }
    return labels;
}

} // namespace fyrel::report
