#include "app/steel/calc/yield_strength.h"

#include <array>
#include <limits>
#include <vector>

namespace fyrel::steel {

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

struct Band {
    float upTo; // mm, upper thickness limit, included
    int fy;     // N/mm2
};

struct Grade {
    std::string_view name;
    std::vector<Band> bands; // thinnest first; the last one has no upper limit
};

// Bands with the same strength are merged, so that a note names the thickness at which the
// strength actually drops.
const std::array<Grade, 7>& Grades()
{
    static const std::array<Grade, 7> grades{{
        {"S 235", {{16, 235}, {40, 225}, {100, 215}, {kNoLimit, 195}}},
        {"S 275", {{16, 275}, {40, 265}, {63, 255}, {80, 245}, {100, 235}, {kNoLimit, 225}}},
        {"S 355", {{16, 355}, {40, 345}, {63, 335}, {80, 325}, {100, 315}, {kNoLimit, 295}}},
        {"S 355 M", {{16, 355}, {40, 345}, {63, 335}, {100, 325}, {kNoLimit, 320}}},
        {"VELMOR 355", {{kNoLimit, 355}}},
        {"S 460 M", {{16, 460}, {40, 440}, {63, 430}, {80, 410}, {100, 400}, {kNoLimit, 385}}},
        {"VELMOR 460", {{63, 460}, {kNoLimit, 450}}},
    }};
    return grades;
}

std::string Note(float lowerLimit, int fy, int firstBandFy)
{
    return "The thickness of the flange or web is greater than " + std::to_string(static_cast<int>(lowerLimit))
           + " mm, the yield strength is " + std::to_string(fy) + " N/mm\u00B2 not " + std::to_string(firstBandFy)
           + " N/mm\u00B2.";
}

} // namespace

YieldStrengthResult YieldStrength(std::string_view grade, float thickness)
{
    for (const Grade& g : Grades()) {
        if (g.name != grade) {
            continue;
        }
        std::size_t band = 0;
        while (band + 1 < g.bands.size() && thickness > g.bands[band].upTo) {
            ++band;
        }
        YieldStrengthResult result{static_cast<float>(g.bands[band].fy), true, {}};
        if (band > 0) {
            result.note = Note(g.bands[band - 1].upTo, g.bands[band].fy, g.bands.front().fy);
        }
        return result;
    }
    return {};
}

std::vector<std::string_view> SteelGrades()
{
    std::vector<std::string_view> names;
    for (const Grade& g : Grades()) {
        names.push_back(g.name);
    }
    return names;
}

} // namespace fyrel::steel
