// The texts of a zone run: what a progress report shows, and what the end of a run takes from the
// run log.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/calc/zone_run_log.h"
#include "app/run/calc/zone_run_progress.h"
#include "platform/services/locale_access.h"

namespace fyrel::run::test {
namespace {

TEST(ZoneRunProgress, ShowsEachReportInTheUsersNumbers)
{
    struct Row {
        const char* name;
        const char* decimal;
        float time;        // s
        float temperature; // K
        const char* end;   // end of calculation as typed
        int percent;
        const char* timeText;
        const char* temperatureText;
        int barX;
        int barHeight;
    };
    const Row rows[] = {
        {"half a minute, just above 20 °C", ".", 30, 293.15f, "7200", 0, "Time = .50", "Temp = 20.15", 1, 1},
        {"half an hour at 800 °C", ".", 1800, 1073, "7200", 25, "Time = 30.00", "Temp = 800.00", 50, 53},
        {"half of the end of calculation", ".", 3600, 293, "7200", 50, "Time = 60.00", "Temp = 20.00", 100, 1},
        {"the start: zero shows no digit before the point", ".", 0, 273, "3600", 0, "Time = .00", "Temp = .00", 0, 0},
        {"halves of a pixel go to the even one", ".", 54, 295.5f, "3600", 2, "Time = .90", "Temp = 22.50", 2, 2},
        {"below 0 °C the bar points down", ".", 12, 250, "3600", 0, "Time = .20", "Temp = -23.00", 0, -2},
        {"the end of calculation", ".", 7200, 1273, "7200", 100, "Time = 120.00", "Temp = 1000.00", 200, 67},
        {"a report past the end fills the bar and no more", ".", 7300, 1273, "7200", 100, "Time = 121.67",
         "Temp = 1000.00", 203, 67},
        {"no end of calculation: the bar stays empty", ".", 600, 500, "0", 0, "Time = 10.00", "Temp = 227.00", 17, 15},
        {"comma locale", ",", 30, 293.15f, "7200", 0, "Time = ,50", "Temp = 20,15", 1, 1},
        {"comma locale, the end typed with its decimals", ",", 3600, 1073, "7200,5", 50, "Time = 60,00",
         "Temp = 800,00", 100, 53},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const platform::FixedLocale locale = platform::FixedLocale::WithDecimal(QString::fromLatin1(row.decimal));
        platform::ScopedLocale scoped(locale);
        const RunProgress progress = MakeRunProgress(row.time, row.temperature, QString::fromUtf8(row.end));
        EXPECT_EQ(progress.percent, row.percent);
        EXPECT_EQ(progress.timeText.toStdString(), row.timeText);
        EXPECT_EQ(progress.temperatureText.toStdString(), row.temperatureText);
        EXPECT_EQ(progress.barX, row.barX);
        EXPECT_EQ(progress.barHeight, row.barHeight);
    }
}

TEST(ZoneRunLog, KeepsTheLastLineOfEachKind)
{
    struct Row {
        const char* name;
        std::vector<std::string> lines;
        RunLog expected;
    };
    const auto log = [](QString problem, QString verdict, QString allFire, QString switchLine, QString fully) {
        return RunLog{true, problem, verdict, allFire, switchLine, fully};
    };
    const Row rows[] = {
        {"two problem lines: the later from its 14th character",
         {" Problem DAT: the first", " echo", " Problem 2ZM: too thin a layer"},
         log(QStringLiteral(" too thin a layer"), {}, {}, {}, {})},
        {"a problem line of 13 characters keeps nothing, and is the last one",
         {" Problem DAT: the first", " Problem RUN:"},
         log({}, {}, {}, {}, {})},
        {"the test reads eight columns without blanks at either end",
         {"Problem at the start of the line", "  Problem two blanks in"},
         log(QStringLiteral("e start of the line"), {}, {}, {}, {})},
        {"case matters", {" problem RUN: lower case", " ALL FIRE load", "the maximum"}, log({}, {}, {}, {}, {})},
        {"the verdict as read, the others without blanks at either end",
         {"The maximum fire area is lower  ", " All fire   ", " Switch to one zone  ", "  Fully"},
         log({}, QStringLiteral("The maximum fire area is lower  "), QStringLiteral("All fire"),
             QStringLiteral("Switch to one zone"), QStringLiteral("Fully"))},
        {"a line shorter than the tested columns is tested on what it has",
         {"Fully", "Switch to", " Problem"},
         log({}, {}, {}, QStringLiteral("Switch to"), QStringLiteral("Fully"))},
        {"code page 1252 text",
         {" All fire load: zone >300.0\xB0"
          "C"},
         log({}, {}, QStringLiteral("All fire load: zone >300.0°C"), {}, {})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunLog parsed = ParseRunLog(row.lines);
        EXPECT_EQ(parsed.problem, row.expected.problem);
        EXPECT_EQ(parsed.verdict, row.expected.verdict);
        EXPECT_EQ(parsed.allFire, row.expected.allFire);
        EXPECT_EQ(parsed.switchToOneZone, row.expected.switchToOneZone);
        EXPECT_EQ(parsed.fullyEngulfed, row.expected.fullyEngulfed);
    }
}

// A combination run's log as the engine writes it (".OUT", CR LF, code page 1252).
TEST(ZoneRunLog, SummaryOfACombinationRun)
{
    RunLog log;
    ASSERT_EQ(ReadRunLog(QStringLiteral(FYREL_FIXTURES "/run/zone_run/combination"), log), 0);
    EXPECT_TRUE(log.exists);
    EXPECT_EQ(RunSummaryText(log).toStdString(),
              "Results:\r\n\r\n"
              "Fire Area: The maximum fire area (  20.00m²) is greater than 25% of the floor area (  30.00m²). "
              "The fire load is uniformly distributed.\r\n"
              "All fire load is burning (Afi = Afi,max): Temperature of zone in contact with fuel >300.0°C at "
              "time [s]    130.10\r\n"
              "Switch to one zone + Fully engulfed fire: Temperature of zone >500.0°C at time [s]    245.77\r\n"
              "Fully engulfed fire:Temperature of zone >500.0°C at time [s]    245.77\r\n"
              "\r\nPress Esc to close this window.");
    EXPECT_EQ(AbnormalEndMessage(log, QString()), kAbnormalRunTermination);
}

TEST(ZoneRunLog, AMissingLogIsNoFailureAnUnreadableOneIs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RunLog log;
    log.problem = QStringLiteral("left over");
    EXPECT_EQ(ReadRunLog(folder.filePath(QStringLiteral("none")), log), 0);
    EXPECT_FALSE(log.exists);
    EXPECT_TRUE(log.problem.isEmpty());
    EXPECT_EQ(RunSummaryText(log), QStringLiteral("Results:\r\n\r\n\r\nPress Esc to close this window."));

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.out")));
    EXPECT_NE(ReadRunLog(folder.filePath(QStringLiteral("folder")), log), 0);
}

TEST(ZoneRunLog, AbnormalEndIsNeverWithoutAWord)
{
    struct Row {
        const char* name;
        QString problem;
        QString hostFailure;
        QString message;
    };
    const Row rows[] = {
        {"the engine's problem text first", QStringLiteral(" too thin a layer"),
         QStringLiteral("Server ended with status 1."), QStringLiteral(" too thin a layer")},
        {"no problem text, no host failure", {}, {}, kAbnormalRunTermination},
        {"what went wrong with the host, line by line",
         {},
         QStringLiteral("Server could not be started: no such file\nThe run path could not be handed to Server."),
         QStringLiteral("Server could not be started: no such file\r\nThe run path could not be handed to "
                        "Server.\r\n")
             + kAbnormalRunTermination},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunLog log;
        log.problem = row.problem;
        EXPECT_EQ(AbnormalEndMessage(log, row.hostFailure), row.message);
    }
}

} // namespace
} // namespace fyrel::run::test
