#pragma once

#include "app/run/calc/element_split.h"
#include "app/run/calc/solver_input.h"
#include "app/run/calc/solver_input_lines.h"

#include <vector>

// The writing of one solver input, group by group in the order of the file. Each group is a
// method; the counts of group 6 are planned first, since they announce what follows.

namespace fyrel::run {

namespace parameter = document::parameter;

// Page names as the user finds them.
namespace page {
inline const QString kStrategy = QStringLiteral("Strategy page");
inline const QString kParameters = QStringLiteral("Parameters page");
inline const QString kCompartment = QStringLiteral("Compartment page");
inline const QString kLayers = QStringLiteral("Layers page");
inline const QString kFire = QStringLiteral("Fire page");
} // namespace page

// What the engine holds.
namespace engine_limits {
// The state vector: 7 gas values, ceiling and floor nodes, two rows of nodes for every wall.
inline constexpr int kStateValues = 93;
inline constexpr int kGasValues = 7;
} // namespace engine_limits

// "Parameters page, Initial Temperature".
inline QString Where(const QString& page, const QString& field)
{
    return page + QStringLiteral(", ") + field;
}

// The box txtParameters(index) as its page names and bounds it.
FieldSource ParameterField(std::size_t index);

class SolverInputComposer {
public:
    SolverInputComposer(const document::ProjectData& project, const SolverInputContext& context)
        : p_(project), context_(context)
    {
    }
    SolverInput Compose();

private:
    // One used layer of a boundary.
    struct PlannedLayer {
        int row = 0; // in the layer table
        LayerElements split;
        QString where;
    };
    struct PlannedBoundary {
        int boundary = 0; // 1 to 6
        std::vector<PlannedLayer> layers;
        int ElementCount() const;
    };

    // solver_input.cpp: title and groups 1 to 6.
    void Title();
    void Head();
    void Counts();
    bool IsRectangular() const { return p_.compartment.Rectangular(); }
    // 0 flat, 1 single pitch, 2 double pitch, as the roof options stand.
    int RoofOption() const;
    // The groups of horizontal openings the run takes: none under a pitched roof, whose ceiling
    // the layers page greys them on.
    int HorizontalGroups() const;

    // solver_input_boundaries.cpp: the layer and material tables, groups 7 to 11.
    void PlanBoundaries();
    void CeilingAndFloor();
    void Walls();
    void Materials();
    void Openings();
    void ElementLines(const PlannedBoundary& boundary);
    float WallLength(int wall);
    // The wall's length as the layers page shows it beside the wall.
    QString WallLengthText(int wall) const;
    // The engine's opening law of a variation code as the pages store it.
    int OpeningLaw(const document::StoreCell& code, const QString& where);

    // solver_input_fire.cpp: group 12.
    void Fire();
    void DesignFire();
    void UserFire();

    // solver_input_vents.cpp: groups 13 to 17.
    void OpeningLaws();
    void ForcedVents();
    void HorizontalVents();

    const document::ProjectData& p_;
    const SolverInputContext& context_;
    SolverInputLines out_;

    float height_ = 0.0F;    // the compartment's height, m
    float floorArea_ = 0.0F; // its floor area, m²
    float rise_ = 0.0F;      // the pitched roof's rise, m (0 under a flat ceiling)
    int nbwall_ = 0;
    int nbopen_ = 0;
    std::vector<PlannedBoundary> boundaries_; // walls 1 to nbwall, ceiling, floor
    std::vector<MaterialKey> layerTable_;
    std::vector<QString> layerWhere_; // the layer of each row, for messages
    MaterialTable materials_;
};

} // namespace fyrel::run
