#pragma once

#include <QString>

#include <optional>

// Counts typed as free text: the number of walls, of smoke extractors, of groups of horizontal
// openings and of the openings of a group. An up-down beside a box follows a typed number within
// its range (TypedCount); the pages' checks accept only a whole count within it (IsWholeCount).

namespace fyrel::pages {

// The value a typed count gives its up-down: a number of the typed grammar within [low, high],
// rounded half to even; nothing for any other text.
std::optional<int> TypedCount(const QString& text, int low, int high);

// Whether the text is a whole number within [low, high], so that the box and its up-down show the
// same count.
bool IsWholeCount(const QString& text, int low, int high);

} // namespace fyrel::pages
