#pragma once

// The model of one zone run as the engine reads it from the solver input file (".DAT").
//
// Field names are the keys of the solver input file, so that a routine, its documentation and the
// file read alike. Units are SI: lengths m, areas m², times s, temperatures K, pressure Pa, heat
// release W, pyrolysis rates kg/s, heat of combustion J/kg. The only exception are the opening-law
// temperatures (ropT0, ropT2, ropT3), which stay in °C as the user entered them.
//
// Tables are numbered from 1 in the file and in the run log; here they are vectors indexed from 0.
// A material number (nmat) is 1-based into `materials`, a wall number (nopwall) 1-based into
// `walls`. The reader guarantees every count below its limit and every material and wall number in
// range, so a routine may index the tables without further checks.

#include "platform/files/run_files.h"

#include <vector>

namespace fyrel::engine {

// Capacities of the engine, checked by the reader.
inline constexpr int kMaxWalls = 10;
inline constexpr int kMaxElements = 99; // per boundary: the conduction tables hold 100 nodes
inline constexpr int kMaxMaterials = 100;
inline constexpr int kMaxOpenings = 100;
inline constexpr int kMaxFirePoints = platform::solver_input_limit::kFirePoints;
inline constexpr int kMaxForcedVents = platform::solver_input_limit::kExtractors;
inline constexpr int kMaxHorizontalVentGroups = platform::solver_input_limit::kRoofOpeningGroups;
// Integration targets up to the end time (timemax / xtimestep): each is at least one step of the
// integrator and, with a print step no longer than the time step, a result row. A week of
// computing is no run a user asked for, rather a slip of a time step.
inline constexpr int kMaxTargets = platform::solver_input_limit::kCalculationSteps;

// The state vector: 7 gas values (pressure rise at the floor, TU, TL, interface height, oxygen
// mass, energy of the fuel pyrolysed, gas mass gained), then the boundary nodes.
inline constexpr int kGasStateSize = 7;
inline constexpr int kMaxStateSize = 93;

// Model constants that travel with the input.
inline constexpr double kRadiativeFraction = 0.3;       // share of the heat release rate radiated, -
inline constexpr double kPlumeModel5Entrainment = 0.21; // entrainment coefficient of plume model 5, -

// iStrategy.
enum class Strategy : int {
    OneZone = 1,
    TwoZones = 2,
    TwoZonesToOneZone = 3, // two zones with the switch to one zone by the four criteria
};

// iceiltype.
enum class CeilingType : int {
    Flat = 0,
    DoublePitch = 1,
    SinglePitch = 2,
};

// irmf.
enum class FireKind : int {
    DesignFire = 0, // t-squared growth, plateau, linear decay
    FirePoints = 1, // user table of points
};

// iopevol, iopevolFV, iopevolHV. Any code outside 1..4 keeps the vent fully open; the reader keeps
// such a code as it stands.
enum class OpeningLaw : int {
    AlwaysOpen = 0,
    StepwiseByTemperature = 1, // OpeningLaws::stepwise
    LinearByTemperature = 2,   // OpeningLaws::linear
    ByTime = 3,                // OpeningLaws::byTime
    OpenAboveTemperature = 4,  // OpeningLaws::ropT0
};

// Transition criteria from two zones to one zone.
struct Criteria {
    double TFlashOver = 0;   // C1: upper-layer temperature, K
    double rTFuelIgni = 0;   // C2: fuel ignition temperature, K
    double rPercAfionAf = 0; // C4: fire area / floor area, fraction
    double rPercZsonH = 0;   // C3: interface height / compartment height, fraction
};

// One conduction element of a boundary; elements run from the inside (compartment) surface out.
struct Element {
    double rlelem = 0; // thickness, m
    int nmat = 0;      // material number, 1-based into ModelInput::materials
};

struct Wall {
    double walllength = 0;         // m
    std::vector<Element> elements; // nbeleW of them
};

struct Material {
    double rho = 0;       // density, kg/m³
    double rk = 0;        // conductivity, W/(m K)
    double rc = 0;        // specific heat, J/(kg K)
    double repsilint = 0; // relative emissivity of the inside (hot) surface, -
    double repsilext = 0; // relative emissivity of the outside (cold) surface, -
    double rhint = 0;     // convection coefficient of the inside surface, W/(m² K)
    double rhext = 0;     // convection coefficient of the outside surface, W/(m² K)
};

// A vertical opening.
struct Opening {
    double rsill = 0;   // sill height above the floor, m
    double rsoffit = 0; // soffit height above the floor, m
    double rwidth = 0;  // m
    double rcvent = 0;  // contraction (Bernoulli) coefficient, -
    int nopwall = 0;    // wall holding the opening, 1-based into ModelInput::walls
    OpeningLaw iopevol = OpeningLaw::AlwaysOpen;
    int iadia = 0; // 1: the closed part radiates through the glazing; 0: adiabatic
};

// The parametric design fire (irmf = 0): pyrolysis rate growing with t² up to rmfmax at tplateau,
// constant up to tendplate, falling linearly to zero at tendfire.
struct DesignFire {
    double rmfmax = 0;    // peak pyrolysis rate, kg/s
    double tplateau = 0;  // end of the growth, s
    double tendplate = 0; // end of the plateau, s
    double tendfire = 0;  // end of the decay, s
};

// A point of the user fire table (irmf = 1).
struct FirePoint {
    double time = 0;   // s
    double RHR = 0;    // rate of heat release, W (echoed and kept, used by no computation)
    double rmf = 0;    // pyrolysis rate, kg/s
    double rfArea = 0; // fire area, m²
};

struct Fire {
    FireKind irmf = FireKind::DesignFire;
    DesignFire design;             // irmf = 0
    std::vector<FirePoint> points; // irmf = 1, nbptrmf of them
    // The design fire's area, or the largest point area from the second point on, m².
    double rfirearea = 0;
    // Rate of heat release density, W/m²: read for the design fire; for fire points the largest
    // RHR from the second point on divided by rfirearea.
    double RHRf = 0;
    // Mass that the input fire burns, kg: the integral of its pyrolysis rate over time.
    double fuelMass = 0;
};

// Temperature law of openings: ropper1 % open below ropT2, ropper2 % from ropT2, ropper3 % from
// ropT3 (stepwise), or the same points joined linearly. Temperatures in °C, openings in %.
struct TemperatureLaw {
    double ropper1 = 0;
    double ropT2 = 0;
    double ropper2 = 0;
    double ropT3 = 0;
    double ropper3 = 0;
};

// Time law: ropper1 % open before roptime2 (s), fully open from then on.
struct TimeLaw {
    double ropper1 = 0;
    double roptime2 = 0;
};

struct OpeningLaws {
    TemperatureLaw stepwise; // law 1
    TemperatureLaw linear;   // law 2
    TimeLaw byTime;          // law 3
    double ropT0 = 0;        // law 4: fully open from this temperature on, °C
};

// A forced vent (smoke extractor or fan).
struct ForcedVent {
    double zFV = 0;     // elevation, m
    double DiamFV = 0;  // diameter, m
    double VFV = 0;     // volume flow, m³/s
    double signMFV = 0; // 1 injection, -1 extraction; any other value is kept as read
    OpeningLaw iopevolFV = OpeningLaw::AlwaysOpen;
};

// A group of equal horizontal vents in the ceiling.
struct HorizontalVentGroup {
    int nbHV = 0;       // number of vents in the group
    double rAreaHV = 0; // area of one vent, m²
    OpeningLaw iopevolHV = OpeningLaw::AlwaysOpen;
};

struct ModelInput {
    Strategy iStrategy = Strategy::TwoZones;
    Criteria criteria;

    // Share of the heat release radiated to the lower boundaries in two zones; the solver input has
    // no field for it, so every run takes kRadiativeFraction (a study of the model may set another).
    double radiativeFraction = kRadiativeFraction;
    // Whether the wall area that a moving interface hands from one part of a wall to the other brings
    // its node temperatures with it; the model keeps each part's nodes as they are (false), a study
    // of that choice sets true.
    bool redistributeWallNodes = false;

    double rAfloor = 0;     // floor area, m² (also the ceiling area)
    double rHeight = 0;     // compartment height, m
    double zFireElev = 0;   // elevation of the fire base, m
    double rfuelheight = 0; // height of the fuel, m

    double Tini = 0;        // initial temperature of the gas and of every solid node, K
    double rPinitial = 0;   // initial pressure, Pa
    double rDHc = 0;        // effective heat of combustion, J/kg
    double repsilglass = 0; // emissivity for the radiation through closed openings, -
    double rstoechO2 = 0;   // kg of oxygen per kg of fuel burnt

    double xtimestep = 0; // spacing of the integration targets and largest solver step, s (> 0)
    double printstep = 0; // interval between result rows, s
    double timemax = 0;   // end of the calculation, s

    int icomb = 0;                // combustion model: 0 none, 1 external flaming, 2 extended fire duration
    int iairent = 0;              // plume air-entrainment correlation
    bool extendedResults = false; // iExtPrint = 1

    // Ceiling and floor. A boundary that is absent (iceiling or ifloor not 1) has no elements, and
    // still counts one node in the state vector.
    bool hasCeiling = false; // iceiling = 1
    bool hasFloor = false;   // ifloor = 1
    CeilingType iceiltype = CeilingType::Flat;
    double roofRise = 0; // height of the pitched part of the roof, m; 0 for a flat ceiling
    // Plan dimensions of a pitched roof, the lengths of walls 1 and 2, m; 0 for a flat ceiling.
    double roofLength1 = 0;
    double roofLength2 = 0;
    std::vector<Element> ceiling; // nbeleC
    std::vector<Element> floor;   // nbeleF

    std::vector<Wall> walls; // nbwall
    // nbmat materials. When neither ceiling nor floor is present their lines are not read and all
    // values stay 0.
    std::vector<Material> materials;
    std::vector<Opening> openings; // nbopen

    Fire fire;
    OpeningLaws laws;
    std::vector<ForcedVent> forcedVents;                   // nbsmokeext
    std::vector<HorizontalVentGroup> horizontalVentGroups; // nbHVgroup

    // Number of wall elements of all walls together.
    int WallElementCount() const
    {
        int count = 0;
        for (const Wall& wall : walls)
            count += static_cast<int>(wall.elements.size());
        return count;
    }

    // Wall nodes: every wall is split into an upper and a lower part of (elements + 1) nodes each.
    int WallNodeCount() const { return 2 * (WallElementCount() + static_cast<int>(walls.size())); }

    // Length of the state vector: the gas values, the ceiling, floor and wall nodes.
    int StateSize() const
    {
        return kGasStateSize + static_cast<int>(ceiling.size()) + 1 + static_cast<int>(floor.size()) + 1
               + WallNodeCount();
    }
};

} // namespace fyrel::engine
