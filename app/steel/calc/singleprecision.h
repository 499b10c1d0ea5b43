#pragma once

// The section and fire-resistance checks keep single precision: every input, intermediate and
// result named in the check is a single-precision number, and each intermediate that is stored or
// compared is rounded to single precision first. Expressions are evaluated in double precision and
// rounded where the value is kept, so results repeat to the last bit of a float.

namespace fyrel::steel {

// Pi as a single-precision value: the perimeters and the slenderness use it rounded.
inline constexpr float kPiSingle = 3.1415927F;

// Rounds an intermediate to single precision where the check keeps it.
constexpr float Single(double value)
{
    return static_cast<float>(value);
}

} // namespace fyrel::steel
