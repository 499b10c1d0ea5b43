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

// Density of the gas, kg/m^3, from the absolute pressure (Pa) and the temperature (K).
constexpr double GasDensity(double pressure, double temperature)
{
    return pressure / kGasConstant / temperature;
}

} // namespace fyrel::engine
