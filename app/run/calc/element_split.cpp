#include "app/run/calc/element_split.h"

#include "platform/files/general_text.h"

#include <cmath>

namespace fyrel::run {
namespace {

// Element thicknesses are cut to this many parts of a centimetre (four decimals).
constexpr float kCutsPerCm = 10000.0F;
// A rest thicker than this (cm) becomes an element of its own.
constexpr double kLargestDroppedRest = 0.05;

} // namespace

int ElementsPerLayer(int usedLayers)
{
    switch (usedLayers) {
    case 1: return 7;
    case 2: return 3;
    case 3: return 2;
    default: return 1;
    }
}

LayerElements SplitLayer(float thickness, int usedLayers)
{
    LayerElements split;
    split.count = ElementsPerLayer(usedLayers);
    const auto n = static_cast<float>(split.count);
    // Single precision throughout, as the layer's thickness is held.
    split.thickness = std::floor(thickness * kCutsPerCm / n) / kCutsPerCm;
    const float rest = thickness - n * split.thickness;
    const double rounded = platform::RoundHalfEven(rest, 4);
    if (rounded > kLargestDroppedRest) {
        split.remainder = true;
        split.remainderThickness = static_cast<float>(rounded);
    }
    return split;
}

MaterialTable NumberMaterials(const std::vector<MaterialKey>& layers)
{
    MaterialTable table;
    table.materialOfLayer.assign(layers.size(), 0);
    // A layer makes a material of its own only when no later layer is equal to it.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        bool repeatedLater = false;
        for (std::size_t j = i + 1; j < layers.size() && !repeatedLater; ++j) {
            repeatedLater = layers[j] == layers[i];
        }
        if (!repeatedLater) {
            table.layerOfMaterial.push_back(static_cast<int>(i));
        }
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (std::size_t m = 0; m < table.layerOfMaterial.size(); ++m) {
            if (layers[static_cast<std::size_t>(table.layerOfMaterial[m])] == layers[i]) {
                table.materialOfLayer[i] = static_cast<int>(m) + 1;
                break;
            }
        }
    }
    return table;
}

} // namespace fyrel::run
