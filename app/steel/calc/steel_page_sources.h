#pragma once

#include "app/document/project_data.h"
#include "app/document/system_data.h"

#include <QString>
#include <QStringList>

#include <filesystem>

// What the steel member pages read besides the document: the profile catalogue "Profiles.sys" and
// the definition data file "Fyrel.sys" beside the program. The catalogue is opened for every list
// it fills, as the pages always read it afresh; the definition data lists were read at start-up.

namespace fyrel::steel {

struct SteelPageSources {
    std::filesystem::path catalogue;
    // The lists of the definition data file (insulation names, convection coefficients and
    // emissivities by heating option); owned by the main window, filled at start-up.
    const document::SystemData* systemData = nullptr;
    // The definition data file itself: the values of an insulation are read when it is chosen.
    QString systemDataPath;
};

// The catalogue's profile types and the names of one type, in file order. Names are single-byte
// text in the catalogue and go back to it unchanged (ToCatalogueName).
QStringList ProfileTypeList(const std::filesystem::path& catalogue);
QStringList ProfileNameList(const std::filesystem::path& catalogue, const QString& type);
std::string ToCatalogueName(const QString& name);

} // namespace fyrel::steel
