#pragma once

#include <QString>

#include <array>
#include <vector>

// How the layers of a boundary become the conduction elements of the engine, and how equal layers
// share one line of the material table. Thicknesses are in cm, as the layers page holds them.

namespace fyrel::run {

// Elements of every used layer of a boundary: a boundary has at most 7 elements whatever the
// number of its layers (7 for one layer, 3 each for two, 2 each for three, 1 each for four).
int ElementsPerLayer(int usedLayers);

// The elements of one layer of `thickness` cm. The element thickness is cut after its fourth
// decimal (cm); whatever is left over becomes one more element when it exceeds half a tenth of a
// millimetre, and is dropped otherwise.
struct LayerElements {
    int count = 0;                   // elements of `thickness`
    float thickness = 0.0F;          // cm
    bool remainder = false;          // one more element follows
    float remainderThickness = 0.0F; // cm
};
LayerElements SplitLayer(float thickness, int usedLayers);

// The six texts that make a material: name, unit mass, conductivity, specific heat and the
// relative emissivities of the hot and of the cold surface. Layers whose six texts are equal,
// exactly, share one material whatever their thicknesses.
using MaterialKey = std::array<QString, 6>;

// The material table of a list of layers (walls, ceiling and floor in that order).
struct MaterialTable {
    std::vector<int> materialOfLayer; // the material number of each layer, from 1
    std::vector<int> layerOfMaterial; // for material 1, 2, ...: the layer it is written from
};
// Of equal layers the last one keeps its place; the materials are numbered in layer order.
MaterialTable NumberMaterials(const std::vector<MaterialKey>& layers);

} // namespace fyrel::run
