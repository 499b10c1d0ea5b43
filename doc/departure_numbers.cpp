#include "doc/departure_numbers.h"

#include <algorithm>

#include "app/steel/calc/critical_temperature.h"
#include "app/steel/calc/reduction_factors.h"
#include "engine/gas_properties.h"

namespace fyrel::doc {
namespace {

constexpr double kCelsius = 273.0;           // the zone model's offset
constexpr float kLowestUtilisation = 0.013F; // the smallest mu0 of (4.22)'s range
constexpr float kUtilisationStep = 0.0001F;
constexpr float kTemperatureStep = 0.1F; // degC
constexpr float kHottest = 1200.0F;      // degC, where the reduction factor reaches 0

// The temperature (degC) at which the yield strength's reduction factor falls to mu0.
float WhereYieldFallsTo(float mu0)
{
    float theta = 20.0F;
    while (theta < kHottest && steel::ReductionYield(theta) > mu0) {
        theta += kTemperatureStep;
    }
    return theta;
}

} // namespace

void MeasureDepartureNumbers(QMap<QString, QString>& marks)
{
    marks.insert(QStringLiteral("n:cp.20"), QString::number(engine::SpecificHeat(20.0 + kCelsius), 'f', 1));
    marks.insert(QStringLiteral("n:cp.800"), QString::number(engine::SpecificHeat(800.0 + kCelsius), 'f', 1));
    // How far the slope of the flows' enthalpy cp(T) T, a + 2 b T, lies above cp, in per cent.
    for (const int celsius : {20, 800}) {
        const double t = celsius + kCelsius;
        const double excess =
            100.0 * (engine::SpecificHeat(t) + engine::kSpecificHeatSlope * t) / engine::SpecificHeat(t) - 100.0;
        marks.insert(QStringLiteral("n:enthalpy.excess%1").arg(celsius), QString::number(excess, 'f', 0));
    }

    marks.insert(QStringLiteral("n:critical.range"),
                 QString::number(steel::CriticalTemperatureFromUtilisation(kLowestUtilisation), 'f', 0));
    constexpr float kExample = 0.01F;
    marks.insert(QStringLiteral("n:critical.example"),
                 QString::number(steel::CriticalTemperatureFromUtilisation(kExample), 'f', 0));
    marks.insert(QStringLiteral("n:critical.exampleyield"), QString::number(WhereYieldFallsTo(kExample), 'f', 0));
    float worst = 0.0F;
    float worstAt = 0.0F;
    for (float mu0 = kUtilisationStep; mu0 < kLowestUtilisation; mu0 += kUtilisationStep) {
        // The program bounds the critical temperature at 1200 degC.
        const float gap = std::min(steel::CriticalTemperatureFromUtilisation(mu0), kHottest) - WhereYieldFallsTo(mu0);
        if (gap > worst) {
            worst = gap;
            worstAt = mu0;
        }
    }
    marks.insert(QStringLiteral("n:critical.worst"), QString::number(worst, 'f', 0));
    marks.insert(QStringLiteral("n:critical.worstat"), QString::number(worstAt, 'f', 4));
}

} // namespace fyrel::doc
