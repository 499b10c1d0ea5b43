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

// A band of heights where the openings of a wall stand side by side and do not fit.
struct CrowdedBand {
    std::vector<int> openings; // their numbers in the input, 1-based, in input order
    double bottom = 0;         // m above the floor
    double top = 0;            // m above the floor
    double width = 0;          // their widths together, m
    double wallWidth = 0;      // the wall's width at `top`, where it is narrowest in the band, m
};

// The lowest band of wall `wall` (1-based) whose openings do not fit; none when they all fit.
// Every opening's wall number, heights and width must already lie in the wall.
std::optional<CrowdedBand> FirstCrowdedBand(const ModelInput& model, int wall);

} // namespace fyrel::engine
