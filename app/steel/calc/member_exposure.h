#pragma once

// How the member meets the fire: exposed on four sides, or on three with one flange face against
// a slab or a wall; and, when protected, whether the protection follows the contour of the
// section or boxes it in.

namespace fyrel::steel {

enum class Exposure {
    FourSides,
    ThreeSides,
};

enum class Encasement {
    Contour,
    Hollow,
};

// Adaptation factor kappa1 for the non-uniform temperature across the section: a member exposed
// on three sides keeps a cooler top flange, more so when unprotected.
constexpr float AdaptationFactorKappa1(bool protectedSection, Exposure exposure)
{
    if (exposure == Exposure::FourSides) {
        return 1.0F;
    }
    return protectedSection ? 0.85F : 0.7F;
}

} // namespace fyrel::steel
