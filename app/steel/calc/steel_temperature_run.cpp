#include "app/steel/calc/steel_temperature_run.h"

#include "app/steel/calc/nominal_fire_curve.h"
#include "app/steel/calc/steel_temperature_file.h"
#include "app/steel/calc/zone_result_file.h"
#include "platform/files/run_files.h"

namespace fyrel::steel {

namespace {

// The hot-zone curve's line count is a 16-bit count.
constexpr std::size_t kMostZoneRows = 32767;
constexpr double kKelvinOffset = 273.0;

std::filesystem::path WithExtension(const std::filesystem::path& base, const char* extension)
{
    std::filesystem::path p = base;
    p += extension;
    return p;
}

// A failed step leaves no steel temperatures behind that could pass for results of the current data,
// nor a gas temperature curve that would offer its chart beside no steel.
SteelTemperatureOutcome Failed(const std::filesystem::path& stt, std::string message,
                               const std::filesystem::path& nat = {})
{
    std::error_code ignored;
    std::filesystem::remove(stt, ignored);
    if (!nat.empty())
        std::filesystem::remove(nat, ignored);
    SteelTemperatureOutcome out;
    out.message = std::move(message);
    return out;
}

NominalCurve CurveOf(HeatingOption option)
{
    switch (option) {
    case HeatingOption::AstmE119: return NominalCurve::AstmE119;
    case HeatingOption::Hydrocarbon: return NominalCurve::Hydrocarbon;
    default: return NominalCurve::Iso834;
    }
}

} // namespace

bool IsNominalCurve(HeatingOption option)
{
    return option == HeatingOption::Iso834 || option == HeatingOption::AstmE119 || option == HeatingOption::Hydrocarbon;
}

SteelTemperatureOutcome ComputeSteelTemperatureFiles(const SteelTemperatureJob& job,
                                                     const std::function<void(double)>& progress)
{
    const std::filesystem::path pri = WithExtension(job.basePath, platform::result_file::kZone);
    const std::filesystem::path nat = WithExtension(job.basePath, platform::result_file::kGasTemperature);
    const std::filesystem::path stt = WithExtension(job.basePath, platform::result_file::kSteelTemperature);
    std::vector<GasPoint> curve;
    bool gasFileWritten = false;
    if (job.option == HeatingOption::HotZone) {
        const ZoneResultRead zone = ReadZoneResults(pri);
        if (!zone.ok)
            return Failed(stt, zone.message);
        if (zone.rows.size() > kMostZoneRows)
            return Failed(stt, "The zone results hold more than 32767 rows.");
        for (const ZoneResultRow& row : zone.rows)
            curve.push_back({row.time, row.upper});
    } else {
        std::string failure;
        if (IsNominalCurve(job.option)) {
            failure =
                WriteNominalCurve(nat, CurveOf(job.option), job.heating.endTime, job.initialTemperature - kKelvinOffset)
                    .message;
        } else {
            LocalisedFireInput localised = job.localised;
            localised.maximumOfBoth = job.option == HeatingOption::MaximumOfBoth;
            localised.initialTemperature = job.initialTemperature;
            failure = ComputeLocalisedFire(localised, pri, nat).message;
        }
        // The gas curve of earlier data must not stay beside the project either.
        if (!failure.empty())
            return Failed(stt, failure, nat);
        gasFileWritten = true;
        // The heating reads the curve as the file holds it.
        GasTemperatureRead gas = ReadGasTemperatureFile(nat);
        if (!gas.ok)
            return Failed(stt, gas.message, nat);
        // Just written whole: a row that does not read back is no curve to heat the member with.
        if (!gas.damage.empty())
            return Failed(stt, gas.damage + ".", nat);
        curve = std::move(gas.points);
    }

    const SteelHeatingResult heated = HeatSteel(job.heating, std::move(curve), progress);
    if (!heated.ok)
        return Failed(stt, heated.message, gasFileWritten ? nat : std::filesystem::path());
    const bool protectedSection = std::holds_alternative<ProtectedSection>(job.heating.section);
    const std::string error = WriteSteelTemperatureFile(stt, protectedSection, heated.rows);
    if (!error.empty())
        return Failed(stt, error, gasFileWritten ? nat : std::filesystem::path());
    SteelTemperatureOutcome out;
    out.ok = true;
    out.notice = heated.notice;
    out.gasFileWritten = gasFileWritten;
    return out;
}

} // namespace fyrel::steel
