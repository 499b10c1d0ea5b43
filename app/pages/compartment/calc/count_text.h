#pragma once

#include <QString>

#include <optional>

// The number boxes beside the up-downs (walls, smoke extractors, groups of horizontal openings)
// are free text boxes: the up-down follows a typed number within its range, and the page's check
// accepts only a count the up-down can show.

namespace fyrel::pages {

// The value a typed count gives its up-down: a valid number without a trailing sign within
// [low, high], rounded half to even; nothing for any other text.
std::optional<int> TypedCount(const QString& text, int low, int high);

// Whether the text is a whole number within [low, high], so that the box and its up-down show the
// same count.
bool IsWholeCount(const QString& text, int low, int high);

} // namespace fyrel::pages
