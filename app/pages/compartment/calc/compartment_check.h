#pragma once

#include "app/document/value_bounds.h"

#include <QString>

#include <array>

// CheckCompartment: whether the compartment page is complete and valid, so that its OK may be
// pressed. It reads the page as shown; the page gathers its controls into this input.

namespace fyrel::pages {

struct CompartmentCheckInput {
    bool rectangular = true; // "&Rectangular Floor"; otherwise "Any Co&mpartment"
    int roof = 0;            // 0 flat, 1 single pitch, 2 double pitch
    // txtRectCompartment(0) to (3): height, depth, length, ceiling height of a pitched roof.
    std::array<QString, 4> rect;
    // txtAnyCompartment(0) to (2): floor area, number of walls, height.
    std::array<QString, 3> any;
    int walls = 4; // the number of walls of an any-shaped compartment, as its up-down shows it
    // Walls table msgWalls rows 1 to 6 (floor, ceiling, walls 1 to 4): the "Type" and "Length"
    // cells; element [r-1] holds row r.
    std::array<QString, 6> types;
    std::array<QString, 6> lengths;
    QString extractors; // txtExtractors
    // msgVentilation rows of extractors 1 to 3: height, diameter and volume flow.
    std::array<std::array<QString, 3>, platform::solver_input_limit::kExtractors> extractorRows;
};

// True exactly when:
//  - the dimensions of the form are valid lengths (document::range::kLength): height, depth and
//    length of a rectangular floor, and its ceiling height under a pitched roof; height of an
//    any-shaped compartment, whose floor area is a valid area and whose number of walls must be
//    a whole number from 1 to 4; the floor of a rectangular one is a valid area too;
//  - the floor, the ceiling and every wall in use have a build-up type;
//  - every wall of an any-shaped compartment has a length;
//  - the number of extractors is a whole number from 0 to 3 and each extractor in use has a valid
//    height above the floor, not above the compartment's height, a valid diameter and a volume flow that is a valid
//    rate.
bool CheckCompartment(const CompartmentCheckInput& input);
// An extractor's height (its text, already a valid height) within the compartment's `height` in m;
// `where` names the field ("Extractor 1, Height").
void CheckExtractorHeight(const QString& text, float height, const QString& where, document::FieldCheck& check);
// A pitched roof's rise (the text of "Ceilling Height", already a valid length) below the
// compartment's height (its text, a valid length), as the solver input holds the rise: in a field
// of document::kRoofRiseField characters, rounded to the digits it keeps. The solver-input writer
// holds every pitched roof it writes to it.
void CheckRoofRise(const QString& rise, const QString& height, document::FieldCheck& check);
// The same, keeping the first rule broken in `check` in the words of the solver input's refusals.
void CheckCompartment(const CompartmentCheckInput& input, document::FieldCheck& check);

} // namespace fyrel::pages
