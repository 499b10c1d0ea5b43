#include "app/steel/calc/steel_heating.h"

#include <cmath>
#include <optional>

#include "platform/files/general_text.h"

namespace fyrel::steel {

namespace {

// The step count is a 16-bit count, as the files and their readers have always assumed.
constexpr double kMostSteps = 32767.0;
// Radiation needs absolute temperatures: kelvin = degC + 273.15 here.
constexpr double kKelvinOffset = 273.15;

// Gas temperature at `t`: linear in the first interval that holds t; at the last point's time that
// point's temperature; otherwise (before the first point) the current value stays.
std::optional<double> GasAt(const std::vector<GasPoint>& curve, double t)
{
    for (std::size_t j = 0; j + 1 < curve.size(); ++j) {
        const GasPoint& a = curve[j];
        const GasPoint& b = curve[j + 1];
        if (a.time <= t && t < b.time) {
            return a.temperature + (b.temperature - a.temperature) * (t - a.time) / (b.time - a.time);
        }
    }
    if (t == curve.back().time)
        return curve.back().temperature;
    return std::nullopt;
}

double UnprotectedIncrement(const UnprotectedSection& s, const SteelHeatingInput& in, double gas, double steel,
                            double ca)
{
    const double tg = gas + kKelvinOffset;
    const double ts = steel + kKelvinOffset;
    const double radiation = s.emissivity * kStefanBoltzmann * (tg * tg * tg * tg - ts * ts * ts * ts);
    const double netFlux = s.convection * (gas - steel) + radiation;
    return in.sectionFactor * netFlux * in.timeStep / (ca * in.density);
}

double ProtectedIncrement(const ProtectedSection& s, const SteelHeatingInput& in, double gas, double gasRise,
                          double steel, double ca)
{
    const ProtectionRow p = InterpolateProtection(s.table, steel);
    const double phi = p.specificHeat * p.unitMass * s.thickness * in.sectionFactor / (ca * in.density);
    const double rise = p.conductivity * in.sectionFactor / (s.thickness * ca * in.density) * (gas - steel)
                            / (1.0 + phi / 3.0) * in.timeStep
                        - (std::exp(phi / 10.0) - 1.0) * gasRise;
    // The steel never cools while the gas heats.
    return gasRise > 0.0 && rise < 0.0 ? 0.0 : rise;
}

// Rows at every multiple of the print step: taken from the step that falls on it, or linear between
// the two steps around it when the print step is no multiple of the time step.
class RowPrinter {
public:
    RowPrinter(double printStep, std::vector<SteelRow>& rows) : printStep_(printStep), rows_(rows) {}

    void Step(const SteelRow& now)
    {
        for (double p = Next(); p <= now.time; p = Next()) {
            if (p == now.time) {
                rows_.push_back(now);
            } else if (havePrevious_ && p > previous_.time) {
                const double f = (p - previous_.time) / (now.time - previous_.time);
                rows_.push_back({p, previous_.gas + f * (now.gas - previous_.gas),
                                 previous_.steel + f * (now.steel - previous_.steel)});
            }
            ++printed_;
        }
        previous_ = now;
        havePrevious_ = true;
    }

private:
    double Next() const { return printed_ * printStep_; }

    double printStep_;
    std::vector<SteelRow>& rows_;
    // A plain pair rather than std::optional: GCC 12 warns falsely about its members at -O2.
    SteelRow previous_;
    bool havePrevious_ = false;
    double printed_ = 0;
};

SteelHeatingResult Failed(std::string message)
{
    SteelHeatingResult r;
    r.message = std::move(message);
    return r;
}

} // namespace

int HeatingProgressPercent(double t, double endOfCalculation)
{
    if (!(endOfCalculation > 0.0))
        return 0;
    return static_cast<int>(std::nearbyint(t * 100.0 / endOfCalculation));
}

SteelHeatingResult HeatSteel(const SteelHeatingInput& in, std::vector<GasPoint> curve,
                             const std::function<void(double)>& progress)
{
    if (curve.empty())
        return Failed("The gas temperature curve holds no point.");
    if (!(in.timeStep > 0.0) || !(in.printStep > 0.0)) {
        return Failed("The time step and the printing time step must be greater than 0.");
    }
    const auto* protection = std::get_if<ProtectedSection>(&in.section);
    if (protection != nullptr && (protection->table.empty() || !(protection->thickness > 0.0))) {
        return Failed("The protection needs a thickness greater than 0 and at least one row of properties.");
    }
    double endTime = in.endTime;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (curve[i].time == 0.0) {
            curve.resize(i);
            endTime = curve.back().time;
            break;
        }
    }
    SteelHeatingResult result;
    const double lastTime = curve.back().time;
    // Times show as the single-precision seconds of the program's own time texts.
    if (endTime > lastTime) {
        result.notice = "The gas temperature ends at " + platform::GeneralText(static_cast<float>(lastTime))
                        + " s: the steel is heated up to that time only.";
        endTime = lastTime;
    }
    const double steps = std::nearbyint(endTime / in.timeStep + 1.0);
    if (steps > kMostSteps) {
        return Failed("The steel heating takes more than 32767 time steps of "
                      + platform::GeneralText(static_cast<float>(in.timeStep)) + " s: shorten the end of calculation.");
    }

    RowPrinter printer(in.printStep, result.rows);
    double t = curve.front().time;
    double gas = curve.front().temperature;
    double steel = gas;
    double previousGas = 0.0; // the protected increment takes the gas rise of the step
    for (int step = 0; step < static_cast<int>(steps) && t <= lastTime; ++step) {
        // The protected method keeps the first point's temperature in its first step.
        if (protection == nullptr || step > 0) {
            if (const auto next = GasAt(curve, t)) {
                previousGas = gas;
                gas = *next;
            }
        }
        const double ca = SteelSpecificHeat(steel);
        if (ca == 0.0) {
            // Outside the range of the specific heat the steel temperature stays and no row is written.
            if (protection != nullptr)
                break;
            if (progress)
                progress(t);
            t += in.timeStep;
            continue;
        }
        if (protection != nullptr) {
            steel += ProtectedIncrement(*protection, in, gas, gas - previousGas, steel, ca);
        } else {
            steel += UnprotectedIncrement(std::get<UnprotectedSection>(in.section), in, gas, steel, ca);
        }
        if (!std::isfinite(steel)) {
            return Failed("The steel temperature overflows at " + platform::GeneralText(static_cast<float>(t)) + " s.");
        }
        printer.Step({t, gas, steel});
        if (progress)
            progress(t);
        t += in.timeStep;
    }
    result.ok = true;
    return result;
}

} // namespace fyrel::steel
