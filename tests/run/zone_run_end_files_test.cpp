#include <gtest/gtest.h>

#include "app/document/locale_numbers.h"
#include "app/run/calc/zone_run_end.h"
#include "tests/zone_rows.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>

// How a run's end is read back from what it left beside the project: the complete rows of the
// zone results and the run log. The runs compute to 7200 s with a largest time step of 10 s.

namespace fyrel::run::test {
namespace {

using fyrel::test::ZoneRow;
using fyrel::test::ZoneRows;

void Write(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

const std::string kHeader = " Time   Zone\r\n [s]    [C]\r\n";

TEST(ZoneRunEndFiles, ReadsWhetherAndWhyARunEndedEarly)
{
    struct Row {
        const char* name;
        std::string pri; // after the two header lines; nothing: no file
        std::string log; // nothing: no run log
        bool rows;
        bool early;
        double lastRowTime;
        const char* text;
    };
    const Row rows[] = {
        {"reached the end of calculation", ZoneRows({0, 7200}), " The maximum fire area\r\n", true, false, 7200, ""},
        {"last row within a step of the end", ZoneRows({0, 7195}), "", true, false, 7195, ""},
        {"the layer guard", ZoneRows({0, 3620}), " Problem 2ZM: UPPER LAYER THICKNESS Lower then 2 cm\r\n", true, true,
         3620, "Run ended early at 3620 s of 7200 s: UPPER LAYER THICKNESS Lower then 2 cm"},
        {"stopped by the user", ZoneRows({0, 60}), " User break at time [s]     65.00\r\n", true, true, 60,
         "Run ended early at 60 s of 7200 s: stopped by the user"},
        {"rows that break off, nothing says why, a half row left", ZoneRows({0, 60}) + " 120.0", "", true, true, 60,
         "Run ended early at 60 s of 7200 s."},
        {"a fraction of a second", ZoneRows({0, 60.5}), "", true, true, 60.5, "Run ended early at 60.50 s of 7200 s."},
        {"a damaged time ends the rows, whatever follows, and is named",
         ZoneRows({0, 60}) + " 12..00" + ZoneRow(120).substr(7) + "\r\n" + ZoneRows({7200}),
         " The maximum fire area\r\n", true, true, 60,
         "The zone result file Hall.pri is damaged at line 5: the run's rows are read up to 60 s of 7200 s."},
        {"damaged rows of a run the user stopped",
         ZoneRows({0}) + ZoneRow(60).substr(0, 20) + "3x" + ZoneRow(60).substr(22) + "\r\n" + ZoneRows({120}),
         " User break at time [s]    125.00\r\n", true, true, 0,
         "The zone result file Hall.pri is damaged at line 4: the run's rows are read up to 0 s of 7200 s. Run ended "
         "early: stopped by the user"},
        {"headers only: failed", "", " Problem 2ZM: too thin\r\n", false, false, 0, ""},
        {"a half-written first row: failed", "   0.0", "", false, false, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        const QString base = folder.path() + QStringLiteral("/Hall");
        Write(base + QStringLiteral(".pri"), kHeader + row.pri);
        if (!row.log.empty())
            Write(base + QStringLiteral(".OUT"), row.log);
        const ZoneRunEnd end = ReadZoneRunEnd(base, {7200, 10});
        EXPECT_EQ(end.rows, row.rows);
        EXPECT_EQ(end.early, row.early);
        EXPECT_DOUBLE_EQ(end.lastRowTime, row.lastRowTime);
        // Seconds show with the user's decimal separator.
        const QString text =
            QString::fromUtf8(row.text).replace(QStringLiteral(".50"), document::GetDecimalSeparator() + "50");
        EXPECT_EQ(EarlyEndText(end), text);
    }
}

// A host that died says so at the end of the run; the run log's own reason comes first.
TEST(ZoneRunEndFiles, TheHostFailureIsTheReasonOnlyWhenTheLogGivesNone)
{
    QTemporaryDir folder;
    const QString base = folder.path() + QStringLiteral("/Hall");
    Write(base + QStringLiteral(".pri"), kHeader + ZoneRows({0}));
    EXPECT_EQ(EarlyEndText(ReadZoneRunEnd(base, {7200, 10}, QStringLiteral("Server ended abnormally"))),
              QStringLiteral("Run ended early at 0 s of 7200 s: Server ended abnormally"));
    Write(base + QStringLiteral(".OUT"), " Problem ODE: Numerical breakdown (overflow) at time [s]      1.00\r\n");
    EXPECT_EQ(EarlyEndText(ReadZoneRunEnd(base, {7200, 10}, QStringLiteral("Server ended abnormally"))),
              QStringLiteral("Run ended early at 0 s of 7200 s: Numerical breakdown (overflow) at time [s]      1.00"));
    // Nothing beside an untitled project.
    EXPECT_FALSE(ReadZoneRunEnd(document::ProjectData{}).rows);
}

} // namespace
} // namespace fyrel::run::test
