#pragma once

#include "platform/services/locale_access.h"

// The two decimal separators every number test runs under.
namespace fyrel::platform::test {

inline const platform::FixedLocale kPoint = platform::FixedLocale::WithDecimal(QStringLiteral("."));
inline const platform::FixedLocale kComma = platform::FixedLocale::WithDecimal(QStringLiteral(","));

} // namespace fyrel::platform::test
