#pragma once

#include "app/document/project_data.h"
#include "app/document/value_bounds.h"

#include <QString>

#include <array>

// CheckLayers: whether the layers-and-openings page of one boundary is complete and consistent,
// so that its OK may be pressed. It reads the page as shown (the text of an open in-cell editor in
// place of the cell under it); the page gathers its grids and boxes into this input.

namespace fyrel::pages {

// A wall's outline as the zone model takes it: its full width up to `eaves`, then narrowing in a
// straight line to nothing at `height` (a gable); a wall with eaves == height is a rectangle.
struct WallOutline {
    float height = 0.0f; // m; 0: not known, nothing is checked against it
    float eaves = 0.0f;  // m
    // The width at a height z from 0 to `height`, as a share of the wall length.
    [[nodiscard]] double WidthShareAt(double z) const;
};
// The outline of wall 1 to 4 of a compartment `height` high: roof 0 flat, 1 single pitch, 2 double
// pitch with its `rise` (only a rectangular compartment has a pitched roof). Walls 1 and 3 are the
// gables; wall 2, and wall 4 under a double pitch, the eaves walls height - rise high.
WallOutline WallOutlineOf(int roof, bool rectangular, float height, float rise, int wall);

// Whether the ceiling takes horizontal openings: a flat one, or that of a compartment of any shape.
// Under a pitched roof the ceiling's groups are greyed: kept in the project, neither checked nor run.
bool CeilingTakesOpenings(bool rectangular, int roof);

// The sill height, soffit height and width texts of the opening rows of one wall.
using OpeningRows = std::array<std::array<QString, 3>, document::kOpeningsPerBoundary>;

struct LayersCheckInput {
    // msgLayers rows 2 to 5 (layers 1 to 4), columns 1 to 7.
    std::array<std::array<QString, document::kLayerProperties>, document::kLayersPerBoundary> layers;
    // msgOpenings rows 2 to 4, columns 1 to 3: sill height, soffit height, width [m].
    OpeningRows openings;
    // msgHorz rows 2 to 4, columns 1 and 2: diameter [m], number of openings.
    std::array<std::array<QString, 2>, document::kHorzGroups> groups;
    bool horzEnabled = false; // the horizontal section is active
    int groupCount = 0;       // updHorz
    QString groupCountText;   // txtHorz
    // The compartment's height box; a text that is no valid number counts as a height of 0.
    QString height;
    // The wall's length: the text of the wall length box when it is shown (a wall of an
    // any-shaped compartment), else the length caption of a rectangular compartment's wall.
    QString wallLength;
    bool wallLengthBoxShown = false;
    // The boundary's name, "Wall 1", which the rule of its openings together names.
    QString wallName;
    // The wall's outline under the roof (WallOutlineOf); a wall of a flat ceiling when not given.
    WallOutline outline;
    // The compartment's floor area in m² (0: not known), which the ceiling's openings together fit.
    float floorArea = 0.0f;
};

// The rules:
//  1. Layer 1 has a material and six valid numbers, and a thickness other than 0.
//  2. Layers 2 to 4: one with a material has six valid numbers; one without has no thickness,
//     unit mass, conductivity or specific heat (its emissivities are not looked at).
//  3. An opening row in use (any of sill, soffit and width given) has three valid numbers; a
//     valid sill or soffit lies from 0 up to the height; the sill lies below the soffit; a valid
//     width is greater than 0 and, when the wall length is a valid number, not greater than it.
//     The openings together fit in the wall: those that share a height stand side by side, and
//     their widths together must not exceed the wall length (so their areas never exceed the
//     wall's).
//  4. The wall length box, when shown, holds a valid number greater than 0.
//  5. With the horizontal section active, the group count is a whole number from 0 to 3 and each
//     group in use has a valid diameter and number of openings.
// The first rule broken is kept in `check`, in the words of the solver input's refusals.
void CheckLayers(const LayersCheckInput& input, document::FieldCheck& check);
// Rule 3 for one opening row: the texts of its sill height, soffit height and width, the words that
// open each field's name ("Opening 1, "), the compartment's height in m and the wall length as its
// text. The solver-input writer holds every opening it writes to it.
void CheckOpening(const std::array<QString, 3>& row, const QString& where, float height, const QString& wallLength,
                  document::FieldCheck& check);
// Rule 3 for the openings of one wall whole, as the page and the writer judge them: each row
// (CheckOpening, named "Opening 1, ..."), then the rows together within the wall's outline
// (CheckOpeningsInOutline).
void CheckWallOpeningRows(const OpeningRows& rows, const QString& wallName, float height, const QString& wallLength,
                          const WallOutline& outline, document::FieldCheck& check);
// Rule 3's openings of one wall together, within its outline, as rows of sill height, soffit height
// and width texts: each soffit at most the wall's own height, and at every height the widths of
// the openings that stand side by side there together within the wall's width at that height (its
// length, the wall length text, where it is full; an outline of height 0 is a wall of full length
// throughout). Rows that are not three valid numbers are left to the rule of each row, and so is
// one opening wider than the full length. The writer holds every wall it writes to it.
void CheckOpeningsInOutline(const OpeningRows& rows, const QString& wallName, const QString& wallLength,
                            const WallOutline& outline, document::FieldCheck& check);
// The groups of horizontal openings in use (diameter and number texts) together at most the floor
// area in m² (0: not known); groups that are not valid are left to their own rule.
void CheckRoofOpenings(const std::array<std::array<QString, 2>, document::kHorzGroups>& groups, int count,
                       float floorArea, document::FieldCheck& check);
// The area in m² of one round opening of the ceiling, from its diameter in m: in single precision,
// as the solver input writes it and the rule of the openings together sums it.
float RoofOpeningArea(double diameter);
// Rule 5 for one group of horizontal openings in use: its diameter and number of openings as texts;
// `where` opens each field's name ("Group 1, ").
void CheckHorzGroup(const std::array<QString, 2>& group, const QString& where, document::FieldCheck& check);
bool CheckLayers(const LayersCheckInput& input);

} // namespace fyrel::pages
