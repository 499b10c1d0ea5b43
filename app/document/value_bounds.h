#pragma once

#include "platform/files/run_files.h"

#include <QString>

#include <limits>

// The values a number field may take, and the check of a typed text against them (read by the one
// grammar of a typed number, IsValidNumber). The pages
// grey their OK with it, the solver-input writer refuses its file with it and the steel check
// refuses its run with it, so that a value the model cannot compute with, or that a file or the
// run log cannot print, is stopped where it is typed and again wherever a project file brings it.

namespace fyrel::document {

// The bounds are compared with the value as the field holds it (its own unit); a message says
// what the value must be in the words built from them (RangeWords).
using ValueRange = platform::Bounds;

namespace range {
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

inline constexpr ValueRange kAny{};
inline constexpr ValueRange kPositive{0.0, false, kInfinity, true};
inline constexpr ValueRange kNonNegative{0.0, true, kInfinity, true};
inline constexpr ValueRange kFraction{0.0, true, 1.0, true};
// A factor that scales a quantity down but must keep some of it (combustion efficiency, the
// contraction coefficient of an opening).
inline constexpr ValueRange kPartialFactor{0.0, false, 1.0, true};
inline constexpr ValueRange kPercentage{0.0, true, 100.0, true};
// A temperature in °C: above absolute zero as the engine takes it (K - 273).
inline constexpr ValueRange kCelsius{-273.0, false, kInfinity, true, "\u00b0C"};

// The model's sound bounds. Each upper bound keeps the value printable in the solver input and
// in the run log's echo of it (fixed fields of ten characters with two decimals in metres,
// seconds and kilograms).

// A length in metres: a compartment dimension, a wall length, an opening's width or a diameter.
inline constexpr ValueRange kLength{0.0, false, 1000.0, true, "m"};
// A height above the floor in metres: a sill, an elevation, a fuel height.
inline constexpr ValueRange kElevation{0.0, true, 1000.0, true, "m"};
// An area in square metres: the floor, the fire, up to a square hall of some 316 m.
inline constexpr ValueRange kArea{0.0, false, 100000.0, true, "m\u00b2"};
// The area of a fire, up to what the run log's echo of a fire point prints (four decimals in ten
// characters): at one moment none at all, at its largest (the Max Fire Area that the derived
// areas of a user fire are shares of) some.
inline constexpr double kLargestFireArea = 99999.0;
inline constexpr ValueRange kFireArea{0.0, true, kLargestFireArea, true, "m\u00b2"};
inline constexpr ValueRange kMaxFireArea{0.0, false, kLargestFireArea, true, "m\u00b2"};
// The heat release of a fire point in MW, which the run log echoes in W in ten characters.
inline constexpr ValueRange kFireRelease{0.0, true, 999.0, true, "MW"};
// The rate of heat release density of a design fire, in kW/m².
inline constexpr ValueRange kReleaseDensity{0.0, false, 1000.0, true, "kW/m\u00b2"};
// A layer thickness in centimetres.
inline constexpr ValueRange kThickness{0.0, false, 1000.0, true, "cm"};
// The thickness of a steel member's protection in millimetres.
inline constexpr ValueRange kProtectionThickness{0.0, false, 1000.0, true, "mm"};
// A physical property the run log echoes with two decimals in ten characters: a unit mass,
// conductivity or specific heat, a convection coefficient.
inline constexpr ValueRange kProperty{0.0, false, 1000000.0, true};
// The air a compartment starts with: its temperature in K and its pressure in Pa, in the ranges
// of air on the ground, from which the zone model integrates (a start at 1e-40 K, 0.01 K or 1e6 K,
// or at 1e-40 Pa, breaks its integrator).
inline constexpr ValueRange kInitialTemperature = platform::solver_input_limit::kInitialTemperature;
inline constexpr ValueRange kInitialPressure = platform::solver_input_limit::kInitialPressure;
// The net heat of combustion of the fuel in MJ/kg (the run log prints it in J/kg, ten digits).
inline constexpr ValueRange kHeatOfCombustion{0.0, false, 1000.0, true, "MJ/kg"};
// A time span in seconds: the end of the calculation and its steps.
inline constexpr ValueRange kDuration{0.0, false, 1000000.0, true, "s"};
// A moment in seconds from the start: a point of a fire or of an opening law.
inline constexpr ValueRange kMoment{0.0, true, 1000000.0, true, "s"};
// A rate: heat release in MW or kW/m², pyrolysis in kg/s, a flow in m³/s.
inline constexpr ValueRange kRate{0.0, true, 1000.0, true};

// The steel check's divisors (EN 1993-1-2: kappa1 from 0.7 to 1.0, kappa2 from 0.85 to 1.0; the
// partial factor in fire is 1.0 where no annex raises it).
inline constexpr ValueRange kKappa1{0.7, true, 1.0, true};
inline constexpr ValueRange kKappa2{0.85, true, 1.0, true};
inline constexpr ValueRange kGammaMfi{1.0, true, 2.0, true};
// The design actions that the check divides by: an axial force in kN, a bending moment in kNm.
inline constexpr ValueRange kAxialForce{0.0, false, 1000000.0, true, "kN"};
inline constexpr ValueRange kBendingMoment{0.0, false, 1000000.0, true, "kNm"};
// The heating of the member: the distance between the fire's axis and the member (m), the
// convection coefficient (W/m²K) and the resultant emissivity.
inline constexpr ValueRange kHeatingRanges[] = {kElevation, kPositive, kFraction};
// A row of a member's protection: the temperature of a table's row (°C), then its unit mass,
// specific heat and thermal conductivity.
inline constexpr ValueRange kProtectionRanges[] = {kPositive, kProperty, kProperty, kProperty};
// The numeric properties of a boundary layer, from layer::kThickness on: thickness (cm), unit mass,
// conductivity, specific heat, and the emissivities of the hot and the cold surface.
inline constexpr ValueRange kLayerRanges[] = {kThickness, kProperty, kProperty, kProperty, kFraction, kFraction};
// A buckling length in centimetres.
inline constexpr ValueRange kBucklingLength{0.0, false, 100000.0, true, "cm"};

// A field as a page names it, with the values it takes: the page's check and the solver-input
// writer's both read these, so that the two name and bound it alike.
struct NamedRange {
    const char* caption;
    ValueRange values;
};
// The columns of a user fire point: time (s), rate of heat release (MW), pyrolysis rate (kg/s),
// fire area (m²).
inline constexpr NamedRange kUserFireColumns[] = {
    {"Time", kMoment}, {"RHR", kFireRelease}, {"mf", kRate}, {"Fire Area", kFireArea}};
// The columns of a smoke extractor: its height, diameter and volume flow.
inline constexpr NamedRange kExtractorColumns[] = {{"Height", kElevation}, {"Diameter", kLength}, {"Volume", kRate}};
// The strategy page's criteria, txtStrategy(0) to (3): the upper layer and ignition temperatures in
// °C, then the interface and fire-area shares (a share beyond 1 would switch the run to one zone at
// its first step).
inline constexpr NamedRange kStrategyCriteria[] = {{"Upper Layer Temperature", kCelsius},
                                                   {"Combustible Ignition Temperature", kCelsius},
                                                   {"Interface Height (x Compartment Height)", kFraction},
                                                   {"Fire Area (x Floor Area)", kFraction}};

// The boxes txtParameters(0) to (13), by their index; (9), (10) and (13) sit on the fire page.
inline constexpr NamedRange kParameterFields[] = {{"Initial Temperature", kInitialTemperature},
                                                  {"Initial Pressure", kInitialPressure},
                                                  {"Radiation Through Closed Openings", kPartialFactor},
                                                  {"Temperature Dependent", kCelsius},
                                                  {"Convection Coefficient at the Hot Surface", kProperty},
                                                  {"Convection Coefficient at the Cold Surface", kProperty},
                                                  {"End of Calculation", kDuration},
                                                  {"Time Step for Printing Results", kDuration},
                                                  {"Maximum Time Step for Calculation", kDuration},
                                                  {"Combustion Heat of Fuel", kHeatOfCombustion},
                                                  {"Combustion Efficiency Factor", kPartialFactor},
                                                  {"Bernoulli Coefficient", kPartialFactor},
                                                  {"\u03b3M,fi", kGammaMfi},
                                                  {"Stoichiometric Coefficient", kPositive}};

// A print margin in centimetres: left and right together stay well within the narrowest sheet.
inline constexpr ValueRange kMargin{0.0, true, 10.0, true, "cm"};
} // namespace range

// Whether a value lies in the range; a NaN lies in none.
bool InRange(double value, const ValueRange& range);
// The same for a value read in single precision, against the bounds in single precision: the
// typed "0.7" must pass a lower bound of 0.7.
bool InRange(float value, const ValueRange& range);

// Why a text typed in the user's locale cannot stand in the field, empty when it can: it is empty,
// it is no number (IsValidNumber), it overflows single precision, it is not 0 but single
// precision cannot tell it from 0 ("1e-400", which the engine refuses as it refuses "1e400"), or it
// lies outside the range.
// The reason reads after the field's name: "\"abc\" is not a number".
QString TypedRefusal(const QString& text, const ValueRange& range);

// Why a count (the number of walls, of extractors, of roof-opening groups or of the openings of a
// group) refused by its check is refused: why its text is no number (TypedRefusal), else that it
// is out of the count's range, "5 is out of range: it must be a whole number from 1 to 4". The
// page and the solver-input writer both give it.
QString CountRefusal(const QString& text, const ValueRange& range);

// Whether the typed text stands: a page's check.
bool IsTypedInRange(const QString& text, const ValueRange& range);

// What a value of the range must be: "from 0 to 1000 m", "a whole number from 1 to 4".
QString RangeWords(const ValueRange& range);

// The reason for a value outside the range: "1e+09 is out of range: it must be ...".
QString OutOfRange(const QString& shown, const ValueRange& range);

// A page's check of its inputs, which keeps the first reason they do not hold in the words of the
// solver input's refusals: "Height: \"3-\" is not a number.". The page greys its OK and shows it.
class FieldCheck {
public:
    // Whether the typed text stands in the range (TypedRefusal); keeps its refusal otherwise.
    bool Typed(const QString& field, const QString& text, const ValueRange& range);
    // Whether the condition holds; keeps "<field>: <reason>." otherwise.
    bool Holds(bool condition, const QString& field, const QString& reason);
    // Whether another check holds; keeps its refusal otherwise, its field named within `where`
    // ("Layers page, Wall 1, " before "Opening 1, Width: ...").
    bool Holds(const FieldCheck& other, const QString& where);

    bool Ok() const { return refusal_.isEmpty(); }
    // The first refusal, empty while every input holds.
    const QString& Refusal() const { return refusal_; }

private:
    QString refusal_;
};

} // namespace fyrel::document
