#pragma once

// Properties of the compartment gas and the physical constants that every gas, vent, plume,
// radiation and conduction routine of the zone model shares. All temperatures are absolute (K).

namespace fyrel::engine {

// Specific gas constant of the air-like gas, J/(kg K).
inline constexpr double kGasConstant = 287.04;

// Specific heat at constant pressure, linear in temperature: cp(T) = a + b T, J/(kg K).
inline constexpr double kSpecificHeatAt0K = 952.04; // J/(kg K)
inline constexpr double kSpecificHeatSlope = 0.187; // J/(kg K^2)

// Mass fraction of oxygen in fresh air, kg O2 per kg of air.
inline constexpr double kOxygenMassFraction = 0.23;

// Acceleration of gravity, m/s^2: one value for every column of gas, so that still air weighs the
// same on both sides of any vent.
inline constexpr double kGravity = 9.81;

// Stefan-Boltzmann constant, W/(m^2 K^4).
inline constexpr double kStefanBoltzmann = 5.67e-8;

// cp(T), J/(kg K), T in K.
constexpr double SpecificHeat(double temperature)
{
    return kSpecificHeatAt0K + kSpecificHeatSlope * temperature;
}

// The T^2 coefficient s of the gas's specific enthalpy h(T) = (a + s T) T, J/(kg K^2), which every
// flow carries and every layer holds per kilogram. The model takes s = b, h = cp(T) T, whose slope
// a + 2 b T lies above cp (by 5 % at 20 degC, 17 % at 800 degC). Only a study of that choice sets
// another s (b / 2 makes h the integral of cp from 0 K), through EnthalpySlopeSetting.
inline double enthalpySlope = kSpecificHeatSlope;

// h(T) / T = a + s T, J/(kg K), T in K.
inline double EnthalpyPerKelvin(double temperature)
{
    return kSpecificHeatAt0K + enthalpySlope * temperature;
}

// h(T), J/kg, T in K.
inline double SpecificEnthalpy(double temperature)
{
    return EnthalpyPerKelvin(temperature) * temperature;
}

// Sets s for the runs of this process while it lives, then restores it; one run at a time.
class EnthalpySlopeSetting {
public:
    explicit EnthalpySlopeSetting(double slope) : previous_(enthalpySlope) { enthalpySlope = slope; }
    ~EnthalpySlopeSetting() { enthalpySlope = previous_; }
    EnthalpySlopeSetting(const EnthalpySlopeSetting&) = delete;
    EnthalpySlopeSetting& operator=(const EnthalpySlopeSetting&) = delete;

private:
    double previous_;
};

// Density of the gas, kg/m^3, from the absolute pressure (Pa) and the temperature (K).
constexpr double GasDensity(double pressure, double temperature)
{
    return pressure / kGasConstant / temperature;
}

} // namespace fyrel::engine
