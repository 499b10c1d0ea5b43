#pragma once

#include "engine/model_input.h"

// Areas of the boundaries in contact with each gas layer at an interface height Zs (m above the
// floor): the ceiling surface above the interface and the wall surfaces above and below it.
namespace fyrel::engine {

// Ceiling area facing the upper layer, m2 (ACEIL). A flat ceiling loses the area of its horizontal
// vents; a pitched roof counts its sloped surface above the interface.
double ACEIL(const ModelInput& model, double Zs);

struct WallAreas {
    double AUnet = 0.0;   // above the interface, openings removed, m2
    double ALnet = 0.0;   // below the interface, openings removed, m2
    double AUgross = 0.0; // above the interface, openings included, m2
    double ALgross = 0.0; // below the interface, openings included, m2
};

// Areas of wall `wall` (1-based) above and below the interface (WALLAREA). Every opening of the
// wall is removed from the net areas whatever its percentage open.
WallAreas WALLAREA(const ModelInput& model, int wall, double Zs);

// The outline of a wall as the roof cuts it.
enum class WallShape {
    Full,  // a rectangle of the compartment's height
    Gable, // walls 1 and 3 of a pitched roof: their top follows the roof up to the ridge
    Eaves, // the low walls of a pitched roof, of the height under its eaves
    None,  // walls above 4 of a pitched roof, which has four
};

// The shape of wall `wall` (1-based); any wall of a flat ceiling is Full.
WallShape WallShapeOf(const ModelInput& model, int wall);
// The highest point of wall `wall`, m above the floor.
double WallHeight(const ModelInput& model, int wall);
// The width of wall `wall` at `z` m above the floor, up to its highest point, m.
double WallWidthAt(const ModelInput& model, int wall, double z);

} // namespace fyrel::engine
