#pragma once

#include "app/document/store_cell.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The names and codes by which the pages show the boundaries and their openings.
//
// Boundary numbers, shared by the stores, the page flags, the project file and the solver input:
// walls 1 to 4, ceiling 5, floor 6. The walls table of the compartment page lists them in another
// order: floor in row 1, ceiling in row 2, wall w in row w + 2.

namespace fyrel::pages {

inline constexpr int kFirstWall = 1;
inline constexpr int kLastWall = 4;
inline constexpr int kCeiling = 5;
inline constexpr int kFloor = 6;

inline constexpr const char* kFloorName = "Floor";
inline constexpr const char* kCeilingName = "Ceiling";

// WallNumber: the boundary named in the compartment page's wall selector, by exact and
// case-sensitive comparison; 0 for any other text (no boundary).
int WallNumber(const QString& name);
// The name the wall selector shows for a boundary: "Wall 1" to "Wall 4", "Ceiling", "Floor".
QString BoundaryName(int boundary);
// The row of a boundary in the walls table msgWalls.
int WallsTableRow(int boundary);
// The stored length of a wall of a compartment of any shape as the walls table and the Wall
// Length box show it: empty while none was given (0), so that no page measures against it.
QString WallLengthText(float length);

// The texts of the variation codes 0 to 4 of openings and horizontal groups, in code order.
const QStringList& VariationTexts();
// The code of a variation text, or nothing for any other text.
std::optional<std::int16_t> VariationCode(const QString& text);
// The text of a stored variation code, empty for an entry that holds no known code.
QString VariationText(const document::StoreCell& code);

// The adiabatic flag of an opening: code 0 "yes", 1 "no".
inline constexpr const char* kAdiabaticYes = "yes";
inline constexpr const char* kAdiabaticNo = "no";
std::optional<std::int16_t> AdiabaticCode(const QString& text);
QString AdiabaticText(const document::StoreCell& code);

} // namespace fyrel::pages
