#pragma once

// A solver input's fields changed by name, as the reference's runs vary one input of a fixture: a
// field is the column of a header line that names it, in every row of numbers below that header.

#include <string>
#include <string_view>

namespace fyrel::doc {

// The field `name` set to `value` in every row of its group; the number of fields it changed (0 when
// no header names it).
int SetField(std::string& solverInput, std::string_view name, double value);

// The field's value in the first row of its group; NaN when no header names it.
double FieldValue(std::string solverInput, std::string_view name);

} // namespace fyrel::doc
