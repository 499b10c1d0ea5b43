#pragma once

// Helpers of the whole-run tests: a fixture run in a scratch folder, and the files it leaves read
// back as numbers.

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_driver.h"
#include "tests/engine/driver_support.h"

namespace fyrel::engine::test {

// What a run reported and where it got to.
struct RunRecord {
    RunEnd end = RunEnd::Completed;
    std::vector<double> times;             // of the progress reports, s
    std::vector<double> upperTemperatures; // K
    double lastReturn = 0.0;               // time of the integrator's last return, s
};

// Runs the end-to-end fixture `name` (without ".DAT") as base path folder/name.
inline RunRecord RunFixture(const std::filesystem::path& folder, const std::string& name, double toleranceScale = 1.0)
{
    const std::filesystem::path base = folder / name;
    std::filesystem::copy_file(FixturePath("e2e/" + name + ".DAT"), base.string() + ".DAT",
                               std::filesystem::copy_options::overwrite_existing);
    RunRecord record;
    RunCallbacks callbacks;
    callbacks.message = [](std::string_view) {};
    callbacks.progress = [&record](double time, double upperTemperature) {
        record.times.push_back(time);
        record.upperTemperatures.push_back(upperTemperature);
        return false;
    };
    RunSeams seams;
    seams.hook = [&record](double time, std::span<double>) { record.lastReturn = time; };
    seams.toleranceScale = toleranceScale;
    record.end = RunZone(base.string(), callbacks, seams);
    return record;
}

// A number of a result file, "." decimals whatever the locale; NaN when the text is none (a field
// of asterisks or blanks).
inline double Number(std::string_view field)
{
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    field.remove_prefix(first);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc() && end == field.data() + field.size() ? value : std::numeric_limits<double>::quiet_NaN();
}

// The rows of a result file after its `headers` header lines, each cut into fields: the first of
// `firstWidth` characters, every further one of `width`.
inline std::vector<std::vector<double>> Table(const std::filesystem::path& path, std::size_t headers,
                                              std::size_t firstWidth, std::size_t width)
{
    std::vector<std::vector<double>> rows;
    const std::vector<std::string> lines = Lines(path);
    for (std::size_t i = headers; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::vector<double> row{Number(std::string_view(line).substr(0, firstWidth))};
        for (std::size_t at = firstWidth; at < line.size(); at += width) {
            row.push_back(Number(std::string_view(line).substr(at, width)));
        }
        rows.push_back(row);
    }
    return rows;
}

// The rows of the zone result file ".pri", without its two header lines.
inline std::vector<std::string> ZoneRows(const std::filesystem::path& base)
{
    std::vector<std::string> lines = Lines(base.string() + ".pri");
    lines.erase(lines.begin(), lines.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(lines.size())));
    return lines;
}

// Columns of a ".pri" row: time, pressure rise, TU, TL, Zs (two zones), oxygen mass.
struct ZoneRow {
    double time = 0.0;
    double TU = 0.0;     // degrees C
    double Zs = 0.0;     // m; NaN with one zone
    double oxygen = 0.0; // kg
    double TL = 0.0;     // degrees C; NaN with one zone
};

inline ZoneRow ReadZoneRow(const std::string& row)
{
    const std::string_view r(row);
    return {Number(r.substr(0, 8)), Number(r.substr(18, 10)), Number(r.substr(38, 10)), Number(r.substr(48, 10)),
            Number(r.substr(28, 10))};
}

// An event line of the run log: its text up to the time, and the time (s).
struct EventLine {
    std::string text;
    double time = 0.0;
};

// The lines of the run log that end with a time in a 10.2 field after "at time [s]".
inline std::vector<EventLine> EventLines(const std::filesystem::path& base)
{
    constexpr std::string_view kAtTime = "at time [s]";
    constexpr std::size_t kTimeWidth = 10;
    std::vector<EventLine> events;
    for (const std::string& line : Lines(base.string() + ".OUT")) {
        if (line.size() > kAtTime.size() + kTimeWidth
            && line.compare(line.size() - kTimeWidth - kAtTime.size(), kAtTime.size(), kAtTime) == 0) {
            events.push_back({line.substr(0, line.size() - kTimeWidth),
                              Number(std::string_view(line).substr(line.size() - kTimeWidth))});
        }
    }
    return events;
}

} // namespace fyrel::engine::test
