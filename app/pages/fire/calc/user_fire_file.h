#pragma once
// The user fire file ".udf": the column modes, two heading lines, then one line per table row with
// time, RHR, mf and fire area in fields of 10 characters.

#include <filesystem>
#include <string>

#include "app/pages/fire/calc/user_fire_table.h"

namespace fyrel::pages::fire {

// Caption of a column mode as the file's first line holds it.
const char* UserFireColumnsCaption(UserFireColumns columns);

// Writes rows 1 to `points` of `table`; texts of cells in the user's number format have their first
// `decimalSeparator` written as ".". Returns "" on success, otherwise the message to show.
std::string WriteUserFireFile(const std::filesystem::path& path, const UserFireTable& table, int points,
                              const UserFireModes& modes, char decimalSeparator);

struct UserFireFileRead {
    bool ok = false;
    std::string message;            // failure: the message to show; the caller's table stays as it was
    bool notCreatedByFyrel = false; // the first line is no caption: read as loose columns
    UserFireModes modes;            // from the file, or the current modes for loose columns
    UserFireTable table;            // numbers under a caption, texts from loose columns
};

extern const char* const kUserFireForeignMessage;

// Reads a ".udf" file, or the blank-separated columns of a plain text file under the current modes.
// The caller replaces its working table by the result's and recomputes it.
UserFireFileRead ReadUserFireFile(const std::filesystem::path& path, const UserFireModes& currentModes);

} // namespace fyrel::pages::fire
