#pragma once

#include <cstdint>
#include <optional>

// The shape of the bending-moment diagram of one axis of a member under bending and axial
// compression, and the equivalent uniform moment factor beta_M that it gives.

namespace fyrel::steel {

struct MomentDiagram {
    std::int16_t loadIndex = 0;    // 0 distributed load, 1 concentrated load
    std::int16_t diagramIndex = 0; // 0 end moments, 1 lateral loads, 2 lateral loads and end moments
    float m1 = 0;                  // end moment 1, kNm, either sign
    float m2 = 0;                  // end moment 2, kNm, either sign
    float m = 0;                   // moment due to the lateral loads, kNm

    friend bool operator==(const MomentDiagram&, const MomentDiagram&) = default;
};

// beta_M of the diagram; 0 for a diagram kind outside 0 to 2. No value when the diagram has end
// moments (kinds 0 and 2) that are both 0: their ratio psi is then undefined.
std::optional<float> EquivalentMomentFactor(const MomentDiagram& diagram);

} // namespace fyrel::steel
