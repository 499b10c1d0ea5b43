#include "engine/input_echo.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/files/cp1252.h"
#include "platform/files/fixed_format.h"

namespace fyrel::engine {

namespace {

using platform::FormatFixed;
using platform::FormatInteger;

std::string Count(const char* label, int value)
{
    return label + FormatInteger(value, 10);
}

// Lengths of walls past nbwall count as 0, as in a table cleared before reading.
double WallLength(const ModelInput& model, std::size_t number)
{
    return number <= model.walls.size() ? model.walls[number - 1].walllength : 0.0;
}

// A quarter of the floor area: below it the fire is a localised one.
constexpr double kUniformFireShare = 0.25;

// The verdict prints an area with two decimals in seven characters, and in the characters it
// needs beyond 9999.99 m2 (a hall of 100 m by 100 m).
std::string VerdictArea(double area)
{
    constexpr std::size_t kVerdictAreaWidth = 7;
    const std::string text = platform::DecimalsText(area, 2);
    return std::string(kVerdictAreaWidth > text.size() ? kVerdictAreaWidth - text.size() : 0, ' ') + text;
}

} // namespace

// A label followed by an F10.2 field, the usual echo line.
std::string InputEcho::Value(const char* label, double value)
{
    return label + Fixed(value, 10, 2, label);
}

std::string InputEcho::Fixed(double value, int width, int decimals, const std::string& what)
{
    std::string text = FormatFixed(value, width, decimals);
    // The field is filled with asterisks when the value needs more characters than it has.
    if (overflow_.empty() && text.find('*') != std::string::npos) {
        // The label's padding collapses to single blanks.
        std::string name;
        for (const char c : what) {
            if (c != ' ' || (!name.empty() && name.back() != ' '))
                name += c;
        }
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        overflow_ = name + " = " + ShortestText(value) + " does not fit the run log's field of " + std::to_string(width)
                    + " characters";
    }
    return text;
}

void InputEcho::Compartment(const ModelInput& model)
{
    log_.WriteLine(Value("Area of the floor of the compartment  [m2] ", model.rAfloor));
    log_.WriteLine(Value("Height of the compartment              [m] ", model.rHeight));
    log_.WriteLine(Value("Initial temperature                    [K] ", model.Tini));
    log_.WriteLine(Value("Initial pressure                      [Pa] ", model.rPinitial));
    log_.WriteLine("Combustion Heat of fuel             [J/kg] "
                   + Fixed(model.rDHc, 10, 0, "Combustion Heat of fuel [J/kg]"));
}

void InputEcho::Times(const ModelInput& model)
{
    log_.WriteLine(Value("Maximum timestep used by the solver    [s] ", model.xtimestep));
    log_.WriteLine(Value("Timestep to print the results          [s] ", model.printstep));
    log_.WriteLine(Value("Time of the end of the calculation     [s] ", model.timemax));
}

void InputEcho::Separator()
{
    log_.WriteLine("********************************************");
}

void InputEcho::Elements(const std::vector<Element>& elements)
{
    for (std::size_t e = 0; e < elements.size(); ++e) {
        log_.WriteLine("Length/material of element n" FYREL_CP1252_DEGREE + FormatInteger(static_cast<int>(e + 1), 3)
                       + ",  [m]/[],"
                       + Fixed(elements[e].rlelem, 10, 2, "Length of element " + std::to_string(e + 1) + " [m]") + "/"
                       + FormatInteger(elements[e].nmat, 3));
    }
}

void InputEcho::Ceiling(const ModelInput& model)
{
    log_.WriteLine("");
    log_.WriteLine(Count("Type of the ceiling                    [] ", static_cast<int>(model.iceiltype)));
    log_.WriteLine(Value("Area of the ceiling                  [m2] ", model.rAfloor));
    log_.WriteLine(Count("Number of elements in the ceiling      [] ", static_cast<int>(model.ceiling.size())));
    Elements(model.ceiling);
}

void InputEcho::Floor(const ModelInput& model)
{
    log_.WriteLine("");
    log_.WriteLine(Value("Area of the floor                    [m2] ", model.rAfloor));
    log_.WriteLine(Count("Number of elements in the floor        [] ", static_cast<int>(model.floor.size())));
    Elements(model.floor);
}

void InputEcho::Wall(int number, const engine::Wall& wall)
{
    log_.WriteLine("");
    log_.WriteLine("Length of the wall n" FYREL_CP1252_DEGREE + FormatInteger(number, 5) + "           [m2] "
                   + Fixed(wall.walllength, 10, 2, "Length of wall " + std::to_string(number) + " [m]"));
    log_.WriteLine(Count("Number of elements in this wall        [] ", static_cast<int>(wall.elements.size())));
    Elements(wall.elements);
}

void InputEcho::RoofChecks(const ModelInput& model)
{
    const double wall1 = WallLength(model, 1);
    const double wall2 = WallLength(model, 2);
    const double wall3 = WallLength(model, 3);
    const double wall4 = WallLength(model, 4);
    // Exact comparisons: the lines point at lengths that were meant to be equal.
    if (wall1 != wall3) {
        log_.WriteLine(" length of wall 1" + FormatFixed(wall1, 10, 2) + " has to be equal to length of wall 3"
                       + FormatFixed(wall3, 10, 2));
    }
    if (wall2 != wall4) {
        log_.WriteLine(" length of wall 2" + FormatFixed(wall2, 10, 2) + " has to be equal to length of wall 4"
                       + FormatFixed(wall4, 10, 2));
    }
    // The roof's plan is wall 1 by wall 2 (and wall 3 by wall 4): its area is the floor area.
    if (wall1 * wall2 != model.rAfloor) {
        log_.WriteLine(" length of wall 1 multiplied by length of wall 2" + FormatFixed(wall1 * wall2, 10, 2)
                       + " has to be equal to floor area" + FormatFixed(model.rAfloor, 10, 2));
    }
    if (wall3 * wall4 != model.rAfloor) {
        log_.WriteLine(" length of wall 3 multiplied by length of wall 4" + FormatFixed(wall3 * wall4, 10, 2)
                       + " has to be equal to floor area" + FormatFixed(model.rAfloor, 10, 2));
    }
}

void InputEcho::Materials(const ModelInput& model)
{
    Separator();
    log_.WriteLine(Count("Number of materials for partitions      []", static_cast<int>(model.materials.size())));
    for (std::size_t m = 0; m < model.materials.size(); ++m) {
        const Material& material = model.materials[m];
        log_.WriteLine("Material N" FYREL_CP1252_DEGREE + FormatInteger(static_cast<int>(m + 1), 5));
        log_.WriteLine(Value("Density                           [kg/m3] ", material.rho));
        log_.WriteLine(Value("Conductivity                     [W/(mK)] ", material.rk));
        log_.WriteLine(Value("Specific heat                   [J/(kgK)] ", material.rc));
        log_.WriteLine(Value("Relative emisivity, inside surface     [] ", material.repsilint));
        log_.WriteLine(Value("Relative emisivity, outside surface    [] ", material.repsilext));
        log_.WriteLine(Value("Convection coef., inside surf.  [W/(m2K)] ", material.rhint));
        log_.WriteLine(Value("Convection coef., outside surf. [W/(m2K)] ", material.rhext));
    }
}

void InputEcho::Openings(const ModelInput& model)
{
    Separator();
    log_.WriteLine(Count("Number of openings                     [] ", static_cast<int>(model.openings.size())));
    for (std::size_t o = 0; o < model.openings.size(); ++o) {
        const Opening& opening = model.openings[o];
        log_.WriteLine("Opening N" FYREL_CP1252_DEGREE + FormatInteger(static_cast<int>(o + 1), 5));
        log_.WriteLine(Value("Heigth of the sill of the opening     [m] ", opening.rsill));
        log_.WriteLine(Value("Heigth of the soffit of the opening   [m] ", opening.rsoffit));
        log_.WriteLine(Value("Width of the opening                  [m] ", opening.rwidth));
        log_.WriteLine(Value("Contraction coef. (Bernoulli)          [] ", opening.rcvent));
    }
    Separator();
}

void InputEcho::Fire(const engine::Fire& fire)
{
    if (fire.irmf == FireKind::DesignFire) {
        log_.WriteLine("The pyrolisis rate is defined by a t2 curve, a plateau");
        log_.WriteLine("and a linear decrease. The 4 parameters are:");
        log_.WriteLine("rmfmax,tplateau,tendplateau,tendfire,rfireareamax,RHRf");
        const DesignFire& design = fire.design;
        log_.WriteLine(Fixed(design.rmfmax, 10, 4, "rmfmax") + Fixed(design.tplateau, 10, 0, "tplateau")
                       + Fixed(design.tendplate, 10, 0, "tendplate") + Fixed(design.tendfire, 10, 0, "tendfire")
                       + Fixed(fire.rfirearea, 10, 0, "rfirearea") + Fixed(fire.RHRf, 10, 0, "RHRf"));
        return;
    }
    log_.WriteLine("The pyrolisis rate is defined point by point:");
    log_.WriteLine("The number of points is" + FormatInteger(static_cast<int>(fire.points.size()), 5));
    log_.WriteLine("  time[s],RHR[W],pyrolisis rate[kg of wood/s],fire area [m" FYREL_CP1252_SUPERSCRIPT_TWO "]");
    for (const FirePoint& point : fire.points) {
        log_.WriteLine(Fixed(point.time, 10, 0, "time") + Fixed(point.RHR, 10, 0, "RHR")
                       + Fixed(point.rmf, 10, 4, "rmf") + Fixed(point.rfArea, 10, 4, "rfArea"));
    }
}

void InputEcho::ForcedVents(const ModelInput& model)
{
    Separator();
    log_.WriteLine("The number of forced vent is" + FormatInteger(static_cast<int>(model.forcedVents.size()), 5));
    for (std::size_t v = 0; v < model.forcedVents.size(); ++v) {
        const ForcedVent& vent = model.forcedVents[v];
        log_.WriteLine("Forced vent n" FYREL_CP1252_DEGREE "                           "
                       + FormatInteger(static_cast<int>(v + 1), 5));
        log_.WriteLine(Value("Elevation :                           [m] ", vent.zFV));
        log_.WriteLine(Value("Diameter :                            [m] ", vent.DiamFV));
        if (vent.signMFV == -1.0)
            log_.WriteLine(
                Value("volume extracted per second:       [m" FYREL_CP1252_SUPERSCRIPT_THREE "/s] ", vent.VFV));
        else if (vent.signMFV == 1.0)
            log_.WriteLine(
                Value("volume introduced per second:      [m" FYREL_CP1252_SUPERSCRIPT_THREE "/s] ", vent.VFV));
    }
}

void InputEcho::HorizontalVents(const ModelInput& model)
{
    Separator();
    log_.WriteLine(
        Count("The number of horizontal vent group is    ", static_cast<int>(model.horizontalVentGroups.size())));
    for (std::size_t g = 0; g < model.horizontalVentGroups.size(); ++g) {
        const HorizontalVentGroup& group = model.horizontalVentGroups[g];
        log_.WriteLine(
            Count("Horizontal vent group n" FYREL_CP1252_DEGREE "                  ", static_cast<int>(g + 1)));
        log_.WriteLine(Count("Nb of Horizontal vent in the group        ", group.nbHV));
        log_.WriteLine(Value("Area of the vents :                   [m] ", group.rAreaHV));
    }
}

namespace {

template <typename Real>
std::string Shortest(Real value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::string ShortestText(double value)
{
    return Shortest(value);
}

std::string ShortestText(float value)
{
    return Shortest(value);
}

std::string FireSizeVerdict(double rfirearea, double rAfloor)
{
    const bool uniform = rfirearea >= kUniformFireShare * rAfloor;
    return "The maximum fire area (" + VerdictArea(rfirearea)
           + (uniform ? "m" FYREL_CP1252_SUPERSCRIPT_TWO ") is greater than 25% of the floor area ("
                      : "m" FYREL_CP1252_SUPERSCRIPT_TWO ") is lower than 25% of the floor area (")
           + VerdictArea(rAfloor)
           + (uniform ? "m" FYREL_CP1252_SUPERSCRIPT_TWO "). The fire load is uniformly distributed."
                      : "m" FYREL_CP1252_SUPERSCRIPT_TWO "). The fire load is localised.");
}

void InputEcho::Verdict(const ModelInput& model)
{
    Separator();
    // The fire area is echoed nowhere else: the same field as every other area of the log.
    Fixed(model.fire.rfirearea, 10, 2, "rfirearea");
    log_.WriteLine(FireSizeVerdict(model.fire.rfirearea, model.rAfloor));
    Separator();
}

} // namespace fyrel::engine
