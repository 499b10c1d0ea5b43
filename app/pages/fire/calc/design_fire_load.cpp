#include "app/pages/fire/calc/design_fire_load.h"

#include <cmath>

#include "platform/files/fixed_format.h"
#include "platform/files/general_text.h"
#include "platform/files/number_field.h"

namespace fyrel::pages::fire {

namespace {

// EN 1991-1-2 Table E.1, first row: a fire risk area of 25 m2 takes delta q1 = 1.10.
constexpr double kSmallestTabledArea = 25.0; // m2
constexpr double kSmallestAreaDeltaQ1 = 1.10;

// A factor label holds "1" or the single-precision factor as plain number text.
std::string FactorText(float factor)
{
    return platform::GeneralText(factor);
}

} // namespace

ActiveFactors ComputeActiveFactors(const ActiveMeasures& m, const DeltaFactors& df)
{
    ActiveFactors out;
    auto& label = out.labels;
    const auto& ticked = m.ticked;
    label[1] = ticked[1] ? FactorText(df(1)) : "1";
    const bool waterCounts = ticked[2] && ticked[1];
    label[2] = waterCounts ? FactorText(m.waterSupplies == 1 ? df(2) : df(3)) : "1";
    if (ticked[4]) {
        out.detectionSubscript = "n,4";
        label[3] = FactorText(df(5));
    } else {
        out.detectionSubscript = "n,3";
        label[3] = ticked[3] ? FactorText(df(4)) : "1";
    }
    label[4] = ticked[5] ? FactorText(df(6)) : "1";
    if (ticked[6]) {
        out.brigadeSubscript = "n,6";
        label[5] = FactorText(df(7));
    } else if (ticked[7]) {
        out.brigadeSubscript = "n,7";
        label[5] = FactorText(df(8));
    } else {
        out.brigadeSubscript = "n,6";
        label[5] = "1";
    }
    if (ticked[8]) {
        label[8] = ticked[9] ? FactorText(df(10)) : "1";
    } else {
        label[8] = FactorText(df(9));
    }
    label[9] = ticked[10] ? "1" : FactorText(df(11));
    label[10] = ticked[11] ? "1" : FactorText(df(12));

    // dn is the product of the label texts read back, in single precision.
    float p = 1.0F;
    for (const int i : {1, 2, 3, 4, 5, 8, 9, 10}) {
        p = static_cast<float>(platform::ReadLeadingNumber(label[static_cast<std::size_t>(i)])) * p;
    }
    const double rounded = platform::RoundHalfEven(p, 4);
    out.deltaN = static_cast<float>(rounded);
    out.deltaNText = FactorText(out.deltaN);
    return out;
}

std::optional<double> DeltaQ1(double fireRiskArea)
{
    if (!(fireRiskArea > 0.0))
        return std::nullopt;
    // Below the smallest compartment of EN 1991-1-2 Table E.1 the fit falls under the table's
    // first row (0.58 at 1 m2) and would lighten the design fire load: the first row holds.
    if (fireRiskArea < kSmallestTabledArea)
        return kSmallestAreaDeltaQ1;
    return platform::RoundHalfEven(0.1688 * std::log(fireRiskArea) + 0.5752, 2);
}

float DesignFireLoadDensity(float fireLoad, float deltaQ1, float deltaQ2, float deltaN, float efficiency)
{
    return fireLoad * deltaQ1 * deltaQ2 * deltaN * efficiency;
}

std::string DesignFireLoadText(float designFireLoad)
{
    return platform::DecimalsText(designFireLoad, 1);
}

} // namespace fyrel::pages::fire
