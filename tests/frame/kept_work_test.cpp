#include "program_harness.h"
#include "window_tests.h"

#include "app/frame/flow_chart.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/main_menus.h"
#include "app/frame/calc/mru_file_list.h"
#include "app/frame/status_panels.h"
#include "app/pages/parameters/calc/user_parameters.h"

#include <cerrno>
#include <cstring>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

// What the user typed is never lost, never silently changed, and always on screen: edits on an open
// page, a typed maximum fire area, the window's size, the user's settings file and project files of
// a newer release.

namespace fyrel::frame::test {
namespace {

namespace msg = platform::msg;

const QString kGolden = QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr");
const QString kUserFire = QStringLiteral(FYREL_FIXTURES "/document/project/any_user_fire.fyr");

// The lines of a fixture, with some of them replaced (line numbers from 1), written as name.fyr.
QString WriteVariant(const QString& fixture, const QString& path, const std::vector<std::pair<int, QString>>& lines)
{
    QFile in(fixture);
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<QByteArray> content = in.readAll().split('\n');
    for (const auto& [number, text] : lines) {
        content[number - 1] = text.toLatin1() + '\r';
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return {};
    }
    out.write(content.join('\n'));
    return path;
}

QLineEdit* Box(pagekit::Page* page, const QString& name)
{
    return page->findChild<QLineEdit*>(name);
}

// The largest fire area of the user fire table the document holds.
double PeakOfAreaColumn(const document::FirePage& fire)
{
    double peak = 0;
    for (int row = 0; row < fire.UserFirePoints; ++row) {
        peak = std::max(peak, fire.UserFireData[static_cast<std::size_t>(row)][3].FileText().toDouble());
    }
    return peak;
}

// The program with a project copied into its folder and opened.
struct OpenedProgram {
    explicit OpenedProgram(const QString& fixture, const std::vector<std::pair<int, QString>>& lines = {})
    {
        program = std::make_unique<ProgramHarness>();
        project = WriteVariant(fixture, h().PathOf(QStringLiteral("Hall.fyr")), lines);
        ready = h().started && !project.isEmpty() && w().Commands().OpenAnalysis(project);
    }
    Harness& h() const { return program->h; }
    MainWindow& w() const { return *program->h.window; }

    std::unique_ptr<ProgramHarness> program;
    QString project;
    bool ready = false;
};

const QString kHeightBox = QStringLiteral("txtRectCompartment(0)");

} // namespace

class KeptWorkTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ClearSettings(); }

    // A height typed on the compartment page and not yet confirmed: closing, New, Open and a
    // hand-over ask first. Cancel keeps the page open with the edit; Yes confirms the page and
    // saves it; a page whose check fails stays open with a message, and nothing is saved.
    void anUnconfirmedPageEditAsksBeforeItGoes()
    {
        struct Row {
            const char* name;
            std::function<void(MainWindow&, const QString& other)> command;
        };
        const Row rows[] = {
            {"closing the window", [](MainWindow& w, const QString&) { w.close(); }},
            {"File Exit", [](MainWindow& w, const QString&) { w.RunCommand(MenuCommand::Exit); }},
            {"New Analysis", [](MainWindow& w, const QString&) { w.RunCommand(MenuCommand::NewAnalysis); }},
            {"Open Analysis", [](MainWindow& w, const QString& other) { w.Commands().OpenAnalysis(other); }},
            {"a hand-over", [](MainWindow& w, const QString& other) { w.HandOver(other); }},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            const OpenedProgram opened(kGolden);
            QVERIFY(opened.ready);
            Harness& h = opened.h();
            MainWindow& w = opened.w();
            const QString other = h.WriteProject(QStringLiteral("Other"));
            pagekit::Page* compartment = w.PageAt(page::kCompartment);
            w.RunFlowStep(step::kCompartment);
            QVERIFY(!w.Flags().CheckIsDirty());

            // A value the page's check refuses: Yes cannot save it.
            Box(compartment, kHeightBox)->setText(QStringLiteral("abc"));
            h.box.Answer(msg::kResultYes);
            row.command(w, other);
            QCOMPARE(h.Prompts().size(), 2);
            QCOMPARE(h.Prompts().at(0), QStringLiteral("Save changes to Hall?"));
            QVERIFY2(h.Prompts().at(1).contains(QStringLiteral("Compartment page")), qPrintable(h.Prompts().at(1)));
            QCOMPARE(w.CurrentPage(), compartment);
            QCOMPARE(w.Document().ProjectName, QStringLiteral("Hall"));

            Box(compartment, kHeightBox)->setText(QStringLiteral("7.5"));
            h.box.Answer(msg::kResultCancel);
            row.command(w, other);
            QCOMPARE(h.Prompts().size(), 3);
            QCOMPARE(w.CurrentPage(), compartment);
            QCOMPARE(Box(compartment, kHeightBox)->text(), QStringLiteral("7.5"));

            h.box.Answer(msg::kResultYes);
            row.command(w, other);
            const std::optional<document::ProjectData> saved = ReadBack(opened.project);
            QVERIFY(saved);
            QCOMPARE(saved->compartment.txtRectCompartment[0], QStringLiteral("7.5"));
        }
    }

    // Save with an open page: edits are confirmed through the page's check first and go into the
    // file; a page without edits stays open under its own caption; a failing check saves nothing.
    void aSaveFromAnOpenPageSavesWhatItShows()
    {
        const OpenedProgram opened(kGolden);
        QVERIFY(opened.ready);
        Harness& h = opened.h();
        MainWindow& w = opened.w();
        pagekit::Page* compartment = w.PageAt(page::kCompartment);

        w.RunFlowStep(step::kCompartment);
        QVERIFY(w.Commands().SaveFile());
        QCOMPARE(w.CurrentPage(), compartment);
        QCOMPARE(w.windowTitle(), QStringLiteral("Compartment - Hall"));

        Box(compartment, kHeightBox)->setText(QStringLiteral("-5"));
        QVERIFY(!w.Commands().SaveFile());
        QCOMPARE(h.Prompts().size(), 1);
        QCOMPARE(w.CurrentPage(), compartment);
        QVERIFY(ReadBack(opened.project)->compartment.txtRectCompartment[0] != QStringLiteral("-5"));

        Box(compartment, kHeightBox)->setText(QStringLiteral("6.5"));
        w.RunCommand(MenuCommand::SaveFile);
        QCOMPARE(w.CurrentPage(), &w.FlowChartPage());
        QCOMPARE(w.windowTitle(), QStringLiteral("Fyrel v2.2 - Hall"));
        QCOMPARE(ReadBack(opened.project)->compartment.txtRectCompartment[0], QStringLiteral("6.5"));
        QVERIFY(!w.Flags().CheckIsDirty());
        QVERIFY(w.QueryClose());
        QCOMPARE(h.Prompts().size(), 1);
    }

    // Opening a page and leaving it unedited is no unsaved work.
    void anUneditedPageIsNoUnsavedWork()
    {
        const OpenedProgram opened(kGolden);
        QVERIFY(opened.ready);
        MainWindow& w = opened.w();
        for (int index = 0; index < step::kCount; ++index) {
            const int number = FlowStep(index).page;
            if (number == 0 || w.PageAt(number) == nullptr) {
                continue;
            }
            w.RunFlowStep(index);
            QVERIFY2(!w.PageAt(number)->ChangeFlags().Changed, qPrintable(w.PageAt(number)->Info().title));
            QVERIFY(w.QueryClose());
            w.PageAt(number)->Cancel();
        }
        QVERIFY(opened.h().Prompts().isEmpty());
    }

    // A user fire in a compartment of 60 m²: the compartment's OK keeps a typed maximum fire area;
    // only a floor it no longer fits makes it the floor area (and says so), and an area that was
    // the floor's follows the floor. The user fire's derived area column follows the box.
    void theCompartmentOkKeepsATypedMaxFireArea()
    {
        struct Row {
            const char* name;
            const char* maxFireArea; // in the file
            const char* floor;       // typed on the compartment page
            const char* expected;
            bool told;
        };
        const Row rows[] = {
            {"nothing changed", "30", "60", "30", false},
            {"a larger floor", "30", "80", "30", false},
            {"a floor the area no longer fits", "30", "20", "20", true},
            {"the floor's own area follows it", "60", "80", "80", false},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            // The fire area derived from the pyrolysis rate, not typed.
            const OpenedProgram opened(kUserFire,
                                       {{299, QString::fromLatin1(row.maxFireArea)}, {301, QStringLiteral(" 0 ")}});
            QVERIFY(opened.ready);
            Harness& h = opened.h();
            MainWindow& w = opened.w();
            pagekit::Page* compartment = w.PageAt(page::kCompartment);
            pagekit::Page* fire = w.PageAt(page::kFire);

            w.RunFlowStep(step::kCompartment);
            Box(compartment, QStringLiteral("txtAnyCompartment(0)"))->setText(QString::fromLatin1(row.floor));
            compartment->OkButton()->click();

            const QString expected = QString::fromLatin1(row.expected);
            QCOMPARE(w.Document().fire.txtFireArea, expected);
            const QStringList prompts = h.Prompts();
            const bool told = std::any_of(prompts.begin(), prompts.end(),
                                          [](const QString& p) { return p.contains(QStringLiteral("Max Fire Area")); });
            QVERIFY2(told == row.told, qPrintable(h.Prompts().join(QStringLiteral(" | "))));
            if (expected != QString::fromLatin1(row.maxFireArea)) {
                QCOMPARE(PeakOfAreaColumn(w.Document().fire), expected.toDouble());
                QVERIFY(w.Flags().Fire.Changed);
            }
            // The fire page shows it, also after a Cancel, and the file holds it.
            w.RunFlowStep(step::kFire);
            QCOMPARE(Box(fire, QStringLiteral("txtFireArea"))->text(), expected);
            fire->CancelButton()->click();
            QCOMPARE(Box(fire, QStringLiteral("txtFireArea"))->text(), expected);
            QVERIFY(w.Commands().SaveFile());
            QCOMPARE(ReadBack(opened.project)->fire.txtFireArea, expected);
        }
    }

    // The window never grows past the screen's available area: choosing a user fire, opening a
    // project with one, and a maximised window stays maximised. A page that does not fit scrolls.
    void theWindowStaysOnTheScreen()
    {
        const OpenedProgram opened(kUserFire);
        QVERIFY(opened.ready);
        MainWindow& w = opened.w();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The test program's screen is the smallest the window is made for.
        QCOMPARE(w.screen()->size(), QSize(1280, 800));
        const QRect available = w.screen()->availableGeometry();
        const auto fits = [&w, &available] { return available.contains(w.frameGeometry()); };
        QVERIFY(fits());

        QVERIFY(w.Commands().OpenAnalysis(opened.project));
        QVERIFY(fits());
        pagekit::Page* fire = w.PageAt(page::kFire);
        w.RunFlowStep(step::kFire);
        fire->findChild<QRadioButton*>(QStringLiteral("optFireCurve(0)"))->click();
        fire->findChild<QRadioButton*>(QStringLiteral("optFireCurve(1)"))->click();
        QVERIFY(fits());
        // What does not fit can be reached by scrolling.
        auto* view = qobject_cast<QScrollArea*>(fire->parentWidget()->parentWidget());
        QVERIFY(view != nullptr);
        QCoreApplication::processEvents();
        QVERIFY(view->verticalScrollBar()->maximum() > 0 || fire->height() <= view->viewport()->height());
        fire->OkButton()->click();
        QVERIFY(fits());
        // Every page, the user fire's among them, shows its OK and Cancel whole.
        for (int index = 0; index < step::kCount; ++index) {
            pagekit::Page* page = FlowStep(index).page != 0 ? w.PageAt(FlowStep(index).page) : nullptr;
            if (page == nullptr) {
                continue;
            }
            const QByteArray title = page->Info().title.toLatin1();
            const RowNote note(title.constData());
            w.RunFlowStep(index);
            QCoreApplication::processEvents();
            QVERIFY(fits());
            for (QPushButton* button : {page->OkButton(), page->CancelButton()}) {
                QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
            }
            page->CancelButton()->click();
        }

        // A read that fails part-way, inside the user fire, leaves the status bar at the window's
        // foot and the window on the screen.
        QFile whole(kUserFire);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(opened.h().PathOf(QStringLiteral("Cut.fyr")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.readAll().split('\n').mid(0, 310).join('\n'));
        cut.close();
        QVERIFY(!w.Commands().OpenAnalysis(cut.fileName()));
        QCoreApplication::processEvents();
        QVERIFY(fits());
        QVERIFY(w.StatusBar().isVisible());
        QCOMPARE(w.StatusBar().geometry().bottom(), w.rect().bottom());

        w.showMaximized();
        QTRY_VERIFY(w.isMaximized());
        w.RunFlowStep(step::kFire);
        QVERIFY(w.isMaximized());
        fire->CancelButton()->click();
        QVERIFY(w.isMaximized());
    }

    // OK and Cancel stand below the scrolling page: Enter and Esc pressed on them still do what
    // they say.
    void enterAndEscOnOkAndCancelDoWhatTheySay()
    {
        const OpenedProgram opened(kGolden);
        QVERIFY(opened.ready);
        MainWindow& w = opened.w();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        pagekit::Page* compartment = w.PageAt(page::kCompartment);
        struct Row {
            const char* name;
            bool onOk;
            Qt::Key key;
            const char* height;
            bool confirmed;
        };
        const Row rows[] = {
            {"Enter on OK", true, Qt::Key_Return, "7.5", true},
            {"Enter on Cancel", false, Qt::Key_Return, "8.5", false},
            {"Esc on OK", true, Qt::Key_Escape, "9.5", false},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            w.RunFlowStep(step::kCompartment);
            Box(compartment, kHeightBox)->setText(QString::fromLatin1(row.height));
            QPushButton* button = row.onOk ? compartment->OkButton() : compartment->CancelButton();
            button->setFocus();
            QTRY_VERIFY(button->hasFocus());
            QTest::keyClick(button, row.key);
            QCOMPARE(w.CurrentPage(), &w.FlowChartPage());
            QCOMPARE(w.Document().compartment.txtRectCompartment[0] == QString::fromLatin1(row.height), row.confirmed);
        }
    }

    // A settings file with values out of every range starts the program cleanly, with the
    // defaults in their place, and says so.
    void absurdSettingsStartCleanly()
    {
        document::cRegistry files;
        files.SetClassKey(document::HKEY_CURRENT_USER);
        files.SetSectionKey(QStringLiteral("Software\\Fyrel\\Files"));
        const auto store = [](document::cRegistry& registry, const QString& name, int type, const QVariant& value) {
            registry.SetValueKey(name);
            registry.SetValueType(type);
            return !registry.SetValue(value).has_value();
        };
        QVERIFY(store(files, QStringLiteral("MaxCount"), document::REG_DWORD, 0x7fffffff));
        QVERIFY(store(files, QStringLiteral("Count"), document::REG_DWORD, 0x7fffffff));
        QVERIFY(store(files, QStringLiteral("File1"), document::REG_SZ, QString(100000, QLatin1Char('x'))));
        QVERIFY(store(files, QStringLiteral("File2"), document::REG_SZ, QStringLiteral("/p/a\n.fyr")));
        QVERIFY(store(files, QStringLiteral("File3"), document::REG_SZ, QStringLiteral("/p/kept.fyr")));
        document::cRegistry parameters = pages::parameters::UserParametersRegistry();
        for (const QString& name : pages::parameters::UserParameterNames()) {
            QVERIFY(store(parameters, name, document::REG_SZ, QStringLiteral("1e300")));
        }

        const ProgramHarness program;
        QVERIFY(program.h.started);
        MainWindow& w = *program.h.window;
        QCOMPARE(w.RecentFiles().MaxFileCount(), kRecentFileCapacity);
        QCOMPARE(w.RecentFiles().File(3), QStringLiteral("/p/kept.fyr"));
        QCOMPARE(w.RecentFiles().File(1), QString());
        QCOMPARE(w.RecentFiles().File(2), QString());
        QCOMPARE(w.Document().parameters.txtParameters[document::parameter::kEndOfCalculation], QStringLiteral("7200"));
        w.RunFlowStep(step::kParameters);
        QVERIFY(w.PageAt(page::kParameters)->OkButton()->isEnabled());
        // The saved values the page would refuse are named once, at the start, with the defaults
        // used instead; a new analysis reads them again without a word.
        QCOMPARE(program.h.Prompts().size(), 1);
        const QString told = program.h.Prompts().at(0);
        QVERIFY2(told.startsWith(QStringLiteral("Some of your default values cannot be used:\r\n")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("End of Calculation: \"1e300\" is too large a number. The program's "
                                              "default 7200 is used instead.")),
                 qPrintable(told));
        w.PageAt(page::kParameters)->CancelButton()->click();
        w.Commands().NewAnalysis();
        QCOMPARE(program.h.Prompts().size(), 1);
        QCOMPARE(w.Document().parameters.txtParameters[document::parameter::kEndOfCalculation], QStringLiteral("7200"));
    }

    // A project of a newer revision is refused by name and revision, from every way in, and the
    // open project stays as it was.
    // Save As writes the project file of the chosen name, whatever its extension: choosing a result
    // file "Other.dat" writes "Other.fyr". The dialog asked about the file chosen, so the project
    // file it would replace is asked about here.
    void saveAsAsksBeforeItReplacesAProjectTheDialogDidNotName()
    {
        const OpenedProgram opened(kGolden);
        QVERIFY(opened.ready);
        Harness& h = opened.h();
        MainWindow& w = opened.w();
        const QString other = h.WriteProject(QStringLiteral("Other"), QStringLiteral("another building"));
        QFile otherFile(other);
        QVERIFY(otherFile.open(QIODevice::ReadOnly));
        const QByteArray before = otherFile.readAll();
        otherFile.close();
        h.Touch(QStringLiteral("Other.dat"));
        const qsizetype shown = h.Prompts().size();

        h.dialog.Answer(h.PathOf(QStringLiteral("Other.dat")));
        h.box.Answer(msg::kResultNo);
        QVERIFY(!w.Commands().SaveFileAs());
        QCOMPARE(h.Prompts().size(), shown + 1);
        QVERIFY2(h.Prompts().last().contains(QStringLiteral("Other.fyr")), qPrintable(h.Prompts().last()));
        QVERIFY(otherFile.open(QIODevice::ReadOnly));
        QCOMPARE(otherFile.readAll(), before);
        otherFile.close();
        QVERIFY(QFile::exists(h.PathOf(QStringLiteral("Other.dat"))));
        QCOMPARE(w.windowTitle(), QStringLiteral("Fyrel v2.2 - Hall"));

        // Choosing the project file itself: the dialog has asked.
        h.dialog.Answer(other);
        QVERIFY(w.Commands().SaveFileAs());
        QCOMPARE(h.Prompts().size(), shown + 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Fyrel v2.2 - Other"));
    }

    void aNewerRevisionIsRefused()
    {
        struct Row {
            const char* name;
            const char* revision;
        };
        for (const Row& row : {Row{"one revision on", " 207 "}, Row{"999", "999"}, Row{"beyond 16 bits", "99999"}}) {
            const RowNote note(row.name);
            const OpenedProgram opened(kGolden);
            QVERIFY(opened.ready);
            Harness& h = opened.h();
            MainWindow& w = opened.w();
            const QString newer =
                WriteVariant(kGolden, h.PathOf(QStringLiteral("Newer.fyr")), {{2, QString::fromLatin1(row.revision)}});
            w.RunFlowStep(step::kCompartment);
            Box(w.PageAt(page::kCompartment), kHeightBox)->setText(QStringLiteral("9"));
            w.PageAt(page::kCompartment)->OkButton()->click();
            const document::ProjectData before = w.Document();
            h.box.Answer(msg::kResultNo);

            QVERIFY(!w.Commands().OpenAnalysis(newer));

            const QString revision = QString::fromLatin1(row.revision).trimmed();
            QCOMPARE(h.Prompts().size(), 2);
            QVERIFY2(h.Prompts().last().contains(QStringLiteral("Newer.fyr"))
                         && h.Prompts().last().contains(QStringLiteral("Revision ") + revision),
                     qPrintable(h.Prompts().last()));
            QVERIFY(w.Document() == before);
            QVERIFY(w.Flags().CheckIsDirty());
            QCOMPARE(w.windowTitle(), QStringLiteral("Fyrel v2.2 - Hall"));
            QCOMPARE(w.RecentFiles().File(1), opened.project);
        }
    }

    // Opening a damaged project says one thing, its failure with the file and the line: a revision
    // that is no whole number is refused as damage before the open project is touched, and a file
    // cut after its parameters shows no "steel not found" notice before the failure that follows.
    // A file that an editor saved with a UTF-8 byte-order mark opens as the file itself.
    void aDamagedProjectSaysOneThingNamingTheFileAndLine()
    {
        struct Row {
            const char* name;
            std::function<QByteArray(QByteArray)> damage; // of the golden file's bytes
            QString failure;                              // %1: the file; empty: it opens
            bool keepsTheOpenProject;
        };
        const auto revision = [](const char* text) {
            return
                [text](QByteArray bytes) { return bytes.replace("\r\n 206 \r\n", QByteArray("\r\n") + text + "\r\n"); };
        };
        const auto firstLines = [](qsizetype count) {
            return [count](const QByteArray& bytes) {
                qsizetype end = 0;
                for (qsizetype i = 0; i < count; ++i) {
                    end = bytes.indexOf('\n', end) + 1;
                }
                return bytes.left(end);
            };
        };
        const QString atRevision = QStringLiteral("Error Open File13: Type mismatch (%1, line 2)");
        const Row rows[] = {
            {"a negative revision", revision("-5"), atRevision, true},
            {"a revision with a fraction", revision("206.5"), atRevision, true},
            {"a revision in exponent form", revision("1e9"), atRevision, true},
            {"cut after the parameters", firstLines(362),
             QStringLiteral("Error Open File62: Input past end of file (%1 ends after line 362)"), false},
            {"a UTF-8 byte-order mark", [](const QByteArray& bytes) { return QByteArray("\xEF\xBB\xBF") + bytes; },
             QString(), false},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            const OpenedProgram opened(kGolden);
            QVERIFY(opened.ready);
            Harness& h = opened.h();
            MainWindow& w = opened.w();
            QFile golden(kGolden);
            QVERIFY(golden.open(QIODevice::ReadOnly));
            const QString damaged = h.PathOf(QStringLiteral("Damaged.fyr"));
            QFile out(damaged);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(row.damage(golden.readAll()));
            out.close();
            const document::ProjectData before = w.Document();
            const qsizetype shown = h.Prompts().size();

            const bool read = w.Commands().OpenAnalysis(damaged);

            const QStringList prompts = h.Prompts().mid(shown);
            if (row.failure.isEmpty()) {
                QVERIFY(read);
                QCOMPARE(prompts, QStringList());
                QCOMPARE(w.Document().txtName, before.txtName);
                QCOMPARE(w.windowTitle(), QStringLiteral("Fyrel v2.2 - Damaged"));
                continue;
            }
            QVERIFY(!read);
            QCOMPARE(prompts, QStringList{row.failure.arg(damaged)});
            QCOMPARE(w.Document() == before, row.keepsTheOpenProject);
            QCOMPARE(w.Document().ProjectName.isEmpty(), !row.keepsTheOpenProject);
        }
    }

    // A recent file that is gone is found gone before the open project is touched: the message
    // names the file and the system's reason, and the project stays open as it was.
    void aMissingRecentFileLeavesTheOpenProject()
    {
        const OpenedProgram opened(kGolden);
        QVERIFY(opened.ready);
        Harness& h = opened.h();
        MainWindow& w = opened.w();
        const QString gone = WriteVariant(kGolden, h.PathOf(QStringLiteral("Gone.fyr")), {});
        QVERIFY(w.Commands().OpenAnalysis(gone));
        QVERIFY(w.Commands().OpenAnalysis(opened.project));
        QCOMPARE(w.RecentFiles().File(2), gone);
        QVERIFY(QFile::remove(gone));
        const document::ProjectData before = w.Document();

        w.OpenRecentFile(2);

        QCOMPARE(h.Prompts(), QStringList{QStringLiteral("Error Open File53: File not found (%1: %2)")
                                              .arg(gone, QString::fromLocal8Bit(std::strerror(ENOENT)))});
        QVERIFY(w.Document() == before);
        QCOMPARE(w.windowTitle(), QStringLiteral("Fyrel v2.2 - Hall"));
        QCOMPARE(w.StatusBar().Text(panel::kFile), QStringLiteral("Hall.fyr"));
        QVERIFY(!w.Flags().CheckIsDirty());
    }
};

int RunKeptWorkTests(int argc, char** argv)
{
    KeptWorkTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "kept_work_test.moc"
