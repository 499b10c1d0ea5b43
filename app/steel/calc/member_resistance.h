#pragma once

#include "app/steel/calc/moment_factor.h"
#include "app/steel/calc/section_properties.h"

#include <string>

// Design resistances of the steel member in the fire situation at a uniform steel temperature:
// flexural buckling, bending with the adaptation factors, and the interaction of axial
// compression with bending about both axes (no lateral-torsional buckling).

namespace fyrel::steel {

// The analysis types, in the order of the element page's list.
enum class Analysis {
    Tension = 0,
    Compression = 1,
    Bending = 2,
    BendingAndCompression = 3,
};

// The analysis as the element page lists it: "Tension" ... "Bending and Axial Compression".
const char* AnalysisName(Analysis analysis);

// Everything a fire-resistance check reads, taken from the document when the check starts.
struct MemberCheckInput {
    Analysis analysis = Analysis::Tension;
    SectionProperties section;
    std::string grade;         // steel grade as the grade list offers it, "S 235" ...
    float gammaMfi = 1;        // partial factor of the steel in the fire situation
    float axialForce = 0;      // Nfi,d, kN: the tension or compression force, compression positive in
                               // the combined check
    float bendingMoment = 0;   // Mfi,d, kNm (bending)
    float kappa1 = 1;          // non-uniform temperature across the section
    float kappa2 = 1;          // non-uniform temperature along the beam
    int staticSystem = -1;     // 0 to 7 as the element page lists them; -1 none chosen
    float momentY = 0;         // My,fi,d, kNm (combined)
    float momentZ = 0;         // Mz,fi,d, kNm (combined)
    float bucklingLengthY = 0; // Lcr,y, cm
    float bucklingLengthZ = 0; // Lcr,z, cm
    MomentDiagram diagramY;
    MomentDiagram diagramZ;
};

// A resistance (kN, kNm) or an interaction ratio at one temperature. -1: the section is Class 4.
// `sectionClass` is the class used, 0 when none was needed (above 1199.99 °C).
struct Resistance {
    float value = 0;
    int sectionClass = 0;
};

inline constexpr float kClass4Resistance = -1.0F;

// Above this steel temperature (compared in single precision) nothing resists any more.
inline constexpr float kHighestTemperature = 1199.99F;

// Buckling resistance Nb,fi,theta,Rd in kN for the slenderness Lcr/i (both in cm).
Resistance BucklingResistance(float theta, const SectionProperties& section, float slenderness, float fy,
                              float gammaMfi);

// Moment resistance in kNm of the static system of `input`; a Class 1 section on a continuous
// beam combines the plastic moments at the support and in the span.
Resistance BendingResistance(float theta, const MemberCheckInput& input, float fy);

// Utilisation under axial compression and bending about both axes: 1 or less carries the actions.
// A diagram without beta_M counts only where its axis carries no moment.
Resistance InteractionRatio(float theta, const MemberCheckInput& input, float fy);

} // namespace fyrel::steel
