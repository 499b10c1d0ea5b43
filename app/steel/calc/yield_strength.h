#pragma once

#include <string>
#include <string_view>
#include <vector>

// Nominal yield strength of the steel grades by the thickness of the profile.

namespace fyrel::steel {

struct YieldStrengthResult {
    float fy = 0;            // N/mm2; 0 for a grade that is not in the table
    bool knownGrade = false; // false: the note beside the strength is left as it was
    // Why the strength is below the grade's nominal one ("The thickness of the flange or web is
    // greater than 63 mm, ..."); empty in the first thickness band, when no note is shown.
    std::string note;
};

// `grade` as the grade list offers it ("S 235", "S 355 M", ...), matched exactly; `thickness`
// the governing thickness in mm. A band includes its upper limit.
YieldStrengthResult YieldStrength(std::string_view grade, float thickness);

// The grades in the order of the element page's grade list, whose index the project file keeps.
std::vector<std::string_view> SteelGrades();

} // namespace fyrel::steel
