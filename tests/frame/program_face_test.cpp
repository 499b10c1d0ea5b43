#include "program_harness.h"
#include "window_tests.h"

#include "app/charts/chart_page.h"
#include "app/charts/chart_view.h"
#include "app/frame/main_menus.h"
#include "app/frame/program_icon.h"

#include <cerrno>
#include <cstring>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace fyrel::frame::test {
namespace {

// The series menu's items as a user sees them: "*" marks the check mark.
QStringList VisibleItems(QMenu& menu)
{
    QStringList shown;
    for (QAction* action : menu.actions()) {
        if (action->isVisible()) {
            shown << (action->isSeparator() ? QStringLiteral("-")
                                            : (action->isChecked() ? QStringLiteral("*") : QString()) + action->text());
        }
    }
    return shown;
}

QAction* SeriesItem(charts::ChartPage& page, int index)
{
    return page.SeriesMenu().findChild<QAction*>(QStringLiteral("mnuSeries(%1)").arg(index));
}

// Stands in for the desktop: takes the files the program asks it to open, while it is installed.
class DesktopStandIn : public QObject {
    Q_OBJECT

public:
    DesktopStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~DesktopStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    DesktopStandIn(const DesktopStandIn&) = delete;
    DesktopStandIn& operator=(const DesktopStandIn&) = delete;

    Q_INVOKABLE void Open(const QUrl& url) { opened << url; }

    QList<QUrl> opened;
};

} // namespace

// What the program shows around its work, from its own start-up: the warning about the regional
// settings, the icon, and the chart page's series menu and options over a real analysis.
class ProgramFaceTest : public QObject {
    Q_OBJECT

private slots:
    void localeWarningOpensInTheMiddleOfTheScreen()
    {
        // Monetary separators that differ from the number's: the start warns before the window shows.
        const platform::FixedLocale odd(platform::NumberSeparators{QStringLiteral(","), QStringLiteral("."),
                                                                   QStringLiteral("."), QStringLiteral(",")});
        platform::ScopedLocale scoped(odd);
        QString title;
        QRect place;
        bool ownerShown = true;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                return;
            }
            title = modal->windowTitle();
            place = modal->frameGeometry();
            ownerShown = modal->parentWidget() != nullptr && modal->parentWidget()->isVisible();
            modal->close();
        });
        watch.start();
        ProgramHarness program;
        watch.stop();
        QVERIFY(program.h.started);
        QCOMPARE(title, QStringLiteral("Fyrel Warning"));
        QVERIFY(!ownerShown);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2(
            (place.center() - centre).manhattanLength() <= 2,
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())));
    }

    void windowsShowTheProgramsIcon()
    {
        ProgramHarness program;
        QVERIFY(program.h.started);
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // Drawn, not blank: the flame's colours are in it.
        const QImage picture = icon.pixmap(64, 64).toImage();
        int warm = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                warm += c.alpha() > 200 && c.red() > 200 && c.blue() < 100 ? 1 : 0;
            }
        }
        QVERIFY(warm > 200);
        QVERIFY(program.h.window->windowIcon().cacheKey() == icon.cacheKey());
    }

    // Help > "Technical References..." hands the reference printed beside the program to the
    // desktop when the desktop names a program for PDF files that is installed; without one, or
    // when the one it names was removed since, the message names the file and what it needs; a
    // program folder without it answers "File not found" and opens nothing.
    void helpOpensTheTechnicalReferenceBesideTheProgram()
    {
        const QString name = QStringLiteral("Fyrel V2-Technical Reference.pdf");
        const QString built = QStringLiteral(FYREL_BIN_DIR "/") + name;
        ProgramFolder bare(QStringLiteral(FYREL_SCRIPTED_ENGINE));
        QVERIFY(bare.Ready());
        QVERIFY(!QFile::exists(bare.Path() + QLatin1Char('/') + name));
        // The desktop's answer to which program opens a type, as a stand-in for xdg-mime on the path.
        QTemporaryDir desktopTools;
        QVERIFY(desktopTools.isValid());
        const QString query = desktopTools.filePath(QStringLiteral("xdg-mime"));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", desktopTools.path().toLocal8Bit() + ':' + path);
        // The desktop's applications: an installed viewer, and the entries of two removed ones (the
        // entry left behind without its program, and the entry gone as well).
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", desktopTools.filePath(QStringLiteral("data")).toLocal8Bit());
        QVERIFY(QDir().mkpath(desktopTools.filePath(QStringLiteral("data/applications"))));
        const auto writeFile = [&](const QString& relative, const QByteArray& content) {
            QFile file(desktopTools.filePath(relative));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        writeFile(QStringLiteral("pdf-viewer"), "#!/bin/sh\n");
        writeFile(QStringLiteral("data/applications/viewer.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Viewer\nExec=\""
                      + desktopTools.filePath(QStringLiteral("pdf-viewer")).toUtf8() + "\" %f\n");
        writeFile(QStringLiteral("data/applications/removed.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Removed\nExec=removed-pdf-viewer-program %f\n");
        const QStringList noViewer{QStringLiteral("No program on this machine opens\n") + built
                                   + QStringLiteral("\nA PDF viewer is needed to open it.")};
        struct Row {
            const char* why;
            QString folder;
            QByteArray viewer; // what the desktop names for PDF files
            QStringList prompts;
            bool opens;
        };
        const Row rows[] = {
            {"built beside the program", QStringLiteral(FYREL_BIN_DIR), "viewer.desktop", {}, true},
            {"no PDF viewer", QStringLiteral(FYREL_BIN_DIR), "", noViewer, false},
            {"a viewer whose program was removed", QStringLiteral(FYREL_BIN_DIR), "removed.desktop", noViewer, false},
            {"a viewer removed with its entry", QStringLiteral(FYREL_BIN_DIR), "gone.desktop", noViewer, false},
            {"a folder without it", bare.Path(), "viewer.desktop", {QStringLiteral("File not found")}, false},
        };
        for (const Row& row : rows) {
            QFile script(query);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n[ \"$1 $2 $3\" = \"query default application/pdf\" ] && echo " + row.viewer
                         + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            DesktopStandIn desktop;
            ProgramHarness program({}, row.folder);
            Harness& h = program.h;
            QVERIFY2(h.started, row.why);
            h.window->Menus().Item(QStringLiteral("mnuHelpHelp(1)"))->trigger();
            QVERIFY2(h.Prompts() == row.prompts, qPrintable(QString::fromUtf8(row.why) + QStringLiteral(": ")
                                                            + h.Prompts().join(QLatin1Char('|'))));
            const QList<QUrl> expected{QUrl::fromLocalFile(row.folder + QLatin1Char('/') + name)};
            QVERIFY2(desktop.opened == (row.opens ? expected : QList<QUrl>{}), row.why);
        }
        qputenv("PATH", path);
        if (dataHome.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", dataHome);
        }
        QVERIFY(QFile::exists(built));
    }

    // Steel heated in a nominal fire: no zone results exist, so the steel chart offers only the
    // nominal curve; a curve whose file went since is answered by one message and leaves no trace;
    // the options open on a series of the chart shown, whatever series an earlier chart had picked.
    void chartsOfferWhatHasDataAndOptionsOpenOnTheChartShown()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        // The golden any-shaped analysis heats its member in the ISO fire; its steel results come
        // beside it and the result items follow them, as after a steel temperature step.
        const QString project = h.PathOf(QStringLiteral("Any.fyr"));
        QVERIFY(QFile::copy(QStringLiteral(FYREL_FIXTURES "/document/project/any_user_fire.fyr"), project));
        QVERIFY(w.Commands().OpenAnalysis(project));
        QCOMPARE(w.Document().heating.optHeating, 3);
        for (const char* extension : {"nat", "stt"}) {
            QVERIFY(QFile::copy(QStringLiteral(FYREL_FIXTURES "/charts/two_zone.") + QLatin1String(extension),
                                h.PathOf(QStringLiteral("Any.") + QLatin1String(extension))));
        }
        w.Steps().InitMenus(project);
        QVERIFY(!w.ChartItemEnabled(6));
        QVERIFY(w.ChartItemEnabled(11));
        w.show();

        w.ShowChart(11);
        auto* page = w.findChild<charts::ChartPage*>();
        QVERIFY(page != nullptr);
        QCOMPARE(VisibleItems(page->SeriesMenu()),
                 (QStringList{"Copy", "-", "*Steel Temperature", "&Nominal Fire Temperature", "-", "Options"}));
        SeriesItem(*page, 5)->trigger();
        QCOMPARE(page->MainChart().ColumnCount(), 4);
        QVERIFY(SeriesItem(*page, 5)->isChecked());
        QCOMPARE(h.Prompts(), QStringList());

        // The second curve picked by a right click (its popup menu answered at once).
        page->SetPopup([](QMenu&, const QPoint&) {});
        charts::ChartView& view = page->MainView();
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.mapFromScene(view.Scene().PositionOf(3, 5)));
        QCOMPARE(page->SelectedSeries(), 3);

        // The gas temperature file goes; its item is still offered until the items are refreshed.
        QVERIFY(QFile::remove(h.PathOf(QStringLiteral("Any.nat"))));
        w.ShowChart(11);
        const QString peak = page->Peak();
        SeriesItem(*page, 5)->trigger();
        QCOMPARE(h.Prompts(), QStringList{QStringLiteral("Error Chart 53: File not found (%1: %2)")
                                              .arg(h.PathOf(QStringLiteral("Any.nat")),
                                                   QString::fromLocal8Bit(std::strerror(ENOENT)))});
        QCOMPARE(page->MainChart().ColumnCount(), 2);
        QCOMPARE(page->Peak(), peak);
        QVERIFY(!SeriesItem(*page, 5)->isChecked());

        QString series;
        page->SetDialogRunner([&series](QDialog& dialog) {
            series = dialog.findChild<QComboBox*>(QStringLiteral("cboSeries"))->currentText();
        });
        SeriesItem(*page, 7)->trigger();
        QCOMPARE(series, QStringLiteral("1st Serie"));
    }
};

int RunProgramFaceTests(int argc, char** argv)
{
    ProgramFaceTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "program_face_test.moc"
