#pragma once

#include "app/document/project_pages.h"
#include "app/steel/calc/steel_page_sources.h"

// What the project reader asks of the steel member pages beyond loading and confirming them: the
// sizes of the lists that the profile catalogue and the definition data file fill (an index the
// list does not hold fails the read), and the confirmation of the two bending-moment diagrams,
// which only the diagram page can give.

namespace fyrel::steel {

class MomentDiagramPage;

class SteelReaderHooks final : public document::ProjectPages {
public:
    SteelReaderHooks(SteelPageSources sources, MomentDiagramPage& diagramPage);

    std::optional<int> ListCount(document::ComboList list, const document::ProjectData& project) const override;
    // axis 0 y, 1 z.
    void ConfirmMomentDiagram(document::ProjectData& project, int axis) override;

private:
    SteelPageSources sources_;
    MomentDiagramPage& diagramPage_;
};

} // namespace fyrel::steel
