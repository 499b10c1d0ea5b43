#pragma once

#include <QString>
#include <QStringList>

// The fixed words of the project file, shared by its writer and its reader.

namespace fyrel::document::keyword {

// The revision this program writes: minor version times 100 plus the revision number.
inline constexpr int kRevision = 206;

inline const QString kRevisionWord = QStringLiteral("Revision");
inline const QString kName = QStringLiteral("Name");
inline const QString kRect = QStringLiteral("Rect");
inline const QString kAny = QStringLiteral("Any");
// Roof of a rectangular floor, by optFlat.
inline const QStringList kRoofs = {QStringLiteral("Flat"), QStringLiteral("Single"), QStringLiteral("Double")};
inline const QString kDesignFire = QStringLiteral("VESK");
inline const QString kUserFire = QStringLiteral("User");
inline const QString kStrategy = QStringLiteral("Strategy");
inline const QString kParameters = QStringLiteral("Parameters");
inline const QString kSteel = QStringLiteral("Steel");
inline const QString kUnprotected = QStringLiteral("Unprotected");
inline const QString kProtected = QStringLiteral("Protected");
inline const QString kCatalogue = QStringLiteral("Catalogue");
inline const QString kUserDefined = QStringLiteral("User defined");
inline const QString kFourSides = QStringLiteral("4 sides");
inline const QString kThreeSides = QStringLiteral("3 sides");
inline const QString kContour = QStringLiteral("Contour");
inline const QString kHollow = QStringLiteral("Hollow");
// Protection data, by optProtection.
inline const QStringList kProtections = {QStringLiteral("Catalogue"), QStringLiteral("Constant"),
                                         QStringLiteral("Variable")};
// Heating, by optHeating.
inline const QStringList kHeatings = {QStringLiteral("Hot"),     QStringLiteral("Localised"),
                                      QStringLiteral("Maximum"), QStringLiteral("ISO"),
                                      QStringLiteral("ASTME"),   QStringLiteral("Hydrocarbon")};

} // namespace fyrel::document::keyword
