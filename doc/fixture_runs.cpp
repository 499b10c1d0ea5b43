#include "doc/fixture_runs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "app/steel/calc/zone_result_file.h"
#include "doc/solver_input_edit.h"
#include "engine/run_driver.h"
#include "platform/files/run_files.h"

namespace fyrel::doc {
namespace {

// The time of the run log's line of the switch to one zone, NaN without one.
double SwitchTime(const std::filesystem::path& log)
{
    constexpr std::string_view kSwitch = " Switch to one zone";
    constexpr std::size_t kTimeWidth = 10;
    std::istringstream lines(ReadAll(log));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with(kSwitch) && line.size() > kTimeWidth) {
            std::string_view field = std::string_view(line).substr(line.size() - kTimeWidth);
            field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
            double time = kNone;
            std::from_chars(field.data(), field.data() + field.size(), time);
            return time;
        }
    }
    return kNone;
}

} // namespace

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Change Set(const char* field, double value)
{
    return [field, value](std::string& input) { return SetField(input, field, value) > 0; };
}

Change Replace(std::string from, std::string to, bool everyOne)
{
    return [from, to, everyOne](std::string& input) {
        std::size_t at = input.find(from);
        if (at == std::string::npos) {
            return false;
        }
        do {
            input.replace(at, from.size(), to);
            at = everyOne ? input.find(from, at + to.size()) : std::string::npos;
        } while (at != std::string::npos);
        return true;
    };
}

double Outcome::PeakUpTo(double time) const
{
    double highest = kNone;
    for (const auto& [t, temperature] : upper) {
        if (t <= time) {
            highest = std::isnan(highest) ? temperature : std::max(highest, temperature);
        }
    }
    return highest;
}

Outcome Runs::Run(const std::string& fixture, const RunSetting& setting)
{
    Outcome outcome;
    std::string input = ReadAll(folders_.fixtures / (fixture + platform::result_file::kEngineInput));
    if (input.empty() || (setting.change && !setting.change(input))) {
        return Fail(outcome, "cannot set up the run of " + fixture);
    }
    const std::filesystem::path folder = folders_.scratch / std::to_string(++count_);
    std::filesystem::create_directories(folder);
    const std::filesystem::path base = folder / std::filesystem::path(fixture).filename();
    std::ofstream(base.string() + platform::result_file::kEngineInput, std::ios::binary) << input;
    engine::RunCallbacks callbacks;
    callbacks.message = [](std::string_view) {};
    callbacks.progress = [](double, double) { return false; };
    engine::RunSeams seams;
    seams.toleranceScale = setting.toleranceScale;
    seams.radiativeFraction = setting.radiativeFraction;
    seams.enthalpySlope = setting.enthalpySlope;
    seams.redistributeWallNodes = setting.redistributeWallNodes;
    if (engine::RunZone(base.string(), callbacks, seams) != engine::RunEnd::Completed) {
        return Fail(outcome, "the run of " + fixture + " did not complete");
    }
    const steel::ZoneResultRead rows = steel::ReadZoneResults(base.string() + platform::result_file::kZone);
    if (!rows.ok || rows.rows.empty()) {
        return Fail(outcome, "no results of " + fixture);
    }
    for (const steel::ZoneResultRow& row : rows.rows) {
        outcome.upper.emplace_back(row.time, row.upper);
    }
    outcome.peak = outcome.PeakUpTo(rows.rows.back().time);
    outcome.switchTime = SwitchTime(base.string() + platform::result_file::kRunLog);
    steel::LocalisedFireInput member = member_;
    member.ceilingHeight = float(FieldValue(input, "rHeight"));
    member.fireElevation = float(FieldValue(input, "zFireElev"));
    member.initialTemperature = float(FieldValue(input, "Tini"));
    const steel::LocalisedFireResult localised = steel::ComputeLocalisedFireCurve(member, rows.rows);
    if (localised.ok) {
        for (const steel::GasPoint& point : localised.points) {
            outcome.localisedPeak = std::isnan(outcome.localisedPeak)
                                        ? point.temperature
                                        : std::max(outcome.localisedPeak, double(point.temperature));
        }
    }
    outcome.ok = true;
    return outcome;
}

Outcome Runs::Fail(Outcome outcome, const std::string& what)
{
    if (problem_.isEmpty()) {
        problem_ = QString::fromStdString(what);
    }
    return outcome;
}

QString Fixed(double value, int decimals)
{
    const QString text = QString::number(std::abs(value), 'f', decimals);
    const bool zero = text.toDouble() == 0.0;
    return (value < 0.0 && !zero ? QStringLiteral("&minus;") : QString()) + text;
}

QString Signed(double value, int decimals)
{
    const QString text = Fixed(value, decimals);
    return text.startsWith(QLatin1Char('&')) ? text : QStringLiteral("+") + text;
}

QString WithUnit(const QString& number, const char* unit)
{
    return number + QStringLiteral("&nbsp;") + QString::fromUtf8(unit);
}

QString Cell(const QString& text)
{
    return QStringLiteral("<td class=\"n\">") + text + QStringLiteral("</td>");
}

QString Row(const QString& label, const QString& cells)
{
    return QStringLiteral("<tr><td>") + label + QStringLiteral("</td>") + cells + QStringLiteral("</tr>");
}

} // namespace fyrel::doc
