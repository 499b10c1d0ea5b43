#include "access_keys.h"
#include "program_harness.h"
#include "window_tests.h"

#include "app/charts/chart_page.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/main_menus.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/page.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QAction>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace fyrel::frame::test {
namespace {

// Every page the flow chart opens: the input pages and 7, the strategy page.
constexpr int kAllPages[] = {1, 2, 3, 4, 5, 7, 8, 9, 10};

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
QString CutOf(const pagekit::Grid& grid)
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

// The access-key clashes of the windows a test walks, each once, with the first place that showed it.
class ClashLog {
public:
    void Walk(const QWidget& window, const QString& where)
    {
        ++walks;
        for (const QString& clash : AccessKeyClashes(window)) {
            if (!clashes_.contains(clash))
                clashes_.insert(clash, where);
        }
    }
    // Every window on show, the windows of their own that a command opened included.
    void WalkShownWindows(const QString& where)
    {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                Walk(*window, where);
        }
    }
    // Walks the modal window that `open` shows, then closes it.
    void WalkModal(const QString& where, const std::function<void()>& open)
    {
        bool walked = false;
        QTimer::singleShot(0, [this, where, &walked] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                Walk(*modal, where);
                walked = true;
                modal->close();
            }
        });
        open();
        if (!walked)
            clashes_.insert(QStringLiteral("no window shown"), where);
    }
    // One line a clash; the message of a failed check is cut short, so each goes to the log whole.
    QStringList Found() const
    {
        QStringList found;
        for (auto clash = clashes_.cbegin(); clash != clashes_.cend(); ++clash) {
            found << clash.key() + QStringLiteral(" (") + clash.value() + QLatin1Char(')');
            qWarning("%s", qPrintable(found.back()));
        }
        return found;
    }

    int walks = 0;

private:
    QMap<QString, QString> clashes_;
};

// The page in each state its choices give it: every option and every entry of every short list that
// the page shows, one after the other, with `visit` called after each choice and once before.
void VisitStates(QWidget& page, const std::function<void(const QString&)>& visit)
{
    visit(QStringLiteral("as opened"));
    for (QRadioButton* option : page.findChildren<QRadioButton*>()) {
        if (option->isVisibleTo(&page) && option->isEnabled()) {
            option->click();
            visit(option->objectName());
        }
    }
    for (QComboBox* list : page.findChildren<QComboBox*>()) {
        // The in-cell editors' lists belong to cells, not to the page's state.
        if (!list->isVisibleTo(&page) || !list->isEnabled() || list->count() > 12)
            continue;
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            visit(list->objectName() + QLatin1Char(' ') + list->itemText(i));
        }
    }
}

} // namespace

// How the input pages present themselves in the window the program starts with: every grid row and
// heading readable, every access key working, every grid and button explained by "What's This?".
class PagePresentationTest : public QObject {
    Q_OBJECT

private slots:
    void gridsShowEveryRowAndHeading_data() { AddGoldenProjectRows(); }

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
            pagekit::Page* page = window.PageAt(number);
            QVERIFY(page != nullptr);
            page->Open();
            QCoreApplication::processEvents();
            QCOMPARE(window.size(), startUp);
            for (const pagekit::Grid* grid : page->findChildren<pagekit::Grid*>()) {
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
            const pagekit::Page* page = program.h.window->PageAt(number);
            QVERIFY(page != nullptr);
            for (const QLabel* label : page->findChildren<QLabel*>()) {
                const QString text = QString(label->text()).remove(QStringLiteral("&&"));
                if (text.contains(QLatin1Char('&')) && !text.contains(QLatin1Char(';')))
                    QVERIFY2(label->buddy() != nullptr,
                             qPrintable(page->objectName() + QStringLiteral(": ") + label->text()));
            }
        }
    }

    // Alt and a letter lead to one place only: no two controls or menus that the main window shows
    // together share an access key, with the flow chart or any page in any state of its choices
    // (a user fire and a design fire, a wall and the ceiling), and no two items of one menu do.
    void accessKeysLeadToOnePlace_data() { AddGoldenProjectRows(); }

    void accessKeysLeadToOnePlace()
    {
        QFETCH(QString, project);
        ProgramHarness program({project});
        QVERIFY(program.h.started);
        MainWindow& window = *program.h.window;
        ClashLog log;
        log.Walk(window, QStringLiteral("flow chart"));
        for (int number : kAllPages) {
            pagekit::Page& page = *window.PageAt(number);
            page.Open();
            VisitStates(page,
                        [&](const QString& state) { log.Walk(window, page.objectName() + QLatin1Char(' ') + state); });
            page.Cancel();
        }
        // The layers page of a wall and of the ceiling.
        pagekit::Page& compartment = *window.PageAt(page::kCompartment);
        auto* boundaries = compartment.findChild<QComboBox*>(QStringLiteral("cboLayers"));
        QVERIFY(boundaries != nullptr);
        for (const QString& boundary : {QStringLiteral("Wall 1"), QStringLiteral("Ceiling")}) {
            compartment.Open();
            boundaries->setCurrentIndex(boundaries->findText(boundary));
            compartment.findChild<QPushButton*>(QStringLiteral("cmdDefine"))->click();
            log.Walk(window, boundary);
            window.PageAt(page::kLayers)->Cancel();
            compartment.Cancel();
        }
        const QStringList found = log.Found();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The windows besides the pages keep their access keys apart too: the material tables, a
    // chart with its options and page setup, the report with its margins, and the About box.
    void otherWindowsKeepAccessKeysApart()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ClashLog log;
        // The material tables open only without a project.
        for (int table : {0, 1}) {
            w.OpenMaterials(table);
            log.WalkShownWindows(QStringLiteral("material table %1").arg(table));
            auto* cancel = w.findChild<QPushButton*>(QStringLiteral("cmdEscMaterials"));
            QVERIFY(cancel != nullptr);
            cancel->click();
        }
        log.WalkModal(QStringLiteral("About box"), [&w] { w.RunCommand(MenuCommand::About); });

        const QString project = h.PathOf(QStringLiteral("Office.fyr"));
        QVERIFY(QFile::copy(QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr"), project));
        QVERIFY(w.Commands().OpenAnalysis(project));
        w.ShowChart(1); // the rate of heat release of the design fire
        auto* chart = w.findChild<charts::ChartPage*>();
        QVERIFY(chart != nullptr && chart->isVisible());
        log.WalkShownWindows(QStringLiteral("chart"));
        chart->SetDialogRunner([&log](QDialog& dialog) { log.Walk(dialog, QStringLiteral("chart dialog")); });
        const int walked = log.walks;
        chart->ShowOptions();
        // File "Page Setup" opens this one too.
        chart->ShowPageSetup();
        QCOMPARE(log.walks, walked + 2);
        chart->Close();

        w.RunCommand(MenuCommand::Report);
        auto* report = w.findChild<QWidget*>(QStringLiteral("frmReport"));
        QVERIFY(report != nullptr && report->isVisible());
        log.WalkShownWindows(QStringLiteral("report"));
        auto* margins = report->findChild<QAction*>(QStringLiteral("mnuMargins"));
        QVERIFY(margins != nullptr);
        log.WalkModal(QStringLiteral("report margins"), [margins] { margins->trigger(); });
        report->close();

        const QStringList found = log.Found();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void whatsThisExplainsButtonsAndGrids()
    {
        ProgramHarness program({FixtureProject("rect_design_fire.fyr")});
        QVERIFY(program.h.started);
        MainWindow& window = *program.h.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int number : kInputPages) {
            const pagekit::Page* page = window.PageAt(number);
            for (const QWidget* control :
                 {static_cast<const QWidget*>(page->OkButton()), static_cast<const QWidget*>(page->CancelButton())})
                QVERIFY2(!control->whatsThis().isEmpty(), qPrintable(control->objectName()));
        }
        for (int number : {3, 4}) {
            for (const pagekit::Grid* grid : window.PageAt(number)->findChildren<pagekit::Grid*>())
                QVERIFY2(!grid->whatsThis().isEmpty(), qPrintable(grid->objectName()));
        }

        // A right click into the cells of a grid offers the grid's help.
        pagekit::Page& fire = *window.PageAt(3);
        fire.Open();
        auto* grid = fire.findChild<pagekit::Grid*>(QStringLiteral("msgFireCurve1"));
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
