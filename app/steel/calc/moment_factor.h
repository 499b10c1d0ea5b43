#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

// Why the diagram of axis 1 (y - y) or 2 (z - z) cannot serve a member whose design moment about
// that axis is `moment` (kNm); empty when it can. beta_M is needed only where the axis carries a
// moment. The reason reads after a field's name: "the bending-moment diagram about the axis y - y
// needs an end moment that is not 0". The moment-diagram page, the element page and the
// fire-resistance step all judge a diagram with it.
std::string DiagramFault(int axis, float moment, const MomentDiagram& diagram);

} // namespace fyrel::steel
