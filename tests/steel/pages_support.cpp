#include "tests/steel/pages_support.h"

#include "app/document/new_analysis.h"
#include "app/steel/calc/profile_catalogue.h"

#include <QPushButton>

namespace fyrel::steel::test {

SteelPagesFixture::SteelPagesFixture() : SteelPagesFixture(ProfileCataloguePath(std::filesystem::path(FYREL_DATA_DIR)))
{
}

SteelPagesFixture::SteelPagesFixture(const std::filesystem::path& catalogue)
{
    const QString dataFolder = QStringLiteral(FYREL_DATA_DIR);
    const QString definitions = document::SystemDataFile::SystemDataPath(dataFolder);
    QString problem;
    if (!document::SystemDataFile(definitions).LoadSystemData(systemData, &problem))
        qFatal("definition data: %s", qPrintable(problem));
    sources = {catalogue, &systemData, definitions};

    // In the order the window makes them: heating, steel, element with its diagram page.
    heating = std::make_unique<HeatingPage>(host, sources);
    heating->SetGasTemperatureCaption([this](int heatingOption) { gasCaptions << (heatingOption >= 3); });
    steel = std::make_unique<SteelProfilePage>(host, sources);
    element = std::make_unique<ElementPage>(host, sources);
    moment = std::make_unique<MomentDiagramPage>(host, *element);
    element->SetDiagramPage(*moment);
    hooks = std::make_unique<SteelReaderHooks>(sources, *moment);
    Reset();
}

SteelPagesFixture::~SteelPagesFixture() = default;

void SteelPagesFixture::Reset()
{
    document::NewAnalysisSources defaults;
    defaults.systemData = &systemData;
    defaults.profileTypesAvailable = true;
    document::ResetProjectData(host.project, defaults);
    for (pagekit::Page* page : {static_cast<pagekit::Page*>(heating.get()), static_cast<pagekit::Page*>(steel.get()),
                                static_cast<pagekit::Page*>(element.get()), static_cast<pagekit::Page*>(moment.get())})
        page->Load(host.project);
    for (pagekit::Page* page : {static_cast<pagekit::Page*>(steel.get()), static_cast<pagekit::Page*>(element.get()),
                                static_cast<pagekit::Page*>(moment.get()), static_cast<pagekit::Page*>(heating.get())})
        page->SaveWindow();
    host.flags.ClearIsDirty();
    host.calls.clear();
    gasCaptions.clear();
}

std::filesystem::path WorkedCatalogue()
{
    return std::filesystem::path(FYREL_FIXTURES) / "pages" / "steel" / "Profiles.sys";
}

bool OkEnabled(const pagekit::Page& page)
{
    return page.OkButton() != nullptr && page.OkButton()->isEnabled();
}

} // namespace fyrel::steel::test
