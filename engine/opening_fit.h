#pragma once

#include <optional>
#include <vector>

#include "engine/model_input.h"

// Whether the openings of one wall fit in it together. The input gives each opening its heights
// and width but no place along the wall, so the openings that reach over one height stand there
// side by side: their widths together must not exceed the wall's width at that height. Where
// they did, the model's net wall areas above or below some interface height would be negative
// and the wall's heat flow would run backwards.

namespace fyrel::engine {

// The solver input carries single-precision values: widths that fit their wall as typed may
// exceed it by their rounding, by a few parts in ten million.
inline constexpr double kFitTolerance = 1e-6; // relative

// Whether `value` is no greater than `limit` but for the rounding of the solver input.
bool Fits(double value, double limit);

// The solver input carries the roof rise in a field of 7 characters after the ceiling's element
// count: 6 for its text. A rise typed with more digits is read rounded to the last digit the
// field keeps, by up to half a unit of it: up to 5e-5 m for a rise below 10 m.
inline constexpr int kRoofRiseText = 6;
// The most by which a rise read as `rise` (m) may lie off the rise typed.
double RoofRiseRounding(double rise);
// The model with the lowest roof its rise as read may stand for: the openings are judged against
// it, so that an opening typed up to the eaves or the roof line still fits once the rise is
// rounded.
ModelInput WithLowestRoof(const ModelInput& model);

// A band of heights where the openings of a wall stand side by side and do not fit.
struct CrowdedBand {
    std::vector<int> openings; // their numbers in the input, 1-based, in input order
    double bottom = 0;         // m above the floor
    double top = 0;            // m above the floor
    double width = 0;          // their widths together, m
    double wallWidth = 0;      // the wall's width at `top`, where it is narrowest in the band, m
};

// The lowest band of wall `wall` (1-based) whose openings do not fit under the lowest roof; none
// when they all fit. The band's wall width is that of the roof as read.
// Every opening's wall number, heights and width must already lie in the wall.
std::optional<CrowdedBand> FirstCrowdedBand(const ModelInput& model, int wall);

} // namespace fyrel::engine
