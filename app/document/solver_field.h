#pragma once

#include <QString>

// The number fields of the solver input. Each holds a value's general text ("." as the decimal
// point) right-aligned in a fixed width, and every field but the first of its line leaves a blank
// before its text. A text longer than that is written with fewer significant digits (0.003571429
// in a field of 10 is written 0.0035714), so the engine reads the value rounded to what the field
// holds. The writer writes these texts; a check that joins fields judges the value they hold.

namespace fyrel::document {

// The compartment's height, after the floor area.
inline constexpr int kHeightField = 15;
// The roof rise's field, after the element count of the ceiling (and of a double pitch's floor).
inline constexpr int kRoofRiseField = 7;

// The text of `value` in a field of `width` characters, the first of its line when `opensLine`;
// longer than the field only where no count of significant digits makes it fit.
QString SolverFieldText(float value, int width, bool opensLine);
QString SolverFieldText(double value, int width, bool opensLine);

// The value the engine reads back from that text of a single-precision value.
double SolverFieldValue(float value, int width, bool opensLine);

} // namespace fyrel::document
