#pragma once
// The inputs of the two steel steps, taken from the open analysis when a step starts: the member's
// catalogue section, the heating job of the steel temperature step and the member check of the
// fire-resistance step. Texts are read as numbers in the user's locale, as the pages hold them; a
// text that holds no number refuses the step with a message that names the field, rather than
// computing with a value nobody entered.

#include <filesystem>
#include <string>

#include "app/document/project_data.h"
#include "app/steel/calc/member_resistance.h"
#include "app/steel/calc/section_factor.h"
#include "app/steel/calc/steel_temperature_run.h"

namespace fyrel::steel {

// The project's folder and name without extension, as a file-system path: every result file of the
// analysis is this path followed by its extension.
std::filesystem::path ProjectBasePath(const document::ProjectData& project);

struct ChosenSection {
    std::string message; // why there is no section to compute with; empty when there is one
    std::string profileName;
    SectionProperties section;
};

// The profile of the steel profile page: its type by position in the catalogue's type list, the
// profile by position in that type's block, its record by name, as the page lists them.
ChosenSection ReadChosenSection(const document::ProjectData& project, const std::filesystem::path& catalogue);

// How the member is exposed and encased, as the steel profile page chooses it.
Exposure ChosenExposure(const document::SteelPage& steel);
Encasement ChosenEncasement(const document::SteelPage& steel);
bool IsProtected(const document::SteelPage& steel);

struct SteelTemperatureJobBuild {
    std::string message; // why the step cannot run; empty when `job` is complete
    SteelTemperatureJob job;
};

SteelTemperatureJobBuild BuildSteelTemperatureJob(const document::ProjectData& project,
                                                  const std::filesystem::path& catalogue);

struct MemberCheckBuild {
    std::string message; // why the check cannot run; empty when `input` is complete
    MemberCheckInput input;
    std::string profileName;
};

// A bending-moment diagram as the document keeps it, as the member check reads it.
MomentDiagram DiagramOf(const document::MomentDiagram& diagram);

MemberCheckBuild BuildMemberCheckInput(const document::ProjectData& project, const std::filesystem::path& catalogue);

} // namespace fyrel::steel
