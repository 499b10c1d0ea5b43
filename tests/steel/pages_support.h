#pragma once

#include "../pagekit/page_test_page.h"

#include "app/document/system_data.h"
#include "app/steel/pages/element_page.h"
#include "app/steel/pages/heating_page.h"
#include "app/steel/pages/moment_diagram_page.h"
#include "app/steel/pages/steel_profile_page.h"
#include "app/steel/pages/steel_reader_hooks.h"

#include <QTest>

#include <memory>

// The steel member pages of a new analysis, on a main window that records what they ask of it,
// with the shipped definition data file and profile catalogue.

namespace fyrel::steel::test {

class SteelPagesFixture {
public:
    // With the shipped profile catalogue, or another one.
    SteelPagesFixture();
    explicit SteelPagesFixture(const std::filesystem::path& catalogue);
    ~SteelPagesFixture();

    // A new analysis: the document reset, every page loaded from it, the snapshots taken and the
    // flags and recorded calls cleared.
    void Reset();
    // The document's project name: empty for an untitled analysis.
    void Name(const QString& projectName) { host.project.ProjectName = projectName; }

    pagekit::test::RecordingHost host;
    document::SystemData systemData;
    SteelPageSources sources;
    std::unique_ptr<SteelProfilePage> steel;
    std::unique_ptr<HeatingPage> heating;
    std::unique_ptr<ElementPage> element;
    std::unique_ptr<MomentDiagramPage> moment;
    std::unique_ptr<SteelReaderHooks> hooks;
    // The captions the heating page gave the gas temperature chart items: true for "nominal".
    QList<bool> gasCaptions;
};

// The control of a page by its system name; the test fails when there is none.
template <typename Control>
Control* Find(const QWidget& page, const QString& name)
{
    auto* control = page.findChild<Control*>(name);
    if (control == nullptr)
        qWarning("no control %s", qPrintable(name));
    return control;
}

// A profile catalogue of the fixtures: IPE 270, IPE 300 as the worked section of the section factor
// (A = 53.8 cm2), HEA 100 and HEA 120.
std::filesystem::path WorkedCatalogue();

// Whether the page's OK is enabled.
bool OkEnabled(const pagekit::Page& page);

// The test classes of the steel page program.
int RunSteelProfilePageTests(int argc, char** argv);
int RunProtectionGridTests(int argc, char** argv);
int RunHeatingPageTests(int argc, char** argv);
int RunElementPageTests(int argc, char** argv);
int RunMomentDiagramPageTests(int argc, char** argv);
int RunSteelProjectTests(int argc, char** argv);
int RunMemberCheckAgreementTests(int argc, char** argv);

} // namespace fyrel::steel::test
