#pragma once

#include "app/document/project_data.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

// What the compartment tests share: numbers typed as a user of the locale in force types them, and
// boundaries built up in a line.

namespace fyrel::pages::test {

// "2.5" as typed where the locale in force writes "2,5".
QString Typed(const char* number);

// A layer of a material with all six numbers; `thickness` in cm, the rest fixed.
document::LayerCells Layer(const QString& material, double thickness = 10.0);

// Gives the boundary (1 to 6) these layers from layer 1 on; an empty material leaves a layer empty.
void SetLayers(document::BoundaryStores& stores, int boundary, std::initializer_list<document::LayerCells> layers);

// An opening of a wall, as the layers page stores it: sill, soffit, width [m], Constant, not
// adiabatic.
void SetOpening(document::BoundaryStores& stores, int wall, int opening, float sill, float soffit, float width);

// A valid rectangular flat-roofed compartment whose six boundaries all have one brick layer.
document::ProjectData DefinedRectangle();

} // namespace fyrel::pages::test
