#pragma once

#include "platform/services/profile_file.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>

// The definition data file "Fyrel.sys" beside the program: the catalogues that the input pages
// offer (wall materials, steel insulations, occupancies with their design-fire data, the partial
// factors of the active fire-fighting measures, and the convection coefficients and emissivities
// of the member's heating). A profile file of eighteen sections.

namespace fyrel::document {

// Section names, exact. The list sections hold names (or numbers) by position; the keyed sections
// hold one value per name of their list.
namespace sysdata {
// Lists.
inline const QString kMaterial = QStringLiteral("Material");
inline const QString kInsulation = QStringLiteral("Insulation");
inline const QString kOccupancy = QStringLiteral("Occupancy");
inline const QString kDelta = QStringLiteral("Delta");
inline const QString kConvection = QStringLiteral("Convection");
inline const QString kEmissivity = QStringLiteral("Emissivity");
// Keyed by wall material name.
inline const QString kMaterialUnitMass = QStringLiteral("Material Unit Mass");         // kg/m³
inline const QString kMaterialConductivity = QStringLiteral("Material Conductivity");  // W/mK
inline const QString kMaterialSpecificHeat = QStringLiteral("Material Specific Heat"); // J/kgK
inline const QString kHotEmissivity = QStringLiteral("Hot Emissivity");                // -
inline const QString kColdEmissivity = QStringLiteral("Cold Emissivity");              // -
// Keyed by insulation name.
inline const QString kSpecificHeat = QStringLiteral("Specific Heat"); // J/kgK
inline const QString kConductivity = QStringLiteral("Conductivity");  // W/mK
inline const QString kUnitMass = QStringLiteral("Unit Mass");         // kg/m³
// Keyed by occupancy name.
inline const QString kFireGrowthRate = QStringLiteral("Fire Growth Rate");                  // "Slow" ... "Ultra Fast"
inline const QString kRhrf = QStringLiteral("RHRf");                                        // kW/m²
inline const QString kFireLoad = QStringLiteral("Fire Load");                               // MJ/m²
inline const QString kDangerOfFireActivation = QStringLiteral("Danger of Fire Activation"); // δq2
} // namespace sysdata

// The lists read once at start-up. The name lists count from 0 here (the file's first name is
// element 0). The fixed lists keep their size: slots that the file does not fill keep their
// earlier value, zero at first.
struct SystemData {
    QStringList WallMaterialNames;
    QStringList InsulationMaterialNames;
    QStringList OccupancyNames;
    // By position: δn,1; δn,2 with one independent water supply; δn,2 with two; δn,3; δn,4; δn,5;
    // δn,6; δn,7; δn,8 without safe access routes; δn,8 with staircases under overpressure; δn,9
    // without fire fighting devices; δn,10 without smoke exhaust system (EN 1991-1-2 Table E.2).
    std::array<float, 12> DeltaFactors{};
    // By heating option 0 to 5: hot zone, localised fire, maximum of both, ISO 834, ASTM E119,
    // hydrocarbon curve. W/m²K and the resultant emissivity εf·εm.
    std::array<float, 6> ConvectionCoefficients{};
    std::array<float, 6> Emissivities{};
};

class SystemDataFile {
public:
    explicit SystemDataFile(QString path) : file_(std::move(path)) {}

    // The file in the program's folder.
    static QString SystemDataPath(const QString& programFolder);
    const QString& Path() const { return file_.Path(); }

    // Reads the partial factors, the heat transfer values, the occupancies, the insulations and
    // the wall materials, in this order, and stops at the first list that the file lacks. False
    // when the file cannot be read or a list section is missing or empty; *problem then says which.
    bool LoadSystemData(SystemData& data, QString* problem = nullptr) const;
    bool LoadDeltaFactors(SystemData& data, QString* problem = nullptr) const;
    bool LoadHeatTransfer(SystemData& data, QString* problem = nullptr) const;
    bool LoadOccupancies(SystemData& data, QString* problem = nullptr) const;
    bool LoadInsulations(SystemData& data, QString* problem = nullptr) const;
    bool LoadMaterials(SystemData& data, QString* problem = nullptr) const;

    // The section's entries as "key=value"; empty when the file or the section is missing.
    QStringList ReadSection(const QString& section) const;
    // The key's value; "" when the file, the section or the key is missing. Read anew every time.
    QString ReadValue(const QString& section, const QString& key) const;
    // Replaces all entries of one section ("name = value" lines); the rest of the file stays.
    bool WriteSection(const QString& section, const QStringList& entries, QString* problem = nullptr) const;

private:
    // The values of a list section in file order; false when the file or the section is missing
    // or the section is empty.
    bool ReadList(const QString& section, QStringList& values, QString* problem) const;
    template <std::size_t N>
    bool LoadNumbers(const QString& section, std::array<float, N>& numbers, QString* problem) const;
    bool LoadNames(const QString& section, QStringList& names, QString* problem) const;

    platform::ProfileFile file_;
};

} // namespace fyrel::document
