#include "engine/conduction.h"

#include "engine/gas_properties.h"

namespace fyrel::engine {

double SurfaceFlux(double emissivity, double convection, double gas, double surface)
{
    const double gas2 = gas * gas;
    const double surface2 = surface * surface;
    return emissivity * kStefanBoltzmann * (gas2 * gas2 - surface2 * surface2) + convection * (gas - surface);
}

ConductionPart::ConductionPart(const std::vector<Element>& elements, const std::vector<Material>& materials)
{
    const std::size_t ne = elements.size();
    conductance_.resize(ne);
    inverseCapacity_.assign(ne + 1, 0.0);
    if (ne == 0) {
        return;
    }
    std::vector<double> capacity(ne); // rho c dx per element, J/(m2 K)
    for (std::size_t e = 0; e < ne; ++e) {
        const Material& m = materials.at(static_cast<std::size_t>(elements[e].nmat - 1));
        capacity[e] = m.rho * m.rc * elements[e].rlelem;
        conductance_[e] = m.rk / elements[e].rlelem;
    }
    inverseCapacity_[0] = 2.0 / capacity[0];
    for (std::size_t i = 1; i < ne; ++i) {
        inverseCapacity_[i] = 2.0 / (capacity[i - 1] + capacity[i]);
    }
    inverseCapacity_[ne] = 2.0 / capacity[ne - 1];

    const Material& inside = materials.at(static_cast<std::size_t>(elements.front().nmat - 1));
    const Material& outside = materials.at(static_cast<std::size_t>(elements.back().nmat - 1));
    insideEmissivity_ = inside.repsilint;
    insideConvection_ = inside.rhint;
    outsideEmissivity_ = outside.repsilext;
    outsideConvection_ = outside.rhext;
}

void ConductionPart::NodeRates(std::span<const double> T, double qin, double ambient, std::span<double> dTdt) const
{
    const std::size_t ne = conductance_.size();
    if (ne == 0) {
        dTdt[0] = 0.0;
        return;
    }
    const double qout = SurfaceFlux(outsideEmissivity_, outsideConvection_, ambient, T[ne]);
    // Flux through each element from its inner to its outer face, W/m2.
    double inward = qin;
    for (std::size_t e = 0; e < ne; ++e) {
        const double through = conductance_[e] * (T[e] - T[e + 1]);
        dTdt[e] = inverseCapacity_[e] * (inward - through);
        inward = through;
    }
    dTdt[ne] = inverseCapacity_[ne] * (qout + inward);
}

} // namespace fyrel::engine
