/*
 * Gives window tests a settings folder, project files and a started main window whose message
 * boxes and file dialogs are scripted. UseOwnSettingsFolder has to run before settings are read; a
 * Harness then puts its scripts in place, builds the window and runs the start-up. Tests write
 * projects into the harness folder and read them back without pages, while FireProbePage carries
 * one field between a project and its edit box.
 */
#include "window_test_support.h"

#include "app/document/project_reader.h"
#include "app/document/value_bounds.h"
#include "app/document/project_writer.h"
#include "app/frame/startup.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace fyrel::frame::test {
namespace {

// Made on the first call and shared by all later ones, so the path stays the same until the
// program ends and the folder is removed.
QTemporaryDir& SettingsDir()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

RowNote::~RowNote()
{
    if (QTest::currentTestFailed()) {
        qWarning("in row: %s", row_);
    }
}

void AddGoldenProjectRows()
{
    QTest::addColumn<QString>("project");
    QTest::newRow("design fire") << QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr");
    QTest::newRow("user fire") << QStringLiteral(FYREL_FIXTURES "/document/project/any_user_fire.fyr");
}

bool BringToFront(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Activation is only a request to the window system, so this runs events until it is granted
    // or the wait times out.
    return QTest::qWaitForWindowActive(&window);
}

QString SettingsFolder()
{
    return SettingsDir().path();
}

void UseOwnSettingsFolder()
{
    qputenv("XDG_CONFIG_HOME", SettingsDir().path().toLocal8Bit());
}

void ClearSettings()
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fyrel"), QStringLiteral("Fyrel")).clear();
}

std::optional<document::ProjectData> ReadBack(const QString& path)
{
    document::ProjectData project;
    document::ProjectPages noPages;
    if (!document::ReadFile(project, path, noPages)) {
        return std::nullopt;
    }
    return project;
}

// The scopes refer to box and dialog, which the class declares before them. Both scopes stand
// before the window exists, so start-up already meets the scripts.
Harness::Harness(QStringList arguments, const QString& programFolder, const std::function<void(MainWindow&)>& install)
    : boxScope(std::make_unique<platform::ScopedMessageBox>(box)),
      dialogScope(std::make_unique<ScopedFileDialog>(dialog))
{
    window = std::make_unique<MainWindow>(MainWindow::Options{programFolder, false});
    if (install) {
        install(*window);
    }
    StartupOptions options;
    // The program name takes the first place, as in argv; the test's arguments follow it.
    options.arguments = QStringList{QStringLiteral("Fyrel")} + arguments;
    options.currentFolder = folder.path();
    options.splashMinimumMs = 0;
    started = RunStartup(*window, options);
}

Harness::~Harness()
{
    // Destroyed here, while the scopes and the folder still exist.
    window.reset();
}

QString Harness::WriteProject(const QString& name, const QString& analysisName) const
{
    document::ProjectData project;
    project.txtName = analysisName;
    const QString path = PathOf(name + QStringLiteral(".fyr"));
    if (!document::WriteFile(project, path, false)) {
        // An empty path tells the caller that the write failed.
        return {};
    }
    return path;
}

void Harness::Touch(const QString& fileName) const
{
    QFile file(PathOf(fileName));
    if (file.open(QIODevice::WriteOnly)) {
        file.write("x\r\n");
    }
}

QStringList Harness::Prompts() const
{
    QStringList prompts;
    for (const auto& shown : box.ShownBoxes()) {
        prompts << shown.prompt;
    }
    return prompts;
}

QStringList Harness::Dialogs() const
{
    QStringList kinds;
    for (const auto& shown : dialog.ShownDialogs()) {
        kinds << (shown.save ? QStringLiteral("save") : QStringLiteral("open"));
    }
    return kinds;
}

FireProbePage::FireProbePage(pagekit::PageHost& host)
    : Page(host, pagekit::PageInfo{QStringLiteral("fraFire(0)"), QStringLiteral("Fire"), 3, 4, QStringLiteral("Fire"),
                                   nullptr, QString()})
{
    txtFireArea = new QLineEdit(this);
    txtFireArea->setObjectName(QStringLiteral("txtFireArea"));
    cmdFire = new QPushButton(QStringLiteral("OK"), this);
    cmdFire->setObjectName(QStringLiteral("cmdFire"));
    cmdEscFire = new QPushButton(QStringLiteral("Cancel"), this);
    cmdEscFire->setObjectName(QStringLiteral("cmdEscFire"));
    SetButtons(cmdFire, cmdEscFire);
    // textChanged also fires for setText, so a test can set the text instead of typing it.
    connect(txtFireArea, &QLineEdit::textChanged, this, [this] {
        MarkChanged();
        Recheck();
    });
}

void FireProbePage::Load(const document::ProjectData& project)
{
    // setText runs the textChanged handler before it returns, so the flag must be up around it.
    Host().IgnoreChange() = true;
    txtFireArea->setText(project.fire.txtFireArea);
    Host().IgnoreChange() = false;
}

void FireProbePage::Commit(document::ProjectData& project)
{
    project.fire.txtFireArea = txtFireArea->text();
}

void FireProbePage::CheckInputs(document::FieldCheck& check) const
{
    check.Holds(!txtFireArea->text().isEmpty(), QStringLiteral("Max Fire Area"), QStringLiteral("the value is empty"));
}

} // namespace fyrel::frame::test
