// What a zone run shows while it goes on, through the real host Server and the scripted engine:
// every report with its decimals, whatever the locale of the host and of the user.
#include <gtest/gtest.h>
#include "tests/zone_rows.h"

#include <optional>
#include <string>
#include <vector>

#include "app/run/calc/zone_run.h"
#include "platform/services/locale_access.h"
#include "platform/services/message_box.h"
#include "tests/host/host_folder.h"
#include "zone_run_recording_view.h"
#include "zone_run_test_run.h"

namespace fyrel::run::test {
namespace {

using fyrel::host::test::HostFolder;
using fyrel::host::test::LocaleInstalled;

// The host's locale for the runs it starts, and back to the test's own afterwards.
class ScopedHostLocale {
public:
    explicit ScopedHostLocale(const char* name) : had_(qEnvironmentVariableIsSet("LC_ALL")), old_(qgetenv("LC_ALL"))
    {
        qputenv("LC_ALL", name);
    }
    ~ScopedHostLocale()
    {
        if (had_) {
            qputenv("LC_ALL", old_);
        } else {
            qunsetenv("LC_ALL");
        }
    }
    ScopedHostLocale(const ScopedHostLocale&) = delete;
    ScopedHostLocale& operator=(const ScopedHostLocale&) = delete;

private:
    bool had_;
    QByteArray old_;
};

// The panels show the same time and temperature under "," and "." (only the separator differs),
// however the host's and the user's locales are paired.
TEST(ZoneRunProgress, PanelsKeepTheirDecimalsUnderEveryLocale)
{
    struct Row {
        const char* hostLocale;
        const char* decimal; // the user's decimal separator
        const char* timeText;
        const char* temperatureText;
    };
    const Row rows[] = {
        {"C.UTF-8", ".", "Time = 1.03", "Temp = 72.60"},
        {"de_DE.UTF-8", ",", "Time = 1,03", "Temp = 72,60"},
        {"de_DE.UTF-8", ".", "Time = 1.03", "Temp = 72.60"},
        {"C.UTF-8", ",", "Time = 1,03", "Temp = 72,60"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.hostLocale) + ", user's separator " + row.decimal);
        if (!LocaleInstalled(row.hostLocale)) {
            ADD_FAILURE() << row.hostLocale << " is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
            continue;
        }
        HostFolder folder(kScriptedEngine);
        WriteLines(folder.BasePath() + ".script", {"report 0 293.15", "report 61.75 345.6", "write pri h",
                                                   "write pri h", "write pri " + fyrel::test::ZoneRow(7200)});
        const document::ProjectData project = ProjectIn(folder);
        RecordingView view;
        platform::ScriptedMessageBox box;
        platform::ScopedMessageBox scopedBox(box);
        // The user's separator from the moment the solver input has been written: the example
        // project's numbers are typed with ".".
        const platform::FixedLocale locale = platform::FixedLocale::WithDecimal(QString::fromLatin1(row.decimal));
        std::optional<platform::ScopedLocale> scopedLocale;
        view.onPendingEvents = [&] {
            if (!scopedLocale) {
                scopedLocale.emplace(locale);
            }
        };
        ZoneRun run(view, project, Q(folder.Server()));
        {
            ScopedHostLocale host(row.hostLocale);
            RunToTheEnd(run);
        }

        ASSERT_EQ(view.reports.size(), 2u) << view.calls.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(view.reports.back().timeText.toStdString(), row.timeText);
        EXPECT_EQ(view.reports.back().temperatureText.toStdString(), row.temperatureText);
        // 61.75 s and 72.6 °C: the 2nd column of the graph (36 s a pixel), 5 pixels up (15 K a pixel).
        EXPECT_EQ(view.reports.back().barX, 2);
        EXPECT_EQ(view.reports.back().barHeight, 5);
        EXPECT_TRUE(box.ShownBoxes().isEmpty()) << box.ShownBoxes().front().prompt.toStdString();
    }
}

} // namespace
} // namespace fyrel::run::test
