#pragma once

#include "app/document/store_cell.h"
#include "platform/files/run_files.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The open analysis: every value that the project file stores, in the form the pages hold it,
// and the form-level stores behind the pages. Each page loads its controls from here and commits
// them back on OK; the project file, the solver input and the report are written from here.
//
// Members are named after the controls they mirror. Texts are what a text box or grid cell holds,
// as typed in the user's locale ("2,5" where the comma is the decimal separator). A list box is
// its ListIndex (-1: nothing chosen). An option group is the index of the selected button as the
// page numbers it, or -1 when none is selected. Where a control array starts at 1, element [i-1]
// holds control (i).

namespace fyrel::document {

inline constexpr int kBoundaryCount = 6;     // walls 1 to 4, ceiling 5, floor 6
inline constexpr int kLayersPerBoundary = 4; // layer 1 on the inside
inline constexpr int kLayerProperties = 7;
inline constexpr int kOpeningsPerBoundary = 3;
inline constexpr int kOpeningProperties = 5;
inline constexpr int kHorzGroups = platform::solver_input_limit::kRoofOpeningGroups;
inline constexpr int kHorzProperties = 3;
inline constexpr int kExtractors = platform::solver_input_limit::kExtractors;
inline constexpr int kVentilationColumns = 4;
inline constexpr int kActiveMeasures = 11;
inline constexpr int kUserFireRows = 5120;
inline constexpr int kUserFireColumns = 4;
inline constexpr int kBernoulliRows = 3; // tables 1 and 2; table 3 uses its first two rows
inline constexpr int kTimeBernoulliRows = 2;
inline constexpr int kProtectionRows = 32; // grid rows 2 to 33 of the temperature-dependent table
inline constexpr int kProtectionColumns = 4;

// Property indexes of a layer, an opening and a horizontal group (the stores number them from 1;
// here from 0).
namespace layer {
inline constexpr int kMaterial = 0;      // text; empty: layer not in use
inline constexpr int kThickness = 1;     // cm
inline constexpr int kUnitMass = 2;      // kg/m³
inline constexpr int kConductivity = 3;  // W/mK
inline constexpr int kSpecificHeat = 4;  // J/kgK
inline constexpr int kHotEmissivity = 5; // relative emissivity of the hot surface
inline constexpr int kColdEmissivity = 6;
// The grid headings of the properties from kThickness on, which messages name a value by.
inline const QString kHeadings[] = {QStringLiteral("Thickness"),
                                    QStringLiteral("Unit mass"),
                                    QStringLiteral("Conductivity"),
                                    QStringLiteral("Specific Heat"),
                                    QStringLiteral("Rel Emissivity Hot Surface"),
                                    QStringLiteral("Rel Emissivity Cold Surface")};
} // namespace layer
namespace opening {
inline constexpr int kSill = 0;      // m above the floor; empty: no opening
inline constexpr int kSoffit = 1;    // m above the floor
inline constexpr int kWidth = 2;     // m
inline constexpr int kVariation = 3; // 0 Constant, 1 Temp Dependent, 2 Stepwise, 3 Linear, 4 Time Dependent
inline constexpr int kAdiabatic = 4; // 0 yes, 1 no
} // namespace opening
namespace horz {
inline constexpr int kDiameter = 0; // m
inline constexpr int kNumber = 1;
inline constexpr int kVariation = 2;
} // namespace horz
// The boxes txtParameters(0) to (13) by what they hold; (9), (10) and (13) sit in the fire page's
// "Combustion" frame, the others on the parameters page.
namespace parameter {
inline constexpr std::size_t kInitialTemperature = 0; // K
inline constexpr std::size_t kInitialPressure = 1;    // Pa
inline constexpr std::size_t kClosedRadiation = 2;    // radiation through closed openings, 0 to 1
inline constexpr std::size_t kOpeningTemperature = 3; // °C, temperature dependent openings
inline constexpr std::size_t kHotConvection = 4;      // W/m²K
inline constexpr std::size_t kColdConvection = 5;     // W/m²K
inline constexpr std::size_t kEndOfCalculation = 6;   // s
inline constexpr std::size_t kPrintingStep = 7;       // s
inline constexpr std::size_t kMaximumTimeStep = 8;    // s
inline constexpr std::size_t kHeatOfCombustion = 9;   // MJ/kg
inline constexpr std::size_t kEfficiency = 10;        // combustion efficiency factor m
inline constexpr std::size_t kBernoulli = 11;         // Bernoulli coefficient
inline constexpr std::size_t kGammaMfi = 12;          // partial safety factor of steel in fire
inline constexpr std::size_t kStoichiometric = 13;    // stoichiometric coefficient
inline constexpr std::size_t kCount = 14;
} // namespace parameter

using LayerCells = std::array<StoreCell, kLayerProperties>;
using OpeningCells = std::array<StoreCell, kOpeningProperties>;
using HorzCells = std::array<StoreCell, kHorzProperties>;
using UserFireRow = std::array<StoreCell, kUserFireColumns>; // time s, RHR MW, mf kg/s, fire area m²

struct CompartmentPage {
    // optCompartment.
    static constexpr int kRectangularFloor = 0; // "&Rectangular Floor"
    static constexpr int kAnyCompartment = 1;   // "Any Co&mpartment"
    // Positions in txtRectCompartment and txtAnyCompartment.
    static constexpr std::size_t kRectHeight = 0;   // m
    static constexpr std::size_t kRectDepth = 1;    // m, walls 1 and 3
    static constexpr std::size_t kRectLength = 2;   // m, walls 2 and 4
    static constexpr std::size_t kRectCeiling = 3;  // m, ceiling height of a pitched roof
    static constexpr std::size_t kAnyFloorArea = 0; // m²
    static constexpr std::size_t kAnyWalls = 1;     // number of walls
    static constexpr std::size_t kAnyHeight = 2;    // m

    int optCompartment = kRectangularFloor;
    int optFlat = 0; // roof of a rectangular floor: 0 flat, 1 single pitch, 2 double pitch
    std::array<QString, 4> txtRectCompartment;
    std::array<QString, 3> txtAnyCompartment{QString(), QStringLiteral("4"), QString()};
    std::int32_t updAnyCompartment = 4; // number of walls
    std::int32_t updExtractors = 0;     // smoke extractors in use
    // msgVentilation rows 2 to 4 (extractor 1 to 3), columns 1 to 4: height [m], diameter [m],
    // volume flow [m³/s], "in" or "out"; [e][c-1] holds row e + 2, column c.
    std::array<std::array<QString, kVentilationColumns>, kExtractors> msgVentilation;

    bool operator==(const CompartmentPage&) const = default;

    bool Rectangular() const { return optCompartment == kRectangularFloor; }
    // The compartment height [m] as typed, in the form that is chosen.
    const QString& HeightText() const
    {
        return Rectangular() ? txtRectCompartment[kRectHeight] : txtAnyCompartment[kAnyHeight];
    }
};

// The per-boundary stores; boundary b (1 to 6) is element [b-1].
struct BoundaryStores {
    std::array<std::array<LayerCells, kLayersPerBoundary>, kBoundaryCount> WallLayers;
    std::array<std::array<OpeningCells, kOpeningsPerBoundary>, kBoundaryCount> WallOpenings;
    std::array<float, kBoundaryCount> WallLengths{}; // m, walls of a compartment of any shape
    std::array<HorzCells, kHorzGroups> HorzOpenings; // groups of openings in the ceiling
    std::int16_t HorzGroupCount = 0;

    bool operator==(const BoundaryStores&) const = default;
};

struct FirePage {
    int optFireCurve = 0;     // 0 "E&N 1991 - 1 - 2" (design fire), 1 "&User Defined Fire"
    QString txtFireArea;      // m²
    QString txtFireElevation; // m
    QString txtFuelHeight;    // m
    QString txtFRArea;        // fire risk area, m²
    // chkActive(1) to (11): active fire-fighting measures, 0 clear, 1 ticked, 2 greyed.
    std::array<std::int16_t, kActiveMeasures> chkActive{};
    int optWater = -1;     // optWater(1) or (2): one or two independent water supplies
    int cboCombustion = 2; // 0 none, 1 external flaming, 2 extended fire duration
    // msgFireCurve1 row 2, columns 0 to 4: occupancy, fire growth rate, RHRf [kW/m²],
    // fire load qf,k [MJ/m²], δq2.
    std::array<QString, 5> msgFireCurve1;
    // msgFireCurve2 row 0, columns 0 to 4: the fixed label "Description" and the four descriptive
    // choices of the occupancy "User Defined".
    std::array<QString, 5> msgFireCurve2;
    std::int16_t chkUser = 0; // the fire area column of the user fire table is an input
    int optUser = 1;          // which of RHR and pyrolysis rate are inputs; 1 "Only RHR"
    std::int16_t UserFirePoints = 0;
    std::vector<UserFireRow> UserFireData = std::vector<UserFireRow>(kUserFireRows);

    bool operator==(const FirePage&) const = default;
};

struct StrategyPage {
    // optStrategy.
    static constexpr int kCombination = 1; // two zones with the transition to one zone
    static constexpr int kTwoZones = 2;
    static constexpr int kOneZone = 3; // "1 Z&one": no interface between two zones

    int optStrategy = kCombination;
    // txtStrategy(0) to (3): upper-layer temperature [°C], fuel ignition temperature [°C],
    // interface height / compartment height, fire area / floor area.
    std::array<QString, 4> txtStrategy;

    bool operator==(const StrategyPage&) const = default;

    bool OneZone() const { return optStrategy == kOneZone; }
};

struct ParametersPage {
    // txtParameters(0) to (13), by the positions of `parameter`.
    std::array<QString, parameter::kCount> txtParameters;
    int cboParameters = 1;          // air entrainment: 0 Mc Caffrey, 1 Heskestad, 2 Thomas, 3 Zukoski
    std::int16_t chkParameters = 0; // "Extended Results"; not part of the project file
    // msgBernoulli(1) to (3), data rows from grid row 2: [t-1][r][c] holds table t, row r + 2,
    // column c (0 temperature °C or time s, 1 percentage open).
    std::array<std::array<std::array<QString, 2>, kBernoulliRows>, 3> msgBernoulli;

    bool operator==(const ParametersPage&) const = default;
};

struct SteelPage {
    int optSection = 0; // 0 unprotected, 1 protected
    int optSteel = 0;   // 0 profile from the catalogue, 1 user defined
    int cboType = -1;
    int cboProfile = -1;
    int optExposure = 0;   // 0 four sides, 1 three sides
    int optEncasement = 0; // 0 contour, 1 hollow
    // optProtection: the protection material's law.
    static constexpr int kProtectionFromCatalogue = 0;
    static constexpr int kProtectionConstant = 1;
    static constexpr int kProtectionTemperatureDependent = 2; // the msgProtection table

    int optProtection = kProtectionFromCatalogue;
    QString txtThickness; // mm
    QString txtMaterial;
    int cboMaterial = -1;
    // msgProtection data rows from grid row 2: [r][c] holds row r + 2, column c (temperature,
    // unit mass, specific heat, thermal conductivity). Constant values use the first row only.
    std::array<std::array<QString, kProtectionColumns>, kProtectionRows> msgProtection;

    bool operator==(const SteelPage&) const = default;
};

struct HeatingPage {
    // optHeating: how the member is heated; the nominal curves need no zone run.
    static constexpr int kHotZone = 0;
    static constexpr int kLocalisedFire = 1;
    static constexpr int kMaximumOfBoth = 2;
    static constexpr int kIso834 = 3;
    static constexpr int kAstmE119 = 4;
    static constexpr int kHydrocarbon = 5;
    static constexpr int kLastZone = kMaximumOfBoth; // the options up to here heat by the zone run
    static constexpr int kFirstNominal = kIso834;
    static constexpr int kOptionCount = 6;

    // Positions in txtHeating.
    static constexpr std::size_t kDistance = 0;   // m, fire axis to profile
    static constexpr std::size_t kConvection = 1; // W/m²K
    static constexpr std::size_t kEmissivity = 2; // relative

    int optHeating = kMaximumOfBoth;
    std::array<QString, 3> txtHeating;

    bool operator==(const HeatingPage&) const = default;

    static constexpr bool IsNominal(int option) { return option >= kFirstNominal && option < kOptionCount; }
    bool Nominal() const { return IsNominal(optHeating); }
};

// The record of one bending-moment diagram (axis y or z).
struct MomentDiagram {
    std::int16_t LoadIndex = 0;    // 0 distributed, 1 concentrated load
    std::int16_t DiagramIndex = 0; // 0 end moments, 1 lateral loads, 2 both
    float M1 = 0.0f;               // kNm
    float M2 = 0.0f;               // kNm
    float M = 0.0f;                // kNm, from the lateral loads

    bool operator==(const MomentDiagram&) const = default;
};

struct ElementPage {
    int cboAnalysis = 0;               // 0 tension, 1 compression, 2 bending, 3 bending and axial compression
    int cboSteel = 0;                  // steel grade
    QString txtNfid;                   // kN
    std::array<QString, 2> txtBLength; // txtBLength(1), (2): buckling lengths [m]
    std::int16_t chkElement = 0;       // user-defined design moment
    QString txtMfid;
    QString txtk1;
    QString txtk2;
    int cboElement = -1; // static system
    QString txtPfid;
    QString txtSpan;
    std::array<QString, 3> txtNMfi; // txtNMfi(0) to (2): combined actions
    // Fields of earlier layouts of the bending analysis, still read from older files.
    QString txtlbraced;
    QString txtBendingRatio;
    int cboLoad = 0;
    int cboDiagram = 0;
    int cbok = 0;
    int optzg = 1; // point of load application
    // lblElement(30) and (31): the diagram of axis y / z has been confirmed ("(defined)").
    bool lblElement30Defined = false;
    bool lblElement31Defined = false;

    bool operator==(const ElementPage&) const = default;
};

struct ProjectData {
    // The project base path: ProjectFolder (with its trailing separator) & ProjectName & an
    // extension; an untitled analysis has an empty name.
    QString ProjectFolder;
    QString ProjectName;

    QString txtName; // the analysis name of the toolbar
    CompartmentPage compartment;
    BoundaryStores stores;
    FirePage fire;
    StrategyPage strategy;
    ParametersPage parameters;
    SteelPage steel;
    HeatingPage heating;
    ElementPage element;
    MomentDiagram MomentDiagramY;
    MomentDiagram MomentDiagramZ;

    bool operator==(const ProjectData&) const = default;
};

} // namespace fyrel::document
