#pragma once

#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pages/fire/calc/user_fire_table.h"

#include <QString>

#include <optional>

// The rules of a user fire, which the fire page greys its OK with and the solver-input writer
// refuses its file with, in the same words: every cell of every point in its column's range, a
// derived cell named by the fields it comes from; no fire area beyond the floor (the Max Fire Area's
// rule); times that do not go back; some fire area after
// the first point; and, under the extended fire duration, which sizes its fire by the largest rate
// of heat release per area, some rate of heat release after the first point (the other combustion
// models burn the table's own pyrolysis rates, so a table of rates of heat release of 0 runs).

namespace fyrel::pages::fire {

// The combustion model of the fire page's list that sizes the fire by its rate of heat release.
inline constexpr int kExtendedFireDuration = 2;

// What the check reads: the table as the page holds it (an open editor's text in its cell), its
// point count and modes, the combustion model's list index and the user's decimal separator.
struct UserFireCheckInput {
    const UserFireTable* table = nullptr;
    int points = 0;
    UserFireModes modes;
    int combustionModel = 0;
    char decimalSeparator = '.';
    // The compartment's floor area in m², which no fire area passes; nothing while it gives none.
    std::optional<float> floorArea;
};

void CheckUserFire(const UserFireCheckInput& input, document::FieldCheck& check);

// The document's table and modes as the calculations take them: typed cells stay texts, numbers
// (read from a file or derived) numbers.
UserFireTable UserFireTableOf(const document::FirePage& fire);
UserFireModes UserFireModesOf(const document::FirePage& fire);
UserFireCell ToUserFireCell(const document::StoreCell& cell);
document::StoreCell ToStoreCell(const UserFireCell& cell);

} // namespace fyrel::pages::fire
