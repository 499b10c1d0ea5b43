#pragma once

#include "engine/conduction.h"
#include "engine/model_input.h"

#include <span>
#include <vector>

// Heat exchange of the gas with the ceiling, the floor and the walls, and the time derivatives of
// their node temperatures. Heat terms are the heat that the gas gains (W): negative while the gas
// heats the boundaries.
namespace fyrel::engine {

// The conduction plans of all boundary parts of a compartment, built once per run. Each wall has an
// upper and a lower part with the same element plan.
struct Boundaries {
    explicit Boundaries(const ModelInput& model);

    ConductionPart ceiling;
    ConductionPart floor;
    std::vector<ConductionPart> walls;

    // Nodes of all boundaries in the state vector: ceiling, floor, then for each wall its upper
    // part's nodes followed by its lower part's.
    std::size_t NodeCount() const;
};

// The gas as the boundaries see it at one evaluation. With one zone TU and TL both hold the zone
// temperature, Zs is the interface height frozen at the switch and qfireL is 0.
struct BoundaryGas {
    int zoneCount = 2;
    double TU = 0.0;     // K
    double TL = 0.0;     // K
    double Zs = 0.0;     // m
    double qfireL = 0.0; // radiative flux of the fire on the floor and the lower walls, W/m2
};

struct BoundaryHeat {
    double dEceil = 0.0;
    double dEfloor = 0.0;
    double dEwallU = 0.0;
    double dEwallL = 0.0;
};

// Ceiling (faces the upper layer): node rates DTC of the nodes TC; returns dEceil.
double CEILMOD(const ModelInput& model, const ConductionPart& ceiling, std::span<const double> TC,
               std::span<double> DTC, double TU, double Zs);

// Floor (faces the lower layer): node rates DTF of the nodes TF; returns dEfloor. The fire's flux
// heats the floor but is not taken from the gas; with two zones the floor exchanges no radiation
// with the lower layer.
double FLOORMOD(const ModelInput& model, const ConductionPart& floor, std::span<const double> TF, std::span<double> DTF,
                double TL, int zoneCount, double qfireL);

// One wall part facing gas at Tg: node rates DTW of the nodes TW; returns the flux (W/m2) that the
// part takes from the gas, convection plus radiation. qfire is the fire's incident flux (W/m2).
double PARTMOD(const ModelInput& model, const ConductionPart& part, std::span<const double> TW, std::span<double> DTW,
               double Tg, double qfire, bool radiates);

// All walls: node rates of the wall nodes (upper part, then lower part, wall after wall).
struct WallHeat {
    double dEwallU = 0.0;
    double dEwallL = 0.0;
};
// Adds to the rates of the walls' nodes what the interface, moving at dZs (m/s), brings: the area
// a part gains comes with the other part's node temperatures and mixes into it by area, which keeps
// the walls' heat. Walls only: the ceiling and the floor face one layer each.
void RedistributeWallNodes(const ModelInput& model, const Boundaries& boundaries, std::span<const double> nodes,
                           std::span<double> rates, double Zs, double dZs);

WallHeat WALLS(const ModelInput& model, const Boundaries& boundaries, std::span<const double> nodes,
               std::span<double> rates, const BoundaryGas& gas);

// Ceiling, floor and walls in the order of the state vector: nodes and rates hold all boundary
// nodes (Boundaries::NodeCount of them).
BoundaryHeat ConductBoundaries(const ModelInput& model, const Boundaries& boundaries, std::span<const double> nodes,
                               std::span<double> rates, const BoundaryGas& gas);

} // namespace fyrel::engine
