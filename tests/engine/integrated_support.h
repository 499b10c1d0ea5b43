#pragma once

// Helpers of the integrated run tests: a whole run of the driver on a solver input, with every
// state the integrator returned, and the result files read back as tables of fixed-width fields.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/run_driver.h"
#include "tests/engine/input_support.h"

namespace fyrel::engine::test {

// Name of the run's files in the test's folder.
inline constexpr const char* kRunName = "Room";

// The solver input of a fixture of the integrated tests.
inline std::string IntegratedFixture(const std::string& name)
{
    return ReadBytes(FixturePath("integrated/" + name));
}

// The solver input with the value line that follows the header line starting with `header`
// replaced by `values`: one line (for example the times under " xtimestep") or several (the points
// of a user fire in place of the design fire's line).
inline std::string WithValues(const std::string& input, std::string_view header,
                              std::initializer_list<std::string_view> values)
{
    std::vector<std::string> lines = SplitLines(input);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].starts_with(header)) {
            const auto at = lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i + 1));
            lines.insert(at, values.begin(), values.end());
            return JoinLines(lines);
        }
    }
    ADD_FAILURE() << "no header line " << header;
    return input;
}
inline std::string WithValues(const std::string& input, std::string_view header, std::string_view values)
{
    return WithValues(input, header, {values});
}

// A zone model to run a fixture with, by its value line of iStrategy.
struct ZoneModel {
    const char* name;
    const char* strategy;
    int zones;
};
inline constexpr ZoneModel kOneZone{"one zone", "         1", 1};
inline constexpr ZoneModel kTwoZones{"two zones", "         2", 2};

// The solver input of a fixture, run with the zone model `model`.
inline std::string IntegratedFixture(const std::string& name, const ZoneModel& model)
{
    return WithValues(IntegratedFixture(name), " iStrategy", model.strategy);
}

// The state after one return of the integrator.
struct ReturnedState {
    double time = 0.0;
    std::vector<double> y;
};

struct IntegratedRun {
    RunEnd end = RunEnd::ModelError;
    std::vector<ReturnedState> returns; // every return of the integrator, in order

    // The state of the last return at `time`: the one a result row at that time shows.
    const std::vector<double>& StateAt(double time) const
    {
        for (auto it = returns.rbegin(); it != returns.rend(); ++it) {
            if (it->time == time) {
                return it->y;
            }
        }
        ADD_FAILURE() << "no return of the integrator at " << time << " s";
        static const std::vector<double> none;
        return none;
    }
};

// Runs the driver on `input` written as folder/Room.DAT.
// `edit` changes the model as read, before the run starts.
inline IntegratedRun RunIntegrated(const std::filesystem::path& folder, const std::string& input,
                                   double toleranceScale = 1.0, const std::function<void(ModelInput&)>& edit = {})
{
    WriteBytes(folder / (std::string(kRunName) + ".DAT"), input);
    IntegratedRun run;
    RunCallbacks callbacks;
    callbacks.message = [](std::string_view) {};
    callbacks.progress = [](double, double) { return false; };
    RunSeams seams;
    seams.hook = [&run](double t, std::span<double> y) {
        run.returns.push_back({t, std::vector<double>(y.begin(), y.end())});
    };
    seams.toleranceScale = toleranceScale;
    seams.model = edit;
    run.end = RunZone((folder / kRunName).string(), callbacks, seams);
    return run;
}

// A result file read back: the names of its first header line and the text of every field of
// every row, cut at the fixed widths of the file.
class ResultTable {
public:
    // `headerLines` lines before the rows; the first field of a row is `firstWidth` wide, every
    // further field `width`.
    static ResultTable Read(const std::filesystem::path& path, std::size_t headerLines, std::size_t firstWidth,
                            std::size_t width)
    {
        ResultTable table;
        const std::vector<std::string> lines = SplitLines(ReadBytes(path));
        if (lines.size() < headerLines) {
            ADD_FAILURE() << path << " has no header";
            return table;
        }
        std::string_view names = lines[0];
        while (!names.empty()) {
            const std::size_t start = names.find_first_not_of(' ');
            if (start == std::string_view::npos) {
                break;
            }
            names.remove_prefix(start);
            const std::size_t end = std::min(names.find(' '), names.size());
            table.names_.emplace_back(names.substr(0, end));
            names.remove_prefix(end);
        }
        for (std::size_t i = headerLines; i < lines.size(); ++i) {
            std::vector<std::string> fields{lines[i].substr(0, firstWidth)};
            for (std::size_t at = firstWidth; at < lines[i].size(); at += width) {
                fields.push_back(lines[i].substr(at, width));
            }
            table.rows_.push_back(std::move(fields));
        }
        return table;
    }

    // The ".pri", ".mas" and ".pwr" files of the run in `folder`.
    static ResultTable Pri(const std::filesystem::path& folder) { return Read(File(folder, ".pri"), 2, 8, 10); }
    static ResultTable Mas(const std::filesystem::path& folder) { return Read(File(folder, ".mas"), 2, 10, 10); }
    static ResultTable Pwr(const std::filesystem::path& folder) { return Read(File(folder, ".pwr"), 2, 9, 11); }

    std::size_t Rows() const { return rows_.size(); }

    std::size_t Column(std::string_view name) const
    {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == name) {
                return i;
            }
        }
        ADD_FAILURE() << "no column " << name;
        return names_.size();
    }

    // The field's number; not a number when the field is blank or missing.
    double Value(std::size_t row, std::size_t column) const
    {
        const std::string_view text = Text(row, column);
        double value = std::numeric_limits<double>::quiet_NaN();
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    double Value(std::size_t row, std::string_view name) const { return Value(row, Column(name)); }

    // Half a unit of the last digit printed: how far the field may lie from the value written.
    double Rounding(std::size_t row, std::size_t column) const
    {
        const std::string_view text = Text(row, column);
        const std::size_t point = text.find('.');
        const std::size_t exponent = text.find('E');
        if (point == std::string_view::npos) {
            return 0.5;
        }
        if (exponent == std::string_view::npos) {
            return 0.5 * std::pow(10.0, -static_cast<double>(text.size() - point - 1));
        }
        int power = 0;
        const std::string_view digits = text.substr(exponent + (text[exponent + 1] == '+' ? 2 : 1));
        std::from_chars(digits.data(), digits.data() + digits.size(), power);
        return 0.5 * std::pow(10.0, power - static_cast<double>(exponent - point - 1));
    }
    double Rounding(std::size_t row, std::string_view name) const { return Rounding(row, Column(name)); }

    // True when the field holds no value (the lower-layer columns of a one-zone ".pri" row).
    bool Blank(std::size_t row, std::string_view name) const { return Text(row, Column(name)).empty(); }

private:
    static std::filesystem::path File(const std::filesystem::path& folder, const char* extension)
    {
        return folder / (std::string(kRunName) + extension);
    }

    std::string_view Text(std::size_t row, std::size_t column) const
    {
        if (row >= rows_.size() || column >= rows_[row].size()) {
            return {};
        }
        std::string_view text = rows_[row][column];
        const std::size_t start = text.find_first_not_of(' ');
        return start == std::string_view::npos ? std::string_view{} : text.substr(start);
    }

    std::vector<std::string> names_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace fyrel::engine::test
