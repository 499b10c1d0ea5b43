#pragma once

#include <QStringList>

// The fixed lists of the element and bending-moment diagram pages, by the codes the project stores;
// the pages offer them and the report prints the chosen entry.

namespace fyrel::steel {

const QStringList& StaticSystems();  // cboElement: the static system and its loading
const QStringList& MomentDiagrams(); // cboDiagram
const QStringList& MomentLoads();    // cboLoad

} // namespace fyrel::steel
