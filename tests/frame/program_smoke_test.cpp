#include "window_test_support.h"
#include "window_tests.h"

#include "app/frame/calc/instance_channel.h"
#include "platform/services/user_settings.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace fyrel::frame::test {

// The program itself, started as a user starts it (on the offscreen platform) and ended as a
// session ends it.
class ProgramSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void startsAndQuitsCleanly()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QDir(home.path()).mkpath(QStringLiteral("config"));
        QDir(home.path()).mkpath(QStringLiteral("data"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        // The program's channel follows its settings file, which lies where this program's does,
        // under the other folder.
        const QString ownSettings = platform::UserSettings::FilePath();
        QVERIFY(ownSettings.startsWith(SettingsFolder()));
        const QString settings = home.path() + QStringLiteral("/config") + ownSettings.mid(SettingsFolder().size());
        InstanceChannel probe(InstanceChannel::ChannelName(settings));

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(FYREL_BIN_DIR "/Fyrel"), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(probe.AnotherCopyRuns(), 30000);

        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFile::exists(home.path() + QStringLiteral("/data/applications/Fyrel.File.desktop")));
    }

    // A program without its definition data waits in the start-up box "Could not load definition
    // files. ..."; the session's end closes the box and ends the program, which shows nothing more.
    void aStartUpBoxEndsWithTheSession()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QFile::copy(QStringLiteral(FYREL_BIN_DIR "/Fyrel"), home.path() + QStringLiteral("/Fyrel")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString settings =
            home.path() + QStringLiteral("/config") + platform::UserSettings::FilePath().mid(SettingsFolder().size());
        InstanceChannel probe(InstanceChannel::ChannelName(settings));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(home.path() + QStringLiteral("/Fyrel"), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(probe.AnotherCopyRuns(), 30000);
        // Whether the box is already up or about to be, the signal ends the program.
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY2(program.waitForFinished(60000), "the start-up box held the program");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    }
};

int RunProgramSmokeTests(int argc, char** argv)
{
    ProgramSmokeTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "program_smoke_test.moc"
