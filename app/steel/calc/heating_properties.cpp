#include "app/steel/calc/heating_properties.h"

namespace fyrel::steel {

double SteelSpecificHeat(double theta)
{
    if (theta < 0.0 || theta >= 1200.0)
        return 0.0;
    if (theta < 600.0)
        return 425.0 + 0.773 * theta - 0.00169 * theta * theta + 2.22e-6 * theta * theta * theta;
    if (theta < 735.0)
        return 666.0 + 13002.0 / (738.0 - theta);
    if (theta < 900.0)
        return 545.0 + 17820.0 / (theta - 731.0);
    return 650.0;
}

ProtectionRow InterpolateProtection(const std::vector<ProtectionRow>& table, double theta)
{
    const ProtectionRow& first = table.front();
    const ProtectionRow& last = table.back();
    if (theta <= first.temperature)
        return first;
    if (theta >= last.temperature)
        return last;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const ProtectionRow& a = table[i - 1];
        const ProtectionRow& b = table[i];
        if (theta < b.temperature) {
            const double f = (theta - a.temperature) / (b.temperature - a.temperature);
            return {theta, a.unitMass + f * (b.unitMass - a.unitMass),
                    a.specificHeat + f * (b.specificHeat - a.specificHeat),
                    a.conductivity + f * (b.conductivity - a.conductivity)};
        }
    }
    return last;
}

} // namespace fyrel::steel
