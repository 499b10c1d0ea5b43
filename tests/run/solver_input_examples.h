#pragma once

#include "app/document/project_data.h"
#include "app/run/calc/solver_input.h"

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

// Analyses as a user would have entered them, for the solver input tests. Numbers that the pages
// hold as typed are typed in the locale in force when the document is built.

namespace fyrel::run::test {

// "12.5" typed where the decimal separator is a comma becomes "12,5".
QString Typed(const char* number);

// The partial factors of the shipped definition data, section "Delta".
inline constexpr std::array<float, 12> kDeltaFactors = {0.61F, 0.87F, 0.7F, 0.87F, 0.73F, 0.87F,
                                                        0.61F, 0.78F, 1.5F, 0.9F,  1.5F,  1.5F};
SolverInputContext Context();

// A layer as the layers page stores it after a choice from the material list: numbers.
document::LayerCells ListedLayer(const char* material, double thickness, double unitMass, double conductivity,
                                 double specificHeat, double hot, double cold);
// A layer of a user material: the texts as typed.
document::LayerCells TypedLayer(const char* material, const char* thickness, const char* unitMass,
                                const char* conductivity, const char* specificHeat, const char* hot, const char* cold);
document::OpeningCells Opening(float sill, float soffit, float width, std::int16_t variation, std::int16_t adiabatic);

// A rectangular flat-roofed office of 5 m x 6 m, 3 m high, concrete all round, one door, a design
// fire and the program's default parameters.
document::ProjectData FlatOffice();

// The golden documents: each with the file it is compared with and lines its run-log echo shows.
struct GoldenDocument {
    const char* file;
    std::function<document::ProjectData()> build;
    std::vector<std::string> echoLines;
};
const std::vector<GoldenDocument>& GoldenDocuments();

} // namespace fyrel::run::test
