#include "app/steel/calc/zone_result_file.h"

#include <string_view>

#include "app/pages/fire/calc/file_text.h"

namespace fyrel {

namespace {

constexpr std::size_t kHeaderLines = 2;

}  // namespace

ZoneResultRead ReadZoneResults(const std::filesystem::path& path) {
  ZoneResultRead read;
  std::vector<std::string> lines;
  if (const std::string error = filetext::ReadTextLines(path, lines); !error.empty()) {
    read.message = "The zone results " + path.string() + " cannot be read: " + error;
    return read;
  }
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    using filetext::ReadColumn;
    read.rows.push_back({ReadColumn(line, 1, 8), ReadColumn(line, 19, 28), ReadColumn(line, 29, 38),
                         ReadColumn(line, 69, 78), ReadColumn(line, 109, 118)});
  }
  read.ok = true;
  return read;
}

}  // namespace fyrel
