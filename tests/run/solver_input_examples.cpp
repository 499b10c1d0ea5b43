#include "solver_input_examples.h"

#include "app/document/locale_numbers.h"
#include "app/document/new_analysis.h"
#include "platform/files/cp1252.h"

namespace fyrel::run::test {

using document::LayerCells;
using document::OpeningCells;
using document::ProjectData;
using document::StoreCell;

namespace {

constexpr std::size_t kWall1 = 0;
constexpr std::size_t kWall2 = 1;
constexpr std::size_t kWall3 = 2;
constexpr std::size_t kWall4 = 3;
constexpr std::size_t kCeiling = 4;
constexpr std::size_t kFloor = 5;

StoreCell T(const char* number)
{
    return StoreCell::Text(Typed(number));
}

void AllWalls(ProjectData& p, const LayerCells& layer)
{
    for (std::size_t wall : {kWall1, kWall2, kWall3, kWall4}) {
        p.stores.WallLayers[wall][0] = layer;
    }
}

// A design fire of the occupancy list: its growth rate word and locked values.
void DesignFire(ProjectData& p, const char* growth, const char* rhrf, const char* fireLoad, const char* area)
{
    document::FirePage& f = p.fire;
    f.optFireCurve = 0;
    f.msgFireCurve1 = {QStringLiteral("Office"), QString::fromUtf8(growth), Typed(rhrf), Typed(fireLoad), Typed("1")};
    f.txtFireArea = Typed(area);
    f.txtFRArea = Typed(area);
    // Safe access routes, fire fighting devices and a smoke exhaust system: their factors are 1.
    f.chkActive = {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1};
}

// The flat office as a single-pitch roofed room of 4 m x 5 m with a light roof build-up and a fire
// whose load runs out while it grows (no steady state).
ProjectData SinglePitch()
{
    ProjectData p = FlatOffice();
    p.ProjectName = QStringLiteral("single pitch");
    p.compartment.optFlat = 1;
    p.compartment.txtRectCompartment = {Typed("3"), Typed("4"), Typed("5"), Typed("1.5")};
    p.stores.WallLayers[kCeiling][0] = TypedLayer("Plasterboard", "1.25", "900", "0.25", "1000", "0.9", "0.9");
    p.stores.WallLayers[kCeiling][1] = ListedLayer("Mineral wool", 10, 100, 0.04, 840, 0.9, 0.9);
    DesignFire(p, "Slow", "500", "50", "20");
    p.strategy.txtStrategy = {Typed("550"), Typed("350.5"), Typed("0.15"), Typed("0.3")};
    return p;
}

// A double-pitch hall of 6 m x 10 m: brick walls plastered inside with the middle layer left empty,
// a floor of four thin layers, a fast fire.
ProjectData DoublePitch()
{
    ProjectData p = FlatOffice();
    p.ProjectName = QStringLiteral("double_pitch");
    p.compartment.optFlat = 2;
    p.compartment.txtRectCompartment = {Typed("2.8"), Typed("6"), Typed("10"), Typed("2")};
    AllWalls(p, TypedLayer("Plaster", "1.5", "1200", "0.5", "1000", "0.9", "0.85"));
    for (std::size_t wall : {kWall1, kWall2, kWall3, kWall4}) {
        p.stores.WallLayers[wall][2] = ListedLayer("Brick", 12, 1800, 0.8, 840, 0.85, 0.85);
    }
    p.stores.WallLayers[kFloor][0] = TypedLayer("Screed", "2", "2000", "1.4", "1000", "0.9", "0.9");
    p.stores.WallLayers[kFloor][1] = TypedLayer("Insulation board", "2", "30", "0.035", "1400", "0.9", "0.9");
    p.stores.WallLayers[kFloor][2] = ListedLayer("Concrete", 2, 2300, 1.6, 900, 0.8, 0.8);
    // Concrete again, but with another unit mass: a material line of its own.
    p.stores.WallLayers[kFloor][3] = ListedLayer("Concrete", 2, 2400, 1.6, 900, 0.8, 0.8);
    // A wide opening in a long wall, up to its eaves 0.8 m above the floor.
    p.stores.WallOpenings[kWall2][0] = Opening(0.0F, 0.8F, 3.0F, 0, 1);
    DesignFire(p, "Fast", "250", "420", "60");
    return p;
}

// A compartment of any shape with three walls. The roof options still show a double pitch, so the
// roof rise goes on both count lines, which the engine does not read for this form.
ProjectData ThreeWalls()
{
    ProjectData p = FlatOffice();
    p.ProjectName = QStringLiteral("three walls");
    p.compartment.optCompartment = 1;
    p.compartment.optFlat = 2;
    p.compartment.txtRectCompartment[3] = Typed("1.2");
    p.compartment.txtAnyCompartment = {Typed("40"), QStringLiteral("3"), Typed("3.5")};
    p.compartment.updAnyCompartment = 3;
    p.stores.WallLengths = {12.0F, 9.5F, 7.25F, 99.0F, 0.0F, 0.0F};
    p.stores.WallLayers[kWall2][0] = ListedLayer("Brick", 24, 1800, 0.8, 840, 0.85, 0.85);
    // Wall 4 is not part of a three-walled compartment: neither its layers nor its opening count.
    p.stores.WallLayers[kWall4][0] = ListedLayer("Glass", 1, 2500, 1, 840, 0.9, 0.9);
    p.stores.WallOpenings[kWall4][0] = Opening(0.5F, 2.0F, 1.0F, 0, 1);
    p.stores.WallOpenings[kWall3][0] = Opening(0.9F, 2.1F, 2.4F, 4, 0);
    DesignFire(p, "Medium", "250", "511", "40");
    p.fire.txtFireElevation = Typed("0.5");
    p.fire.txtFuelHeight = Typed("1.25");
    return p;
}

// A user fire of twelve points, as typed (texts) and as loaded from a file (numbers), one zone.
ProjectData UserFire()
{
    ProjectData p = FlatOffice();
    p.ProjectName = QStringLiteral("user_fire");
    document::FirePage& f = p.fire;
    f.optFireCurve = 1;
    f.optUser = 1;
    f.chkUser = 1;
    f.cboCombustion = 0;
    const double points[12][4] = {{0, 0, 0, 0},
                                  {60, 0.05, 0.00357, 0.5},
                                  {120, 0.2, 0.01429, 2},
                                  {180, 0.45, 0.03214, 4.5},
                                  {240, 0.8, 0.05714, 8},
                                  {300, 1.25, 0.08929, 12.5},
                                  {600, 1.25, 0.08929, 12.5},
                                  {900, 1.25, 0.08929, 12.5},
                                  {1200, 1, 0.07143, 12.5},
                                  {1500, 0.5, 0.03571, 12.5},
                                  {1800, 0.1, 0.00714, 12.5},
                                  {2100, 0, 0, 12.5}};
    for (std::size_t j = 0; j < 12; ++j) {
        for (std::size_t c = 0; c < 4; ++c) {
            f.UserFireData[j][c] = StoreCell::Double(points[j][c]);
        }
    }
    // Rows 4 and 5 typed on the page: texts in the user's locale.
    f.UserFireData[3] = {T("180"), T("0.45"), T("0.03214"), T("4.5")};
    f.UserFireData[4] = {T("240"), T("0.8"), T("0.05714"), T("8")};
    f.UserFirePoints = 12;
    // Past the points in use: not written.
    f.UserFireData[12] = {StoreCell::Double(2400), StoreCell::Double(9), StoreCell::Double(9), StoreCell::Double(9)};
    p.strategy.optStrategy = 3;
    p.parameters.cboParameters = 3;
    return p;
}

// Openings with each of the five variations, two smoke extractors, two groups of horizontal
// openings, two zones and the extended results.
ProjectData Openings()
{
    ProjectData p = FlatOffice();
    p.ProjectName = QStringLiteral("openings");
    p.stores.WallOpenings[kWall1][1] = Opening(1.0F, 2.0F, 1.5F, 1, 0);
    p.stores.WallOpenings[kWall2][0] = Opening(0.8F, 2.2F, 2.25F, 2, 1);
    p.stores.WallOpenings[kWall3][0] = Opening(1.2F, 2.4F, 0.6F, 3, 0);
    p.stores.WallOpenings[kWall3][2] = Opening(0.0F, 2.0F, 1.0F, 4, 1);
    document::CompartmentPage& c = p.compartment;
    c.updExtractors = 2;
    c.msgVentilation[0] = {Typed("2.8"), Typed("0.4"), Typed("1.2"), QStringLiteral("out")};
    c.msgVentilation[1] = {Typed("0.3"), Typed("0.315"), Typed("0.8"), QStringLiteral("in")};
    // Greyed row past the extractors in use: not written.
    c.msgVentilation[2] = {Typed("9"), Typed("9"), Typed("9"), QStringLiteral("in")};
    p.stores.HorzGroupCount = 2;
    p.stores.HorzOpenings[0] = {T("1"), T("2"), StoreCell::Integer(0)};
    p.stores.HorzOpenings[1] = {T("0.8"), StoreCell::Double(3), StoreCell::Double(1)};
    p.stores.HorzOpenings[2] = {T("5"), T("5"), StoreCell::Integer(4)};
    p.strategy.optStrategy = 2;
    p.parameters.chkParameters = 1;
    p.parameters.txtParameters[document::parameter::kOpeningTemperature] = Typed("450");
    p.parameters.msgBernoulli[2] = {{{Typed("0"), Typed("25")}, {Typed("900"), Typed("100")}, {QString(), QString()}}};
    return p;
}

} // namespace

QString Typed(const char* number)
{
    QString text = QString::fromUtf8(number);
    return text.replace(QLatin1Char('.'), document::GetDecimalSeparator());
}

SolverInputContext Context()
{
    SolverInputContext context;
    context.DeltaFactors = kDeltaFactors;
    context.today = QDate(2024, 3, 9);
    return context;
}

LayerCells ListedLayer(const char* material, double thickness, double unitMass, double conductivity,
                       double specificHeat, double hot, double cold)
{
    return {StoreCell::Text(QString::fromUtf8(material)),
            StoreCell::Double(thickness),
            StoreCell::Double(unitMass),
            StoreCell::Double(conductivity),
            StoreCell::Double(specificHeat),
            StoreCell::Double(hot),
            StoreCell::Double(cold)};
}

LayerCells TypedLayer(const char* material, const char* thickness, const char* unitMass, const char* conductivity,
                      const char* specificHeat, const char* hot, const char* cold)
{
    return {StoreCell::Text(QString::fromUtf8(material)),
            T(thickness),
            T(unitMass),
            T(conductivity),
            T(specificHeat),
            T(hot),
            T(cold)};
}

OpeningCells Opening(float sill, float soffit, float width, std::int16_t variation, std::int16_t adiabatic)
{
    return {StoreCell::Single(sill), StoreCell::Single(soffit), StoreCell::Single(width), StoreCell::Integer(variation),
            StoreCell::Integer(adiabatic)};
}

ProjectData FlatOffice()
{
    ProjectData p;
    p.ProjectName = QStringLiteral("flat");
    document::CompartmentPage& c = p.compartment;
    c.optCompartment = 0;
    c.optFlat = 0;
    c.txtRectCompartment = {Typed("3"), Typed("5"), Typed("6"), QString()};

    AllWalls(p, ListedLayer("Concrete", 20, 2300, 1.6, 900, 0.8, 0.8));
    p.stores.WallLayers[kCeiling][0] = ListedLayer("Concrete", 20, 2300, 1.6, 900, 0.8, 0.8);
    // The same material typed by hand: the same texts, so the same material line.
    p.stores.WallLayers[kFloor][0] = TypedLayer("Concrete", "25", "2300", "1.6", "900", "0.8", "0.8");
    p.stores.WallOpenings[kWall1][0] = Opening(0.0F, 2.1F, 0.9F, 0, 1);

    DesignFire(p, "Medium", "250", "511", "30");
    p.fire.txtFireElevation = Typed("0");
    p.fire.txtFuelHeight = Typed("0.5");
    p.fire.cboCombustion = 2;

    p.strategy.optStrategy = 1;
    p.strategy.txtStrategy = {Typed("500"), Typed("300"), Typed("0.2"), Typed("0.25")};
    // The program's default parameters, and the stoichiometric coefficient the fire page sets.
    document::RestoreParameters(p, 3);
    p.parameters.txtParameters[document::parameter::kStoichiometric] = Typed("1.27");
    return p;
}

const std::vector<GoldenDocument>& GoldenDocuments()
{
    // Echo lines in the run log's own layout, in code page 1252.
    static const std::vector<GoldenDocument> documents = {
        {"flat.dat",
         FlatOffice,
         {"Area of the floor of the compartment  [m2]      30.00",
          "Combustion Heat of fuel             [J/kg]  14000000.",
          "Number of elements in the floor        []          7",
          "Number of materials for partitions      []         1",
          "    0.5357      822.     1864.     2992.       30.   250000."}},
        {"single_pitch.dat",
         SinglePitch,
         {"Type of the ceiling                    []          2",
          "Number of elements in the ceiling      []          6",
          "Number of materials for partitions      []         3",
          "Conductivity                     [W/(mK)]       0.04",
          "    0.1512      873.      873.     1122.       20.   500000."}},
        {"double_pitch.dat",
         DoublePitch,
         {"Type of the ceiling                    []          1",
          "Number of elements in the floor        []          4",
          "Length of the wall n" FYREL_CP1252_DEGREE "    2           [m2]      10.00",
          "Number of materials for partitions      []         6",
          "Density                           [kg/m3]    2400.00"}},
        {"three_walls.dat",
         ThreeWalls,
         {"Area of the floor of the compartment  [m2]      40.00",
          "Type of the ceiling                    []          0",
          "Length of the wall n" FYREL_CP1252_DEGREE "    3           [m2]       7.25",
          "Number of openings                     []          2",
          "Number of materials for partitions      []         2"}},
        {"user_fire.dat",
         UserFire,
         {"The number of points is   12", "      180.   450000.    0.0321    4.5000",
          "     2100.        0.    0.0000   12.5000"}},
        {"openings.dat",
         Openings,
         {"Number of openings                     []          5", "The number of forced vent is    2",
          "volume extracted per second:       [m" FYREL_CP1252_SUPERSCRIPT_THREE "/s]       1.20",
          "volume introduced per second:      [m" FYREL_CP1252_SUPERSCRIPT_THREE "/s]       0.80",
          "Nb of Horizontal vent in the group                 3",
          "Area of the vents :                   [m]       0.79"}},
    };
    return documents;
}

} // namespace fyrel::run::test
