#pragma once

#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/frame/file_dialog.h"
#include "app/frame/calc/frame_services.h"
#include "app/frame/main_window.h"
#include "app/pagekit/page.h"
#include "platform/services/locale_access.h"
#include "platform/services/message_box.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

// What the main window's tests share: settings and files in folders of their own, scripted message
// boxes and file dialogs, a window started as the program starts it, and a fire page to open.

namespace fyrel::frame::test {

// Names the table row under test when the test fails in it (QtTest's checks return at once).
class RowNote {
public:
    explicit RowNote(const char* row) : row_(row) {}
    ~RowNote();
    RowNote(const RowNote&) = delete;
    RowNote& operator=(const RowNote&) = delete;

private:
    const char* row_;
};

// Pages by number: 1 compartment, 2 layers, 3 fire, 4 steel profile, 5 element, 8 parameters,
// 9 bending-moment diagram, 10 heating.
inline constexpr int kInputPages[] = {1, 2, 3, 4, 5, 8, 9, 10};

// The column "project" of a data-driven test with the two golden projects as its rows: a
// rectangular compartment with a design fire, and one of any shape with a user fire.
void AddGoldenProjectRows();

// Shows the window and brings it to the front, as a user types into it; false when it never came.
bool BringToFront(QWidget& window);

// The settings folder of the whole test program, set before anything reads it.
QString SettingsFolder();
void UseOwnSettingsFolder();

// Runs one QtTest class as a program of its own: its own settings folder, and "." as the decimal
// separator, a consistent regional setting, so that the start shows no warning window.
template <typename Test>
int RunTestProgram(int argc, char** argv)
{
    UseOwnSettingsFolder(); // before anything reads the settings
    QApplication app(argc, argv);
    const auto point = platform::FixedLocale::WithDecimal(QStringLiteral("."));
    platform::ScopedLocale locale(point);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
// Empties the stored settings.
void ClearSettings();

// The project as its file holds it, read without any page; nothing when the read fails.
std::optional<document::ProjectData> ReadBack(const QString& path);

// A started window, with everything a test scripts around it.
struct Harness {
    // install: what joins the window between its making and its start-up, as the program's
    // modules join it.
    explicit Harness(QStringList arguments = {}, const QString& programFolder = QString::fromLatin1(FYREL_BIN_DIR),
                     const std::function<void(MainWindow&)>& install = {});
    ~Harness();

    // A project file written from a new analysis, with a name in its toolbar box.
    QString WriteProject(const QString& name, const QString& analysisName = QStringLiteral("analysis")) const;
    QString PathOf(const QString& fileName) const { return folder.path() + QLatin1Char('/') + fileName; }
    void Touch(const QString& fileName) const;
    // The prompts of the boxes shown so far, in order.
    QStringList Prompts() const;
    // "open" or "save" for every dialog shown so far.
    QStringList Dialogs() const;

    QTemporaryDir folder;
    platform::ScriptedMessageBox box;
    ScriptedFileDialog dialog;
    std::unique_ptr<platform::ScopedMessageBox> boxScope;
    std::unique_ptr<ScopedFileDialog> dialogScope;
    std::unique_ptr<MainWindow> window;
    bool started = false;
};

// A fire page with one box, the fire area: its check wants the box filled.
class FireProbePage : public pagekit::Page {
    Q_OBJECT

public:
    explicit FireProbePage(pagekit::PageHost& host);
    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    void CheckInputs(document::FieldCheck& check) const override;
    document::PageFlagPair& ChangeFlags() override { return Host().Flags().Fire; }

    QLineEdit* txtFireArea;
    QPushButton* cmdFire;
    QPushButton* cmdEscFire;
};

// A zone run that records what it is asked.
class FakeZoneRun final : public ZoneRunService {
public:
    void ComputeZoneTemperature() override { ++started; }
    bool Running() const override { return running; }
    bool Stopping() const override { return false; }
    void Kill() override { ++killed; }
    void StopForClose() override
    {
        ++stoppedForClose;
        running = false;
    }
    void CloseRunWindows() override { ++closed; }
    void ClearRunGraph() override {}

    bool running = false;
    int started = 0;
    int killed = 0;
    int stoppedForClose = 0;
    int closed = 0;
};

// Charts and the report, recording their calls in one list.
class FakeChartsAndReport final : public ChartService, public ReportService {
public:
    void ShowChart(int chart, bool silent) override
    {
        calls << QStringLiteral("chart %1%2").arg(chart).arg(silent ? " silent" : "");
    }
    void ChartLoad(int chart, bool addSerie, bool silent) override
    {
        calls << QStringLiteral("chart load %1%2%3")
                     .arg(chart)
                     .arg(addSerie ? " added" : "")
                     .arg(silent ? " silent" : "");
    }
    void HideChartPage() override { calls << QStringLiteral("hide chart page"); }
    void PageSetup() override { calls << QStringLiteral("page setup"); }
    void Report() override { calls << QStringLiteral("report"); }

    QStringList calls;
};

class FakeMaterialEditor final : public MaterialEditorService {
public:
    void OpenMaterials(int table) override { opened.append(table); }
    QList<int> opened;
};

} // namespace fyrel::frame::test
