/*
 * Reads project files with the document reader and checks that the compartment page ends up
 * showing and confirming them. The reader calls back through CompartmentReaderPages, which loads
 * the project into the real page and then checks or confirms it there. The tests afterwards look
 * at the page's tables and controls and at the calls recorded by the host.
 */
#include "compartment_page_tests.h"
#include "compartment_test_support.h"

#include "app/document/project_reader.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pages/compartment/calc/boundary_codes.h"
#include "app/pages/compartment/compartment_reader_hooks.h"
#include "app/pages/compartment/ventilation_frame.h"
#include "app/pages/compartment/walls_table.h"

#include <QRadioButton>
#include <QTest>

// A project read from a file sets the compartment page as a user would and confirms it: the
// page then shows the file's compartment, its walls table derived from the file's boundaries.

namespace fyrel::pages::test {
namespace {

// The reader's page hooks as the main window answers them for the compartment page.
class CompartmentReaderPages final : public document::ProjectPages {
public:
    // Keeps references to the pages and hooks to the compartment page, so the Pages object has to
    // outlive the reader.
    explicit CompartmentReaderPages(Pages& pages) : pages_(pages), hooks_(*pages.compartment) {}

    void NumberWallTypes(document::ProjectData& project) override { hooks_.NumberWallTypes(project); }
    // Check judges the page's controls, so the project has to be loaded into them first. The
    // method can be const because the page is reached through a reference.
    bool CheckCompartment(const document::ProjectData& project) const override
    {
        pages_.compartment->Load(project);
        return pages_.compartment->Check();
    }
    // Confirms as a user's OK would, with the same effects on the host, which the test finds later
    // as "step mark 3 1".
    void ConfirmCompartment(document::ProjectData& project) override
    {
        pages_.compartment->Load(project);
        pages_.compartment->Ok();
    }

private:
    Pages& pages_;
    CompartmentReaderHooks hooks_;
};

} // namespace

class CompartmentProjectTest : public QObject {
    Q_OBJECT

private slots:
    // Reads one rectangular and one any-shaped project. Types are numbered by first appearance
    // from the floor on: in the first file floor, ceiling and walls have three different
    // build-ups, giving 1, 2 and 3, while in the second the ceiling shares type 1 with the floor.
    void aReadProjectShowsItsCompartment()
    {
        const struct {
            const char* file;
            bool rectangular;
            QStringList types;    // floor, ceiling, walls 1 to 4
            QStringList openings; // the same order
            QStringList lengths;  // walls 1 to 4
            int extractors;
        } rows[] = {
            {"rect_design_fire.fyr",
             true,
             {" 1", " 2", " 3", " 3", " 3", " 3"},
             {"", " yes", " yes", "", " yes", ""},
             {Typed("12.5"), "8", Typed("12.5"), "8"},
             2},
            {"any_user_fire.fyr",
             false,
             {" 1", " 1", " 2", " 3", " 3", " 3"},
             {"", "", "", " yes", "", ""},
             {"10", "6", "10", "6"},
             0},
        };
        for (const auto& row : rows) {
            // Each file gets new pages, so nothing shown can stem from the file before.
            Pages pages;
            CompartmentReaderPages reader(pages);
            const QString path = QStringLiteral(FYREL_FIXTURES "/document/project/") + QString::fromLatin1(row.file);
            QVERIFY2(document::ReadFile(pages.host.project, path, reader), row.file);

            const WallsTable& table = pages.compartment->Walls();
            QStringList types;
            QStringList openings;
            // This order must match the columns of the rows above: floor, ceiling, then walls 1 to
            // 4.
            for (int boundary : {kFloor, kCeiling, 1, 2, 3, 4}) {
                types << table.Type(boundary);
                openings << table.Openings(boundary);
            }
            QStringList lengths;
            for (int wall = 1; wall <= 4; ++wall)
                lengths << table.Length(wall);
            // The failure message shows the list actually found, joined with bars, rather than the
            // file name.
            QVERIFY2(types == row.types, qPrintable(types.join('|')));
            QVERIFY2(openings == row.openings, qPrintable(openings.join('|')));
            QVERIFY2(lengths == row.lengths, qPrintable(lengths.join('|')));
            QVERIFY2(pages.Find<QRadioButton>("optCompartment(0)").isChecked() == row.rectangular, row.file);
            QVERIFY2(pages.Find("txtExtractors").text() == QString::number(row.extractors), row.file);
            // The compartment was confirmed, without the warning: the file has openings.
            QVERIFY2(pages.host.calls.contains(QStringLiteral("step mark 3 1")), row.file);
            QVERIFY2(!pages.host.calls.join('|').contains(QStringLiteral("no openings")), row.file);
            QVERIFY2(pages.CompartmentOk(), row.file);
        }

        // The rectangle's dimensions and extractors, as the file holds them.
        Pages pages;
        CompartmentReaderPages reader(pages);
        QVERIFY(document::ReadFile(pages.host.project,
                                   QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr"), reader));
        QCOMPARE(pages.Find("txtRectCompartment(1)").text(), Typed("12.5"));
        const pagekit::Grid& vents = pages.compartment->Ventilation().Table();
        // Row 3 is the second extractor. The file has two, so row 4 is grey.
        QCOMPARE(vents.TextMatrix(3, 3), Typed("0.8"));
        QCOMPARE(vents.TextMatrix(3, 4), QStringLiteral("in"));
        QVERIFY(vents.IsCellGreyed(4, 1));
    }
};

// Runs the class's tests and returns 0 when all of them pass.
int RunCompartmentProjectTests(int argc, char** argv)
{
    CompartmentProjectTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::pages::test

#include "compartment_project_test.moc"
