#include "program_harness.h"

#include "app/frame/flow_steps.h"
#include "app/pagekit/grideditor/grid.h"
#include "platform/services/locale_access.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// What a user sees and types on the input pages of the program as its start-up builds them: the
// definition data reach the pages after the pages were made, and keys typed into a grid stay in it.

namespace fyrel::frame::test {
namespace {

// Opens a copy of the golden office project in the started program and brings its window to the
// front, as a user types into it.
bool OpenOffice(Harness& h)
{
    const QString project = h.PathOf(QStringLiteral("Office.fyr"));
    MainWindow& w = *h.window;
    if (!h.started || !QFile::copy(QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr"), project)
        || !w.Commands().OpenAnalysis(project))
        return false;
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

template <typename Control>
Control& Find(QWidget& page, const char* name)
{
    auto* control = page.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        qFatal("no control %s", name);
    return *control;
}

// The layers and openings page of wall 1 of the golden project, opened from the flow chart.
Page& OpenWallOne(MainWindow& w)
{
    w.RunFlowStep(step::kCompartment);
    Page& compartment = *w.PageAt(page::kCompartment);
    auto& boundaries = Find<QComboBox>(compartment, "cboLayers");
    boundaries.setCurrentIndex(boundaries.findText(QStringLiteral("Wall 1")));
    Find<QPushButton>(compartment, "cmdDefine").click();
    return *w.PageAt(page::kLayers);
}

// Keys as the keyboard sends them: to whatever control has the focus at each key.
void Type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void Press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

} // namespace

class InputPagesTest : public QObject {
    Q_OBJECT

private slots:
    // The partial factors of the active measures come from the definition data file, which the
    // start-up loads after it has made the pages.
    void firePageShowsTheLoadedFactors()
    {
        ProgramHarness program;
        QVERIFY(program.h.started);
        MainWindow& w = *program.h.window;

        // A new analysis: sprinklers ticked show their factor 0.61.
        w.RunFlowStep(step::kFire);
        Page& fire = *w.PageAt(page::kFire);
        QCOMPARE(w.CurrentPage(), &fire);
        Find<QCheckBox>(fire, "chkActive(1)").click();
        QCOMPARE(Find<QLabel>(fire, "lblActive(1)").text(), QStringLiteral("0.61"));
        fire.CancelButton()->click();

        // The golden office: dn = 0.61 x 0.87 x 0.78 x 1.5 x 1.5 = 0.9314 and
        // q_f,d = 511 x 1.35 x 1 x 0.9314 x 0.8 = 514.0 MJ/m2, as the report and the run have them.
        QVERIFY(OpenOffice(program.h));
        w.RunFlowStep(step::kFire);
        QCOMPARE(Find<QLabel>(fire, "lblActive(0)").text(), QStringLiteral("0.9314"));
        QCOMPARE(Find<QLabel>(fire, "lblqfd").text(), QStringLiteral("514.0"));
        QCOMPARE(Find<QLabel>(fire, "lblActive(1)").text(), QStringLiteral("0.61"));
    }

    // Typing through the openings table with Tab: every value lands in the openings, none in the
    // wall's layers above them.
    void tabKeepsTypingInTheOpeningsTable()
    {
        ProgramHarness program;
        QVERIFY(OpenOffice(program.h));
        MainWindow& w = *program.h.window;
        Page& layers = OpenWallOne(w);
        QCOMPARE(w.CurrentPage(), &layers);
        auto& openings = Find<pages::Grid>(layers, "msgOpenings");
        auto& layerGrid = Find<pages::Grid>(layers, "msgLayers");
        QCOMPARE(layerGrid.TextMatrix(2, 2), QStringLiteral("20"));

        openings.SetCurrent(2, 1);
        openings.setFocus();
        // Sill, soffit and width of the first opening, then on past the row's end.
        for (const char* value : {"0", "2", "1.5"}) {
            Type(QString::fromLatin1(value));
            Press(Qt::Key_Tab);
        }
        Press(Qt::Key_Tab); // over the variation
        Press(Qt::Key_Tab); // over the adiabatic flag, to the next opening
        Type(QStringLiteral("2.0"));
        Press(Qt::Key_Return);

        QCOMPARE(openings.TextMatrix(2, 1), QStringLiteral("0"));
        QCOMPARE(openings.TextMatrix(2, 2), QStringLiteral("2"));
        QCOMPARE(openings.TextMatrix(2, 3), QStringLiteral("1.5"));
        QCOMPARE(openings.TextMatrix(3, 1), QStringLiteral("2.0"));
        QVERIFY(openings.hasFocus());
        QCOMPARE(layerGrid.TextMatrix(2, 2), QStringLiteral("20"));
        QCOMPARE(w.CurrentPage(), &layers);
    }

    // The first list opened in a cell of the session: the editor stays open over its cell while the
    // list is open, so that the choice and the keys after it stay in that cell.
    void firstListOfTheSessionKeepsItsCell()
    {
        ProgramHarness program;
        QVERIFY(OpenOffice(program.h));
        MainWindow& w = *program.h.window;
        Page& layers = OpenWallOne(w);
        auto& openings = Find<pages::Grid>(layers, "msgOpenings");
        auto& layerGrid = Find<pages::Grid>(layers, "msgLayers");
        auto& variation = Find<QComboBox>(layers, "cboEditO");

        openings.SetCurrent(2, 4);
        openings.setFocus();
        Press(Qt::Key_C); // "Constant"
        QVERIFY(variation.hasFocus());
        QTest::mouseClick(&variation, Qt::LeftButton, {}, QPoint(variation.width() - 8, variation.height() / 2));
        QTRY_VERIFY(variation.view()->isVisible());
        // Esc closes the list only: the editor and the page stay.
        Press(Qt::Key_Escape);
        QTRY_VERIFY(!variation.view()->isVisible());
        QVERIFY(variation.hasFocus());
        QCOMPARE(w.CurrentPage(), &layers);

        QTest::mouseClick(&variation, Qt::LeftButton, {}, QPoint(variation.width() - 8, variation.height() / 2));
        QTRY_VERIFY(variation.view()->isVisible());
        Press(Qt::Key_Down);
        Press(Qt::Key_Return); // "Temp Dependent" chosen, the list closes
        QTRY_VERIFY(!variation.view()->isVisible());
        QVERIFY(variation.hasFocus());
        Press(Qt::Key_Return);
        QCOMPARE(openings.TextMatrix(2, 4), QStringLiteral("Temp Dependent"));
        QVERIFY(openings.hasFocus());

        // The keys after the choice edit the openings table too.
        Press(Qt::Key_Left);
        Type(QStringLiteral("15"));
        Press(Qt::Key_Return);
        QCOMPARE(openings.TextMatrix(2, 3), QStringLiteral("15"));
        QCOMPARE(layerGrid.TextMatrix(2, 2), QStringLiteral("20"));
        QCOMPARE(w.CurrentPage(), &layers);
    }
};

} // namespace fyrel::frame::test

int main(int argc, char** argv)
{
    return fyrel::frame::test::RunTestProgram<fyrel::frame::test::InputPagesTest>(argc, argv);
}

#include "input_pages_test.moc"
