#include "tests/steel/pages_support.h"

#include "app/document/project_reader.h"
#include "app/pagekit/grid_editor/grid.h"
#include "platform/services/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace fyrel::steel::test {
namespace {

// The window's part of a project read, for the steel pages: a confirmation loads the page from
// the document and presses its OK; the end of the read loads every page and retakes the snapshots.
class SteelWindowPages final : public document::ProjectPages {
public:
    explicit SteelWindowPages(SteelPagesFixture& f) : f_(f) {}

    std::optional<int> ListCount(document::ComboList list, const document::ProjectData& project) const override
    {
        const std::optional<int> count = f_.hooks->ListCount(list, project);
        return count ? count : ProjectPages::ListCount(list, project);
    }
    void ConfirmSteel(document::ProjectData& project) override { Confirm(*f_.steel, project); }
    void ConfirmHeating(document::ProjectData& project) override { Confirm(*f_.heating, project); }
    void ConfirmElement(document::ProjectData& project) override { Confirm(*f_.element, project); }
    void ConfirmMomentDiagram(document::ProjectData& project, int axis) override
    {
        f_.hooks->ConfirmMomentDiagram(project, axis);
    }
    void ReadCompleted(document::ProjectData& project, const QString&) override
    {
        for (pagekit::Page* page : Pages()) {
            page->Load(project);
            page->SaveWindow();
        }
        f_.host.flags.ClearIsDirty();
    }

private:
    static void Confirm(pagekit::Page& page, const document::ProjectData& project)
    {
        page.Load(project);
        page.Ok();
    }
    std::vector<pagekit::Page*> Pages() const
    {
        return {f_.heating.get(), f_.steel.get(), f_.element.get(), f_.moment.get()};
    }

    SteelPagesFixture& f_;
};

QString Text(const QWidget& page, const char* name)
{
    return Find<QLineEdit>(page, QString::fromLatin1(name))->text();
}

int Index(const QWidget& page, const char* name)
{
    return Find<QComboBox>(page, QString::fromLatin1(name))->currentIndex();
}

bool Selected(const QWidget& page, const char* name)
{
    return Find<QRadioButton>(page, QString::fromLatin1(name))->isChecked();
}

} // namespace

class SteelProjectTest : public QObject {
    Q_OBJECT

private slots:
    // The two golden projects of the project file's own tests: a protected HEA with a
    // temperature-dependent protection, heated by the maximum of both fires, under bending and
    // axial compression; and an unprotected IPE on three sides under the ISO curve, in bending.
    void protectedMemberUnderCombinedLoading()
    {
        SteelPagesFixture f;
        platform::ScriptedMessageBox messages;
        const platform::ScopedMessageBox scoped(messages);
        SteelWindowPages pages(f);
        QVERIFY(document::ReadFile(f.host.project,
                                   QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr"), pages));
        QVERIFY(messages.ShownBoxes().isEmpty());

        const SteelProfilePage& steel = *f.steel;
        QCOMPARE(Find<QComboBox>(steel, QStringLiteral("cboType"))->currentText(), QStringLiteral("HEA"));
        QCOMPARE(Find<QComboBox>(steel, QStringLiteral("cboProfile"))->currentText(), QStringLiteral("HEA 340"));
        QVERIFY(Selected(steel, "optSection(1)"));
        QVERIFY(Selected(steel, "optExposure(0)"));
        QVERIFY(Selected(steel, "optEncasement(0)"));
        QVERIFY(Selected(steel, "optProtection(2)"));
        QCOMPARE(Text(steel, "txtThickness"), QStringLiteral("25"));
        QCOMPARE(Text(steel, "txtMaterial"), QStringLiteral("Board"));
        const auto* grid = Find<pagekit::Grid>(steel, QStringLiteral("msgProtection"));
        QCOMPARE(grid->Rows(), 34);
        QStringList rows;
        for (int row = 2; row <= 4; ++row)
            for (int col = 0; col < 4; ++col)
                rows << grid->TextMatrix(row, col);
        QCOMPARE(rows,
                 (QStringList{"20", "300", "1200", "0.12", "400", "300", "1200", "0.15", "800", "300", "1200", "0.2"}));
        QVERIFY(OkEnabled(steel));

        QVERIFY(Selected(*f.heating, "optHeating(2)"));
        QCOMPARE(Text(*f.heating, "txtHeating(0)"), QStringLiteral("5"));
        QCOMPARE(Text(*f.heating, "txtHeating(1)"), QStringLiteral("35"));
        QCOMPARE(Text(*f.heating, "txtHeating(2)"), QStringLiteral("0.7"));

        const ElementPage& element = *f.element;
        QCOMPARE(Index(element, "cboAnalysis"), 3);
        QCOMPARE(Find<QComboBox>(element, QStringLiteral("cboSteel"))->currentText(), QStringLiteral("S 355"));
        QCOMPARE(Text(element, "txtNMfi(0)"), QStringLiteral("150"));
        QCOMPARE(Text(element, "txtNMfi(1)"), QStringLiteral("40.5"));
        QCOMPARE(Text(element, "txtNMfi(2)"), QStringLiteral("10"));
        QCOMPARE(Text(element, "txtBLength(1)"), QStringLiteral("4"));
        QCOMPARE(Text(element, "txtk1"), QStringLiteral("1"));
        QCOMPARE(Find<QLabel>(element, QStringLiteral("lblElement(30)"))->text(), QStringLiteral("(defined)"));
        QCOMPARE(Find<QLabel>(element, QStringLiteral("lblElement(31)"))->text(), QStringLiteral("(defined)"));
        QVERIFY(OkEnabled(element));

        QCOMPARE(f.host.project.MomentDiagramY, (document::MomentDiagram{0, 0, 40.5F, -20.0F, 0.0F}));
        QCOMPARE(f.host.project.MomentDiagramZ, (document::MomentDiagram{1, 2, 10.0F, 5.0F, 12.5F}));
        f.moment->OpenForAxis(2);
        QCOMPARE(Index(*f.moment, "cboDiagram"), 2);
        QCOMPARE(Index(*f.moment, "cboLoad"), 1);
        QCOMPARE(Text(*f.moment, "txtSlenderness(2)"), QStringLiteral("12.5"));
        f.moment->Cancel();
        QVERIFY(!f.host.flags.CheckIsDirty());
    }

    void unprotectedMemberInBending()
    {
        SteelPagesFixture f;
        SteelWindowPages pages(f);
        QVERIFY(document::ReadFile(f.host.project, QStringLiteral(FYREL_FIXTURES "/document/project/any_user_fire.fyr"),
                                   pages));
        QCOMPARE(Find<QComboBox>(*f.steel, QStringLiteral("cboProfile"))->currentText(), QStringLiteral("IPE 140"));
        QVERIFY(Selected(*f.steel, "optSection(0)"));
        QVERIFY(Selected(*f.steel, "optExposure(1)"));
        QVERIFY(Selected(*f.heating, "optHeating(3)"));
        QVERIFY(!Find<QLineEdit>(*f.heating, QStringLiteral("txtHeating(0)"))->isEnabled());
        QCOMPARE(f.gasCaptions.last(), true);
        const ElementPage& element = *f.element;
        QCOMPARE(Index(element, "cboAnalysis"), 2);
        QCOMPARE(Index(element, "cboElement"), 1);
        QVERIFY(!Find<QCheckBox>(element, QStringLiteral("chkElement"))->isChecked());
        QCOMPARE(Text(element, "txtPfid"), QStringLiteral("12.5"));
        QCOMPARE(Text(element, "txtSpan"), QStringLiteral("6"));
        // The moment of the distributed load on a simple beam, p L^2 / 8, is derived on loading.
        QCOMPARE(Text(element, "txtMfid"), QStringLiteral("56.25"));
        QCOMPARE(Text(element, "txtk2"), QStringLiteral("1"));
        // kappa1 of an unprotected member exposed on three sides.
        QCOMPARE(Text(element, "txtk1"), QStringLiteral("0.7"));
        QCOMPARE(f.host.project.element.txtMfid, QStringLiteral("56.25"));
    }

    void indexBeyondTheCatalogueFailsTheRead()
    {
        // A profile index that the catalogue does not hold is no valid project.
        SteelPagesFixture f(WorkedCatalogue());
        platform::ScriptedMessageBox messages({1});
        const platform::ScopedMessageBox scoped(messages);
        SteelWindowPages pages(f);
        QVERIFY(!document::ReadFile(f.host.project,
                                    QStringLiteral(FYREL_FIXTURES "/document/project/any_user_fire.fyr"), pages));
        QCOMPARE(messages.ShownBoxes().size(), 1);
        QVERIFY(messages.ShownBoxes().first().prompt.startsWith(QStringLiteral("Error Open File")));
    }
};

int RunSteelProjectTests(int argc, char** argv)
{
    SteelProjectTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::steel::test

#include "pages_project_test.moc"
