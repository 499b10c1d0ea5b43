#pragma once

// Units, material constants and the precision of the steel section and fire-resistance checks.
//
// The checks keep single precision: every input, intermediate and result named in a check is a
// single-precision number, and each intermediate that is stored or compared is rounded to single
// precision first. Expressions are evaluated in double precision and rounded where the value is
// kept, so results repeat to the last bit of a float.

#include <numbers>

namespace fyrel::steel {

// Pi as a single-precision value: the perimeters and the slenderness use it rounded.
inline constexpr float kPiSingle = std::numbers::pi_v<float>;

// Rounds an intermediate to single precision where the check keeps it.
constexpr float Single(double value)
{
    return static_cast<float>(value);
}

// Section records hold dimensions in mm and properties in cm.
inline constexpr double kMmPerCm = 10.0;
inline constexpr double kMm2PerCm2 = 100.0;
inline constexpr double kMm3PerCm3 = 1000.0;
inline constexpr double kMm4PerCm4 = 1.0e4;
inline constexpr double kMm6PerCm6 = 1.0e6;
inline constexpr double kMmPerM = 1000.0;
inline constexpr double kCm2PerM2 = 1.0e4;

// Forces in kN from an area in cm2 and a stress in N/mm2; moments in kNm from a modulus in cm3.
inline constexpr double kForceUnit = 10.0;
inline constexpr double kMomentUnit = 1000.0;

inline constexpr double kSecondsPerMinute = 60.0;

// Steel at 20 °C.
inline constexpr double kElasticModulus = 210000.0; // N/mm2
inline constexpr double kReferenceStrength = 235.0; // N/mm2, the strength epsilon is measured from

inline constexpr int kClass4 = 4;

} // namespace fyrel::steel
