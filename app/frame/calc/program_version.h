#pragma once

#include <QString>

// The program's version, as the splash window and the About box show it.

namespace fyrel::frame {

inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 2;
inline constexpr int kVersionRevision = 6;

// "Version 2.2.6".
inline QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

} // namespace fyrel::frame
