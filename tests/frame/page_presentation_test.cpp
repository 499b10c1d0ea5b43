#include "program_harness.h"
#include "window_tests.h"

#include "app/frame/main_menus.h"
#include "app/pagekit/grideditor/grid.h"
#include "app/pagekit/page.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace fyrel::frame::test {
namespace {

// Pages by number: 1 compartment, 2 layers, 3 fire, 4 steel profile, 5 element, 8 parameters,
// 9 bending-moment diagram, 10 heating.
constexpr int kInputPages[] = {1, 2, 3, 4, 5, 8, 9, 10};

QString FixtureProject(const char* name)
{
    return QStringLiteral(FYREL_FIXTURES "/document/project/") + QLatin1String(name);
}

// Whether every part of a widget lies inside each widget that holds it, up to the window.
bool WhollyShown(const QWidget& widget)
{
    QRect rect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    for (const QWidget* holder = widget.parentWidget(); holder != nullptr; holder = holder->parentWidget()) {
        const QRect held(holder->mapTo(holder->window(), QPoint(0, 0)), holder->size());
        if (!held.contains(rect))
            return false;
    }
    return true;
}

// What is cut on a shown grid at the window's size, or an empty text.
QString CutOf(const pages::Grid& grid)
{
    if (!WhollyShown(grid))
        return QStringLiteral("the grid lies partly outside the window");
    if (grid.horizontalScrollBar()->maximum() > 0)
        return QStringLiteral("its columns need a scroll bar");
    for (int col = 0; col < grid.columnCount(); ++col) {
        if (grid.columnWidth(col) < grid.horizontalHeader()->sectionSizeHint(col))
            return QStringLiteral("the heading of column %1 is cut").arg(col);
    }
    // Only the protection table of up to 32 temperatures scrolls; every other grid shows every row
    // whole.
    if (grid.objectName() == QLatin1String("msgProtection"))
        return {};
    if (grid.verticalScrollBar()->maximum() > 0)
        return QStringLiteral("its rows need a scroll bar");
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.rowViewportPosition(row) + grid.rowHeight(row) > grid.viewport()->height())
            return QStringLiteral("row %1 is cut").arg(row + grid.FixedRows());
    }
    return {};
}

} // namespace

// How the input pages present themselves in the window the program starts with: every grid row and
// heading readable, every access key working, every grid and button explained by "What's This?".
class PagePresentationTest : public QObject {
    Q_OBJECT

private slots:
    void gridsShowEveryRowAndHeading_data()
    {
        QTest::addColumn<QString>("project");
        QTest::newRow("design fire") << FixtureProject("rect_design_fire.fyr");
        QTest::newRow("user fire") << FixtureProject("any_user_fire.fyr");
    }

    void gridsShowEveryRowAndHeading()
    {
        QFETCH(QString, project);
        ProgramHarness program({project});
        QVERIFY(program.h.started);
        MainWindow& window = *program.h.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize startUp = window.size();
        for (int number : kInputPages) {
            Page* page = window.PageAt(number);
            QVERIFY(page != nullptr);
            page->Open();
            QCoreApplication::processEvents();
            QCOMPARE(window.size(), startUp);
            for (const pages::Grid* grid : page->findChildren<pages::Grid*>()) {
                if (!grid->isVisible())
                    continue;
                const QString cut = CutOf(*grid);
                QVERIFY2(cut.isEmpty(), qPrintable(grid->objectName() + QStringLiteral(": ") + cut));
            }
            page->Cancel();
        }
    }

    void captionAccessKeysLeadToTheirControls()
    {
        ProgramHarness program;
        QVERIFY(program.h.started);
        for (int number : kInputPages) {
            const Page* page = program.h.window->PageAt(number);
            QVERIFY(page != nullptr);
            for (const QLabel* label : page->findChildren<QLabel*>()) {
                const QString text = QString(label->text()).remove(QStringLiteral("&&"));
                if (text.contains(QLatin1Char('&')) && !text.contains(QLatin1Char(';')))
                    QVERIFY2(label->buddy() != nullptr, qPrintable(page->objectName() + QStringLiteral(": ") + label->text()));
            }
        }
    }

    void whatsThisExplainsButtonsAndGrids()
    {
        ProgramHarness program({FixtureProject("rect_design_fire.fyr")});
        QVERIFY(program.h.started);
        MainWindow& window = *program.h.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int number : kInputPages) {
            const Page* page = window.PageAt(number);
            for (const QWidget* control : {static_cast<const QWidget*>(page->OkButton()),
                                           static_cast<const QWidget*>(page->CancelButton())})
                QVERIFY2(!control->whatsThis().isEmpty(), qPrintable(control->objectName()));
        }
        for (int number : {3, 4}) {
            for (const pages::Grid* grid : window.PageAt(number)->findChildren<pages::Grid*>())
                QVERIFY2(!grid->whatsThis().isEmpty(), qPrintable(grid->objectName()));
        }

        // A right click into the cells of a grid offers the grid's help.
        Page& fire = *window.PageAt(3);
        fire.Open();
        auto* grid = fire.findChild<pages::Grid*>(QStringLiteral("msgFireCurve1"));
        QVERIFY(grid != nullptr && grid->isVisible());
        QWidget* offered = nullptr;
        QTimer::singleShot(0, [&offered] {
            offered = QApplication::activePopupWidget();
            if (offered != nullptr)
                offered->close();
        });
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, grid->CellRect(2, 1).center());
        QVERIFY(offered != nullptr);
        QCOMPARE(offered->objectName(), QStringLiteral("mnuWhatsThis"));
        fire.Cancel();
    }
};

int RunPagePresentationTests(int argc, char** argv)
{
    PagePresentationTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "page_presentation_test.moc"
