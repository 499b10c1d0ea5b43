#pragma once

#include "app/document/project_data.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <string>
#include <vector>

// The solver input: the whole model of the compartment, written from the project document as
// the project's ".dat" before every zone run and read once by the engine at the start of the run.
// Units and codes become the engine's on the way (°C to K, cm to m, MJ/kg to J/kg, MW to W, kW/m²
// to W/m², the strategy and opening-law codes); every boundary layer is split into conduction
// elements, equal layers share one material line, and the design fire is computed for the
// document as it stands.
//
// Every value is checked before anything is written: an empty, non-numeric or out-of-range value,
// a boundary without layers, a table beyond the engine's limits or a value too long for its field
// refuses the file with a message naming the page and the field, so that the engine never gets a
// file it would misread. Nothing here shows a message: the caller shows the result's message.

namespace fyrel::run {

// What the document does not hold.
struct SolverInputContext {
    // The twelve partial factors of the active fire-fighting measures from the definition data
    // file (SystemData::DeltaFactors), for the design fire's δn.
    std::array<float, 12> DeltaFactors{};
    // The title of an untitled analysis is this date in the system's short form.
    QDate today = QDate::currentDate();
};

// The whole file, or why it cannot be written.
struct SolverInput {
    std::vector<std::string> lines; // code page 1252; none when refused
    QString refusal;                // empty when the file can be written

    // The file's bytes: every line ended by CR LF.
    QByteArray Bytes() const;
};
SolverInput ComposeSolverInput(const document::ProjectData& project, const SolverInputContext& context);

// The engine opens the base path with a four-character extension within 128 characters.
inline constexpr int kLongestBasePath = 124;

struct SolverInputResult {
    bool written = false;
    QString path;    // ProjectFolder & ProjectName & ".dat" (or the name in another case it replaced)
    QString message; // for the caller to show when nothing was written
};

// Writes ProjectFolder & ProjectName & ".dat" beside the project, atomically: the file is complete
// or absent. A base path longer than the engine takes (its bytes in the file-system encoding)
// is refused first. When nothing is written no ".dat" is left beside the project, so that no
// solver input of other data can be run.
SolverInputResult WriteSolverInput(const document::ProjectData& project, const SolverInputContext& context);

} // namespace fyrel::run
