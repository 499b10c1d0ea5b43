#pragma once

#include "engine/model_input.h"

#include <span>
#include <vector>

// One-dimensional transient conduction through a layered boundary part (a ceiling, a floor, or the
// upper or lower part of a wall): a temperature node at every element face, each node carrying half
// of the heat capacity of the elements beside it.
namespace fyrel::engine {

// Heat flux (W/m2) that a surface gains from the gas it faces: radiation with the surface's
// emissivity plus convection. Temperatures in K: the radiation needs absolute temperatures.
double SurfaceFlux(double emissivity, double convection, double gas, double surface);

class ConductionPart {
public:
    // Elements from the inside (compartment) surface outwards; material numbers are 1-based.
    // Density, specific heat and thickness must be positive. A part without elements (an absent
    // ceiling or floor) has one node that exchanges nothing and keeps its temperature.
    ConductionPart(const std::vector<Element>& elements, const std::vector<Material>& materials);

    std::size_t NodeCount() const { return inverseCapacity_.size(); }

    // The inside surface takes its emissivity and convection from the first element's material,
    // the outside surface from the last element's.
    double InsideEmissivity() const { return insideEmissivity_; }
    double InsideConvection() const { return insideConvection_; }

    // Time derivatives (K/s) of the node temperatures T (inside node first) when the flux qin
    // (W/m2) enters the inside surface and the outside surface exchanges with still air at the
    // ambient temperature (K).
    void NodeRates(std::span<const double> T, double qin, double ambient, std::span<double> dTdt) const;

private:
    std::vector<double> conductance_;     // per element: k / dx, W/(m2 K)
    std::vector<double> inverseCapacity_; // per node: 2 / (sum of the adjacent rho c dx), m2 K/J
    double insideEmissivity_ = 0.0;
    double insideConvection_ = 0.0;
    double outsideEmissivity_ = 0.0;
    double outsideConvection_ = 0.0;
};

} // namespace fyrel::engine
