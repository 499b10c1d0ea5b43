#pragma once

#include "platform/services/locale_access.h"

// Whether the user's regional number settings are consistent: the decimal separator differs from
// the thousand separator, the monetary ones differ from each other, and each monetary separator
// equals its number separator. A locale that defines no money format at all (both monetary
// separators empty, as the C/POSIX locale) is judged by its number separators alone.

namespace fyrel::frame {

bool CheckLocale(const platform::NumberSeparators& separators);

} // namespace fyrel::frame
