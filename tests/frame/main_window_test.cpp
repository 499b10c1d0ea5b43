#include "window_test_support.h"
#include "window_tests.h"

#include "app/document/project_writer.h"
#include "app/document/registry.h"
#include "app/frame/flow_chart.h"
#include "app/frame/main_menus.h"
#include "app/frame/calc/mru_file_list.h"
#include "app/frame/startup.h"
#include "app/frame/status_panels.h"
#include "app/frame/window_zone_run.h"

#include <cerrno>
#include <cstring>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace fyrel::frame::test {
namespace {

using namespace platform::msg;

document::cRegistry RecentFilesKey()
{
    document::cRegistry registry;
    registry.SetClassKey(document::HKEY_CURRENT_USER);
    registry.SetSectionKey(QStringLiteral("Software\\Fyrel\\Files"));
    return registry;
}

QString StoredRecentFile(int i)
{
    document::cRegistry registry = RecentFilesKey();
    registry.SetValueKey(QStringLiteral("File%1").arg(i));
    return registry.Value().toString();
}

bool ItemEnabled(const MainWindow& window, const QString& name)
{
    return window.Menus().Item(name)->isEnabled();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ClearSettings(); }

    void withoutDefinitionDataTheProgramEnds()
    {
        QTemporaryDir empty;
        Harness h({}, empty.path());
        QVERIFY(!h.started);
        QCOMPARE(h.box.ShownBoxes().size(), 1);
        QCOMPARE(h.box.ShownBoxes()[0].prompt,
                 QStringLiteral("Could not load definition files. Please reinstall Fyrel and retry."));
        QCOMPARE(h.box.ShownBoxes()[0].style, kCritical);
        QCOMPARE(h.box.ShownBoxes()[0].title, QStringLiteral("Fyrel V2.2"));
    }

    void startShowsAnUntitledFlowChartWithTheStoredRecentFiles()
    {
        cMRUFileList stored;
        stored.SetMaxFileCount(4);
        stored.AddFile(QStringLiteral("/projects/old.fyr"));
        stored.AddFile(QStringLiteral("/projects/new.fyr"));
        document::cRegistry registry = RecentFilesKey();
        QVERIFY(stored.Save(registry));

        Harness h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Fyrel v2.2"));
        QCOMPARE(w.CurrentPage(), static_cast<QWidget*>(&w.FlowChartPage()));
        QVERIFY(h.box.ShownBoxes().isEmpty());
        QVERIFY(!w.Flags().CheckIsDirty());
        for (const int index : {3, 5, 7}) {
            QVERIFY2(!w.FlowChartPage().Button(index).isEnabled(), "no page is confirmed yet");
        }
        for (int panel = 3; panel <= 7; ++panel) {
            QCOMPARE(w.StatusBar().Enabled(panel), std::optional<bool>(false));
        }
        QVERIFY(!ItemEnabled(w, QStringLiteral("mnuViewHotTemp")));
        QVERIFY(!w.Menus().ChartEntry(QStringLiteral("st"))->isEnabled());
        QVERIFY2(ItemEnabled(w, QStringLiteral("mnuViewRHR")), "the fire-data charts keep their state");
        QVERIFY(w.Menus().Item(QStringLiteral("mnuFile(1)"))->isVisible());
        QCOMPARE(w.Menus().Item(QStringLiteral("mnuFile(1)"))->text(), QStringLiteral("&1)  /projects/new.fyr"));
        QCOMPARE(w.Menus().Item(QStringLiteral("mnuFile(2)"))->text(), QStringLiteral("&2)  /projects/old.fyr"));
        QVERIFY(!w.Menus().Item(QStringLiteral("mnuFile(3)"))->isVisible());
        QVERIFY(w.Menus().Item(QStringLiteral("mnuFile(5)"))->isVisible());
        QCOMPARE(w.RecentFiles().MaxFileCount(), 4);
    }

    void commandLineProjectIsOpenedAndListed()
    {
        struct Row {
            const char* name;
            QString argument; // relative to the harness folder
            bool fileExists;
            QString projectName;
            QStringList prompts;
        };
        const Row rows[] = {
            {"a project file", "Hall.fyr", true, "Hall", {}},
            {"another extension reads the project of that name", "Hall.dat", true, "Hall", {}},
            {"a missing file is reported by its name and not listed",
             "Gone.fyr",
             false,
             "",
             {"Error Open File53: File not found (%1/Gone.fyr: %2)"}},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            QTemporaryDir folder;
            ClearSettings();
            const QString argument = folder.path() + QLatin1Char('/') + row.argument;
            if (row.fileExists) {
                document::ProjectData project;
                project.txtName = QStringLiteral("from the file");
                QVERIFY(document::WriteFile(project, folder.path() + QStringLiteral("/Hall.fyr"), false));
            }
            Harness h({argument});
            QVERIFY2(h.started, row.name);
            MainWindow& w = *h.window;
            QCOMPARE(w.Document().ProjectName, row.projectName);
            QStringList prompts;
            for (const QString& prompt : row.prompts) {
                prompts << prompt.arg(folder.path(), QString::fromLocal8Bit(std::strerror(ENOENT)));
            }
            QCOMPARE(h.Prompts(), prompts);
            const QString listed = folder.path() + QLatin1Char('/')
                                   + QString(row.argument).replace(QStringLiteral(".dat"), QStringLiteral(".fyr"));
            QCOMPARE(w.RecentFiles().File(1), row.fileExists ? listed : QString());
            QCOMPARE(w.StatusBar().Text(1), row.fileExists ? QStringLiteral("Hall.fyr") : QString());
            QCOMPARE(w.Menus().NameBox().text(), row.fileExists ? QStringLiteral("from the file") : QString());
            QVERIFY2(!w.Flags().CheckIsDirty(), row.name);
        }
    }

    void documentCommandsAskAndAnswer()
    {
        struct Row {
            const char* name;
            std::function<void(Harness&)> setUp; // the analysis before the command
            std::function<void(MainWindow&)> command;
            QList<int> answers;
            QStringList dialogAnswers; // file names in the harness folder; "" cancels
            QStringList prompts;
            QStringList dialogs;
            QString nameAfter;
            bool dirtyAfter;
            std::function<void(Harness&)> check;
        };
        const auto dirty = [](Harness& h) { h.window->Flags().Fire.Dirty = true; };
        const auto namedHall = [](Harness& h) {
            h.WriteProject(QStringLiteral("Hall"));
            QVERIFY(h.window->Commands().OpenAnalysis(h.PathOf(QStringLiteral("Hall.fyr"))));
        };
        const auto namedDirtyHall = [namedHall, dirty](Harness& h) {
            namedHall(h);
            dirty(h);
        };
        const auto newAnalysis = [](MainWindow& w) { w.Commands().NewAnalysis(); };
        const auto open = [](MainWindow& w) { w.Commands().OpenAnalysis(QString()); };
        const auto save = [](MainWindow& w) { w.Commands().SaveFile(); };
        const auto saveAs = [](MainWindow& w) { w.Commands().SaveFileAs(); };
        const QString untitled = QStringLiteral("Save changes to Untitled?");
        const QString hall = QStringLiteral("Save changes to Hall?");

        // clang-format off
        const Row rows[] = {
            {"new, unsaved, Cancel keeps everything", dirty, newAnalysis, {kResultCancel}, {}, {untitled}, {}, "", true, {}},
            {"new, unsaved, No resets", dirty, newAnalysis, {kResultNo}, {}, {untitled}, {}, "", false, {}},
            {"new, unsaved, Yes and the Save dialog cancelled keeps everything", dirty, newAnalysis, {kResultYes}, {""},
             {untitled}, {"save"}, "", true, {}},
            {"new, unsaved, Yes saves then resets", dirty, newAnalysis, {kResultYes}, {"Saved.fyr"}, {untitled},
             {"save"}, "", false,
             [](Harness& h) { QVERIFY(QFile::exists(h.PathOf(QStringLiteral("Saved.fyr")))); }},
            {"new without changes asks nothing", {}, newAnalysis, {}, {}, {}, {}, "", false, {}},
            {"open on a named project: Yes saves in place, then the Open dialog", namedDirtyHall, open, {kResultYes},
             {"Other.fyr"}, {hall}, {"open"}, "Other", false,
             [](Harness& h) { QVERIFY(h.window->RecentFiles().File(2).endsWith(QStringLiteral("/Hall.fyr"))); }},
            {"open, Cancel at the question", namedDirtyHall, open, {kResultCancel}, {}, {hall}, {}, "Hall", true, {}},
            {"open, the dialog cancelled", namedHall, open, {}, {""}, {}, {"open"}, "Hall", false, {}},
            {"open a .tem reads the project of that name", {}, open, {}, {"Other.tem"}, {}, {"open"}, "Other", false,
             [](Harness& h) { QCOMPARE(h.window->windowTitle(), QStringLiteral("Fyrel v2.2 - Other")); }},
            {"save of a named project writes in place and deletes nothing",
             [namedDirtyHall](Harness& h) {
                 namedDirtyHall(h);
                 h.Touch(QStringLiteral("Hall.pri"));
             },
             save, {}, {}, {}, {}, "Hall", false,
             [](Harness& h) {
                 QVERIFY(QFile::exists(h.PathOf(QStringLiteral("Hall.pri"))));
                 QCOMPARE(h.window->StatusBar().Text(1), QStringLiteral("Hall.fyr"));
             }},
            {"save of an untitled project onto a project file deletes its results",
             [dirty](Harness& h) {
                 dirty(h);
                 h.Touch(QStringLiteral("Other.pri"));
                 h.Touch(QStringLiteral("Other.stt"));
             },
             save, {}, {"Other.fyr"}, {}, {"save"}, "Other", false,
             [](Harness& h) {
                 QVERIFY(!QFile::exists(h.PathOf(QStringLiteral("Other.pri"))));
                 QVERIFY(!QFile::exists(h.PathOf(QStringLiteral("Other.stt"))));
                 QCOMPARE(h.window->windowTitle(), QStringLiteral("Fyrel v2.2 - Other"));
                 QVERIFY(h.window->RecentFiles().File(1).endsWith(QStringLiteral("/Other.fyr")));
             }},
            {"save as beside existing zone results shows their charts",
             [](Harness& h) { h.Touch(QStringLiteral("Fresh.pri")); }, saveAs, {}, {"Fresh.fyr"}, {}, {"save"}, "Fresh",
             false,
             [](Harness& h) {
                 QVERIFY(h.window->Results().ZoneResultsReady);
                 QVERIFY(ItemEnabled(*h.window, QStringLiteral("mnuViewHotTemp")));
             }},
            {"save as on a named project always asks for the name", namedHall, saveAs, {}, {""}, {}, {"save"}, "Hall",
             false, {}},
            {"a failed save keeps the name and the unsaved changes", dirty, save, {}, {"no such folder/Lost.fyr"}, {},
             {"save"}, "", true,
             [](Harness& h) {
                 QCOMPARE(h.box.ShownBoxes().size(), 1);
                 QVERIFY(h.box.ShownBoxes()[0].prompt.startsWith(QStringLiteral("Error Save File ")));
                 QCOMPARE(h.window->windowTitle(), QStringLiteral("Fyrel v2.2"));
                 QCOMPARE(h.window->RecentFiles().FileCount(), 0);
             }},
        };
        // clang-format on
        for (const Row& row : rows) {
            const RowNote note(row.name);
            ClearSettings();
            Harness h;
            QVERIFY2(h.started, row.name);
            h.WriteProject(QStringLiteral("Other"));
            if (row.setUp) {
                row.setUp(h);
            }
            h.box = platform::ScriptedMessageBox(row.answers);
            h.dialog = ScriptedFileDialog();
            for (const QString& answer : row.dialogAnswers) {
                h.dialog.Answer(answer.isEmpty() ? QString() : h.PathOf(answer));
            }
            row.command(*h.window);
            QCOMPARE(h.Dialogs(), row.dialogs);
            if (!row.prompts.isEmpty() || !row.check) {
                QCOMPARE(h.Prompts(), row.prompts);
            }
            for (const auto& shown : h.box.ShownBoxes()) {
                if (shown.prompt.startsWith(QStringLiteral("Save changes"))) {
                    QCOMPARE(shown.style, kExclamation + kYesNoCancel);
                    QCOMPARE(shown.title, QStringLiteral("Fyrel v2.2"));
                }
            }
            QCOMPARE(h.window->Document().ProjectName, row.nameAfter);
            QCOMPARE(h.window->Flags().CheckIsDirty(), row.dirtyAfter);
            if (row.check) {
                row.check(h);
            }
        }
    }

    void closingWithUnsavedChangesAsksFirst()
    {
        struct Row {
            const char* name;
            bool dirty;
            bool named;
            bool secondCopy;
            QList<int> answers;
            QStringList dialogAnswers;
            bool closes;
            bool dirtyAfter;
            bool listStored;
        };
        // clang-format off
        const Row rows[] = {
            {"nothing unsaved closes without a question", false, true, false, {}, {}, true, false, true},
            {"Cancel keeps the window, with the list already stored", true, true, false, {kResultCancel}, {}, false, true,
             true},
            {"No closes", true, true, false, {kResultNo}, {}, true, true, true},
            {"Yes saves a named project in place and closes", true, true, false, {kResultYes}, {}, true, false, true},
            {"Yes with the Save dialog cancelled keeps the window", true, false, false, {kResultYes}, {""}, false, true,
             true},
            {"Yes with a save that fails keeps the window", true, false, false, {kResultYes}, {"no such folder/x.fyr"},
             false, true, true},
            {"a copy started beside another stores no list", false, true, true, {}, {}, true, false, false},
        };
        // clang-format on
        for (const Row& row : rows) {
            const RowNote note(row.name);
            ClearSettings();
            auto h = std::make_unique<Harness>();
            h->window =
                std::make_unique<MainWindow>(MainWindow::Options{QString::fromLatin1(FYREL_BIN_DIR), row.secondCopy});
            StartupOptions options;
            options.splashMinimumMs = 0;
            QVERIFY(RunStartup(*h->window, options));
            if (row.named) {
                h->WriteProject(QStringLiteral("Hall"));
                QVERIFY(h->window->Commands().OpenAnalysis(h->PathOf(QStringLiteral("Hall.fyr"))));
                QFile::remove(h->PathOf(QStringLiteral("Hall.fyr")));
            }
            h->window->Flags().Compartment.Dirty = row.dirty;
            h->box = platform::ScriptedMessageBox(row.answers);
            for (const QString& answer : row.dialogAnswers) {
                h->dialog.Answer(answer.isEmpty() ? QString() : h->PathOf(answer));
            }
            h->window->show();
            const bool closed = h->window->close();
            QVERIFY2(closed == row.closes, row.name);
            QVERIFY2(h->window->isVisible() == !row.closes, row.name);
            QVERIFY2(h->window->Flags().CheckIsDirty() == row.dirtyAfter, row.name);
            if (row.dirty) {
                QVERIFY2(!h->Prompts().isEmpty(), row.name);
                QCOMPARE(h->Prompts().first(), row.named ? QStringLiteral("Save changes to Hall?")
                                                         : QStringLiteral("Save changes to Untitled?"));
            } else {
                QVERIFY2(h->Prompts().isEmpty(), row.name);
            }
            if (row.named && row.answers == QList<int>{kResultYes}) {
                QVERIFY2(QFile::exists(h->PathOf(QStringLiteral("Hall.fyr"))), row.name);
            }
            QVERIFY2(StoredRecentFile(1).endsWith(QStringLiteral("/Hall.fyr")) == (row.listStored && row.named),
                     row.name);
            h->window->hide();
        }
    }

    void recentFileOfTheOpenProjectIsNotReopened()
    {
        Harness h;
        const QString path = h.WriteProject(QStringLiteral("Hall"));
        QVERIFY(h.window->Commands().OpenAnalysis(path));
        h.window->Flags().Fire.Dirty = true;
        h.window->OpenRecentFile(1);
        QCOMPARE(h.Prompts(), QStringList{QStringLiteral("The file is opened in Fyrel.")});
        QCOMPARE(h.box.ShownBoxes()[0].style, kInformation);
        QVERIFY2(h.window->Flags().CheckIsDirty(), "the unsaved changes stay");

        // An entry that differs in case is another entry of the list: it is opened (asking first),
        // from the one file whose name it matches without regard to case.
        h.window->RecentFiles().AddFile(h.PathOf(QStringLiteral("HALL.fyr")));
        h.window->DisplayMRU();
        h.box = platform::ScriptedMessageBox({kResultNo});
        h.window->Menus().Item(QStringLiteral("mnuFile(1)"))->trigger();
        QCOMPARE(h.Prompts().value(0), QStringLiteral("Save changes to Hall?"));
        QCOMPARE(h.Prompts().size(), 1); // and the project is read from the file of another case
        QCOMPARE(h.window->Document().ProjectName, QStringLiteral("HALL"));
    }

    void toolsAreRefusedWhileAnAnalysisIsLoadedOrUnsaved()
    {
        const QString advice = QStringLiteral(
            " You need to close the current file to access the Materials/Insulations tables. Please select New "
            "Analysis from the File menu and try again.");
        Harness h;
        FakeMaterialEditor editor;
        h.window->SetMaterialEditorService(&editor);

        h.window->Flags().Steel.Dirty = true;
        h.window->Menus().Item(QStringLiteral("mnuToolsTools(1)"))->trigger();
        QCOMPARE(h.Prompts(), QStringList{QStringLiteral("The current file is dirty.") + advice});

        h.box = platform::ScriptedMessageBox({kResultNo});
        h.window->Commands().NewAnalysis();
        h.window->Menus().Item(QStringLiteral("mnuToolsTools(2)"))->trigger();
        QCOMPARE(editor.opened, QList<int>{2});

        h.window->Commands().OpenAnalysis(h.WriteProject(QStringLiteral("Hall")));
        h.box = platform::ScriptedMessageBox();
        h.window->Menus().Item(QStringLiteral("mnuToolsTools(1)"))->trigger();
        QCOMPARE(h.Prompts(), QStringList{QStringLiteral("There is a loaded file.") + advice});
        QCOMPARE(h.box.ShownBoxes()[0].style, kInformation);
        QCOMPARE(h.box.ShownBoxes()[0].title, QStringLiteral("Fyrel V2.2"));
        QCOMPARE(editor.opened, QList<int>{2});
    }

    void menuMessagesAndHelpItems()
    {
        Harness h;
        h.window->Menus().ChartButton().click();
        QCOMPARE(h.Prompts(),
                 QStringList{QStringLiteral("Select a chart from the drop down menu by clicking on the down arrow")});
        QCOMPARE(h.box.ShownBoxes()[0].title, QString());
        QCOMPARE(h.box.ShownBoxes()[0].style, kInformation);

        QStringList shown;
        for (int i = 1; i <= 5; ++i) {
            const QAction* item = h.window->Menus().Item(QStringLiteral("mnuHelpHelp(%1)").arg(i));
            if (item->isVisible()) {
                shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
            }
        }
        QCOMPARE(shown, (QStringList{QStringLiteral("Technical References..."), QStringLiteral("-"),
                                     QStringLiteral("&About Fyrel")}));
    }

    void chartAndReportCommandsReachTheirServices()
    {
        Harness h;
        MainWindow& w = *h.window;
        FakeChartsAndReport services;
        w.SetChartService(&services);
        w.SetReportService(&services);
        w.AddPendingEditCommit([&services] { services.calls << QStringLiteral("commit edits"); });
        struct Row {
            QString item; // a View item, or "key:" and a drop-down entry's key
            int chart;
        };
        const Row rows[] = {
            {"mnuViewPyrolysis", 2}, {"mnuViewRHR", 1},      {"mnuViewRMFC", 3},      {"mnuViewRHRC", 4},
            {"mnuViewHotTemp", 6},   {"mnuViewColdTemp", 5}, {"mnuViewHotHeight", 7}, {"mnuViewFArea", 8},
            {"mnuViewPress", 9},     {"mnuViewOxygen", 10},  {"mnuViewGasTemp", 12},  {"mnuViewSteelTemp", 11},
            {"key:prd", 2},          {"key:rhrd", 1},        {"key:prc", 3},          {"key:rhrc", 4},
            {"key:hzt", 6},          {"key:czt", 5},         {"key:zie", 7},          {"key:fa", 8},
            {"key:fp", 9},           {"key:om", 10},         {"key:gt", 12},          {"key:st", 11},
        };
        for (const Row& row : rows) {
            services.calls.clear();
            QAction* action = row.item.startsWith(QStringLiteral("key:")) ? w.Menus().ChartEntry(row.item.mid(4))
                                                                          : w.Menus().Item(row.item);
            QVERIFY2(action != nullptr, qPrintable(row.item));
            action->setEnabled(true);
            action->trigger();
            QCOMPARE(services.calls, QStringList{QStringLiteral("chart %1").arg(row.chart)});
        }

        // Open in-cell edits reach the document before the report reads it.
        services.calls.clear();
        w.Menus().Item(QStringLiteral("mnuViewReport"))->trigger();
        QCOMPARE(services.calls, (QStringList{"commit edits", "report"}));
        services.calls.clear();
        w.Menus().Item(QStringLiteral("mnuPage"))->trigger();
        QCOMPARE(services.calls, QStringList{QStringLiteral("page setup")});

        // Every refresh of the result items closes the chart page.
        services.calls.clear();
        w.EnableSteps();
        QVERIFY(services.calls.contains(QStringLiteral("hide chart page")));
    }

    void theChartPageCoversTheViewAndEveryRefreshClosesIt()
    {
        Harness h;
        MainWindow& w = *h.window;
        const QString path = h.WriteProject(QStringLiteral("Hall"));
        QVERIFY(
            QFile::copy(QStringLiteral(FYREL_FIXTURES "/charts/two_zone.pri"), h.PathOf(QStringLiteral("Hall.pri"))));
        QVERIFY(w.Commands().OpenAnalysis(path));
        QVERIFY(ItemEnabled(w, QStringLiteral("mnuViewHotTemp")));
        w.show();

        w.Menus().Item(QStringLiteral("mnuViewHotTemp"))->trigger();
        QVERIFY2(w.Cover() != nullptr, "the chart page is shown over the flow chart");
        QCOMPARE(w.CurrentPage(), static_cast<QWidget*>(&w.FlowChartPage()));
        QVERIFY(w.windowTitle() != QStringLiteral("Fyrel v2.2 - Hall"));
        QVERIFY(w.Menus().ToolBar().isHidden());
        QVERIFY(h.box.ShownBoxes().isEmpty());

        w.EnableSteps();
        QCOMPARE(w.Cover(), static_cast<QWidget*>(nullptr));
        QCOMPARE(w.windowTitle(), QStringLiteral("Fyrel v2.2 - Hall"));
        QVERIFY(w.FlowChartPage().isVisible());
        QVERIFY(!w.Menus().ToolBar().isHidden());
        w.hide();
    }

    void theReportIsSavedBesideTheProjectAndShown()
    {
        Harness h;
        MainWindow& w = *h.window;
        QVERIFY(w.Commands().OpenAnalysis(h.WriteProject(QStringLiteral("Hall"))));
        w.show();
        w.Menus().Item(QStringLiteral("mnuViewReport"))->trigger();
        QVERIFY2(h.box.ShownBoxes().isEmpty(), qPrintable(h.Prompts().join(QLatin1Char('\n'))));
        QVERIFY(QFile::exists(h.PathOf(QStringLiteral("Hall.rtf"))));
        const auto* window = w.findChild<QWidget*>(QStringLiteral("frmReport"));
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        w.hide();
    }

    void aRegisteredPageOpensFromItsStepAndConfirmsIntoTheWindow()
    {
        Harness h;
        MainWindow& w = *h.window;
        const QString caption = w.windowTitle();
        w.RunFlowStep(1); // no compartment page in this window
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.CurrentPage(), static_cast<QWidget*>(&w.FlowChartPage()));

        auto* fire = new FireProbePage(w);
        w.RegisterPage(*fire);
        w.RunFlowStep(2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Fire"));
        QCOMPARE(w.CurrentPage(), static_cast<QWidget*>(fire));
        QVERIFY(!fire->cmdFire->isEnabled());
        QVERIFY(w.Menus().ToolBar().isHidden());
        QVERIFY(w.StatusBar().isHidden());

        fire->txtFireArea->setText(QStringLiteral("25"));
        fire->cmdFire->click();
        QCOMPARE(w.CurrentPage(), static_cast<QWidget*>(&w.FlowChartPage()));
        QCOMPARE(w.Document().fire.txtFireArea, QStringLiteral("25"));
        QCOMPARE(w.StatusBar().Text(4), QStringLiteral("Fire *"));
        QCOMPARE(w.StatusBar().Enabled(4), std::optional<bool>(true));
        QVERIFY(w.Flags().CheckIsDirty());
        QVERIFY(!w.Menus().ToolBar().isHidden());

        h.dialog.Answer(h.PathOf(QStringLiteral("Hall.fyr")));
        QVERIFY(w.Commands().SaveFile());
        QCOMPARE(w.StatusBar().Text(4), QStringLiteral("Fire"));
        QVERIFY(!w.Flags().CheckIsDirty());

        // Opening the project loads the page from the file and confirms it as a user would.
        w.Commands().NewAnalysis();
        QCOMPARE(fire->txtFireArea->text(), QString());
        QVERIFY(w.Commands().OpenAnalysis(h.PathOf(QStringLiteral("Hall.fyr"))));
        QCOMPARE(fire->txtFireArea->text(), QStringLiteral("25"));
        QVERIFY(!w.Flags().CheckIsDirty());
    }

    void aZoneRunBorrowsTheStatusBarAndGivesItBack()
    {
        Harness h;
        MainWindow& w = *h.window;
        StatusPanels& status = w.StatusBar();
        const QStringList words = {"Compartment", "Fire", "Steel", "Heating", "Element"};
        for (int panel = 3; panel <= 7; ++panel) {
            status.SetEnabled(panel, panel != 6);
            status.SetText(panel, words[panel - 3] + (panel == 3 ? QStringLiteral(" *") : QString()));
        }
        auto& view = dynamic_cast<WindowZoneRun&>(*w.ZoneRun());

        view.EnterRunLayout();
        QCOMPARE(status.Count(), 4);
        QCOMPARE(status.Enabled(5), std::optional<bool>());
        for (const int index : {3, 5, 7}) {
            QVERIFY(!w.FlowChartPage().Button(index).isEnabled());
        }
        // A page confirmed during the run: no step may run until the run's end, nothing is
        // offered, and its marks wait for the panels to come back.
        w.Results().ZoneResultsReady = true;
        w.Results().SteelResultsReady = true;
        w.EnableSteps();
        for (const int index : {3, 5, 7}) {
            QVERIFY(!w.FlowChartPage().Button(index).isEnabled());
        }
        QVERIFY(!w.Menus().Item(QStringLiteral("mnuViewReport"))->isEnabled());
        QVERIFY(!w.ChartItemEnabled(ResultItemOf(ResultItem::HotZoneTemperature).chart));

        view.ShowProgress({40, QStringLiteral("Time = 12.00"), QStringLiteral("Temp = 350"), 20, 23});
        status.SetText(3, QStringLiteral("Compartment *"));
        status.SetText(5, QStringLiteral("Steel *"));
        QCOMPARE(status.Progress().value(), 40);
        QCOMPARE(status.ShownText(3), QStringLiteral("Time = 12.00"));
        QCOMPARE(status.ShownText(4), QStringLiteral("Temp = 350"));
        QCOMPARE(status.Text(3), QStringLiteral("Compartment *"));

        view.LeaveRunLayout();
        QCOMPARE(status.Count(), 7);
        QCOMPARE(status.Progress().value(), 0);
        for (int panel = 3; panel <= 7; ++panel) {
            const bool marked = panel == 3 || panel == 5;
            QCOMPARE(status.ShownText(panel), words[panel - 3] + (marked ? QStringLiteral(" *") : QString()));
            QCOMPARE(status.Enabled(panel), std::optional<bool>(panel != 6));
        }
        QVERIFY(w.FlowChartPage().Button(3).isEnabled());
        QVERIFY(w.Menus().Item(QStringLiteral("mnuViewReport"))->isEnabled());

        // The run's end offers what its files hold, as opening the project would: one zone, no interface.
        w.Document().ProjectFolder = QFileInfo(h.PathOf(QStringLiteral("Hall.fyr"))).absolutePath() + QLatin1Char('/');
        w.Document().ProjectName = QStringLiteral("Hall");
        w.Document().strategy.optStrategy = document::StrategyPage::kOneZone;
        QFile pri(h.PathOf(QStringLiteral("Hall.pri")));
        QVERIFY(pri.open(QIODevice::WriteOnly));
        pri.close();
        view.ShowResultItems();
        QVERIFY(ItemEnabled(w, QStringLiteral("mnuViewHotTemp")));
        QVERIFY(w.Menus().ChartEntry(QStringLiteral("om"))->isEnabled());
        QVERIFY2(!ItemEnabled(w, QStringLiteral("mnuViewHotHeight")), "one zone has no interface");
        QVERIFY(!ItemEnabled(w, QStringLiteral("mnuViewSteelTemp")));
    }

    void computationStepsGoToTheirServices()
    {
        Harness h;
        MainWindow& w = *h.window;
        FakeZoneRun run;
        w.SetZoneRunService(&run);
        w.RunFlowStep(3);
        QCOMPARE(run.started, 1);
        QCOMPARE(w.PendingStep(), 3);

        // Zone-based heating after a confirmed change of one boundary: the run comes first.
        w.Document().heating.optHeating = 0;
        w.Flags().Wall(6).Dirty = true;
        w.RunFlowStep(5);
        QCOMPARE(run.started, 2);
        QCOMPARE(w.PendingStep(), 5);

        // Esc stops a run in progress, wherever the focus is.
        run.running = true;
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(run.killed, 1);
        run.running = false;
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(run.killed, 1);
        w.hide();
    }
};

int RunMainWindowTests(int argc, char** argv)
{
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "main_window_test.moc"
