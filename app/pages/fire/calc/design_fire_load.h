#pragma once
// Design fire load density of the design fire after EN 1991-1-2 Annex E (E.1):
// q_f,d = q_f,k x m x dq1 x dq2 x dn, with the factor labels of the fire page computed here.

#include <array>
#include <optional>
#include <string>

namespace fyrel::pages::fire {

// The twelve factors of the definition data section "Delta", entry 1 to 12 in file order
// (EN 1991-1-2 Table E.2). Entries the section does not hold stay 0.
struct DeltaFactors {
    std::array<float, 12> values{};
    float operator()(int entry) const { return values.at(static_cast<std::size_t>(entry - 1)); }
};

// The ticks of the frame "Active Fire Fighting Measures": box i is ticked[i], i = 1 to 11;
// waterSupplies is 1 or 2 for the selected button, 0 when neither is selected.
struct ActiveMeasures {
    std::array<bool, 12> ticked{};
    int waterSupplies = 0;
};

// The factor labels lblActive(i) as texts ("1" or the factor), the two subscripts and dn.
struct ActiveFactors {
    std::array<std::string, 11> labels; // indexes 1 to 5 and 8 to 10 are used
    std::string detectionSubscript;     // "n,3" or "n,4"
    std::string brigadeSubscript;       // "n,6" or "n,7"
    float deltaN = 1.0F;                // the product, rounded to 4 decimals
    std::string deltaNText;
};

// Box 2 counts only while box 1 is ticked (it is greyed otherwise); box 9 only while box 8 is ticked.
ActiveFactors ComputeActiveFactors(const ActiveMeasures& measures, const DeltaFactors& factors);

// dq1 = 0.1688 ln(A) + 0.5752 rounded to 2 decimals (half to even); nothing for an area of 0 or less.
std::optional<double> DeltaQ1(double fireRiskArea);

// q_f,d = q_f,k x dq1 x dq2 x dn x m, the product in single precision.
float DesignFireLoadDensity(float fireLoad, float deltaQ1, float deltaQ2, float deltaN, float efficiency);

// q_f,d as shown: one decimal, "." as separator.
std::string DesignFireLoadText(float designFireLoad);

} // namespace fyrel::pages::fire
