#include "app/steel/pages/steel_reader_hooks.h"

#include "app/steel/pages/moment_diagram_page.h"

namespace fyrel::steel {

SteelReaderHooks::SteelReaderHooks(SteelPageSources sources, MomentDiagramPage& diagramPage)
    : sources_(std::move(sources)), diagramPage_(diagramPage)
{
}

std::optional<int> SteelReaderHooks::ListCount(document::ComboList list, const document::ProjectData& project) const
{
    switch (list) {
    case document::ComboList::cboType:
    case document::ComboList::cboProfile: {
        const QStringList types = ProfileTypeList(sources_.catalogue);
        // Without a readable catalogue the file's choice cannot be judged: it is kept, and the
        // page shows no profile.
        if (types.isEmpty())
            return std::nullopt;
        if (list == document::ComboList::cboType)
            return static_cast<int>(types.size());
        const int type = project.steel.cboType;
        return type >= 0 && type < types.size()
                   ? static_cast<int>(ProfileNameList(sources_.catalogue, types.at(type)).size())
                   : 0;
    }
    case document::ComboList::cboMaterial:
        if (sources_.systemData == nullptr)
            return std::nullopt;
        return static_cast<int>(sources_.systemData->InsulationMaterialNames.size());
    default: return std::nullopt;
    }
}

void SteelReaderHooks::ConfirmMomentDiagram(document::ProjectData& project, int axis)
{
    diagramPage_.ConfirmAxis(project, axis + 1);
}

} // namespace fyrel::steel
