#include "app/document/project_pages.h"

namespace fyrel::document {

std::optional<int> ProjectPages::ListCount(ComboList list, const ProjectData&) const
{
    switch (list) {
    case ComboList::cboCombustion: return 3; // none, external flaming, extended fire duration
    case ComboList::cboParameters: return 4; // Mc Caffrey, Heskestad, Thomas, Zukoski
    case ComboList::cboAnalysis: return 4;   // tension, compression, bending, bending and axial compression
    case ComboList::cboSteel: return 7;      // S 235 to VELMOR 460
    case ComboList::cboElement: return 8;    // the static systems
    case ComboList::cboLoad: return 2;       // distributed, concentrated
    case ComboList::cboDiagram: return 3;    // end moments, lateral loads, both
    case ComboList::cbok: return 3;          // buckling factors 1.0, 0.7, 0.5
    case ComboList::cboType:
    case ComboList::cboProfile:
    case ComboList::cboMaterial: break; // the catalogues' lists
    }
    return std::nullopt;
}

} // namespace fyrel::document
