#pragma once

#include <QString>

// The program's version and build, as the splash window, the About box, the report and the technical
// reference's title page show them.

namespace fyrel::frame {

inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 2;
inline constexpr int kVersionRevision = 6;

// "Version 2.2.6".
inline QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

// The date this version was built, as the About box shows it (day/month/year).
inline const QString kBuildDate = QStringLiteral("29/03/09");

// "Build: 29/03/09".
inline QString BuildText()
{
    return QStringLiteral("Build: ") + kBuildDate;
}

} // namespace fyrel::frame
