#include "file_size_limit.h"
#include "project_examples.h"
#include "tests/platform/test_locales.h"

#include "app/document/project_writer.h"
#include "platform/files/project_run_lock.h"
#include "platform/services/cp1252_text.h"
#include "platform/services/locale_access.h"
#include "platform/services/message_box.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace fyrel::document::test {
namespace {

using platform::FixedLocale;
using platform::ScopedLocale;

using platform::test::kComma;
using platform::test::kPoint;

QStringList FileLines(const ProjectData& project)
{
    QStringList lines = platform::DecodeCp1252(ProjectFileBytes(project)).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the ending of the last line
    return lines;
}

// The golden files were written by this program and checked line by line against the layout of
// the project file. To write them again after a deliberate change of the layout, run the test
// with FYREL_REGENERATE_GOLDEN=1 and review the difference before committing it.
struct Golden {
    const char* file;
    std::function<ProjectData()> build;
};

const Golden kGoldens[] = {
    {"rect_design_fire.fyr", RectangularDesignFire},
    {"any_user_fire.fyr", AnyShapeUserFire},
};

TEST(ProjectFileWriter, WritesTheGoldenFilesByteForByteInEveryLocale)
{
    if (qEnvironmentVariableIsSet("FYREL_REGENERATE_GOLDEN")) {
        ScopedLocale locale(kPoint);
        for (const Golden& golden : kGoldens) {
            ASSERT_TRUE(WriteBytes(ProjectFixture(QString::fromUtf8(golden.file)), ProjectFileBytes(golden.build())));
        }
    }
    for (const FixedLocale* fixed : {&kPoint, &kComma}) {
        ScopedLocale locale(*fixed);
        for (const Golden& golden : kGoldens) {
            const QByteArray expected = ReadBytes(ProjectFixture(QString::fromUtf8(golden.file)));
            ASSERT_FALSE(expected.isEmpty()) << golden.file;
            EXPECT_EQ(ProjectFileBytes(golden.build()), expected)
                << golden.file << " with the decimal separator " << fixed->decimalSeparator().toStdString();
        }
    }
}

TEST(ProjectFileWriter, LaysOutTheBlocksOfEachChoice)
{
    ScopedLocale locale(kPoint);
    // A rectangular compartment with a design fire, catalogue protection and a tension member.
    ProjectData tension = RectangularDesignFire();
    tension.steel.optProtection = 0;
    tension.element.cboAnalysis = 0;
    EXPECT_EQ(FileLines(tension).size(), 380);
    // The same with a user fire of 12 points: 11 + 48 lines in place of the design fire's 30.
    ProjectData userFire = tension;
    userFire.fire.optFireCurve = 1;
    userFire.fire.UserFirePoints = 12;
    EXPECT_EQ(FileLines(userFire).size(), 409);
}

struct LineCase {
    const char* name;
    const FixedLocale* locale;
    std::function<void(ProjectData&)> change;
    const char* after; // the keyword line the expected lines follow
    int offset;        // lines between that keyword and the first expected line
    QStringList expected;
};

TEST(ProjectFileWriter, WritesEachValueInItsLineForm)
{
    // clang-format off
    const LineCase cases[] = {
        {"comma typed under a comma locale", &kComma, [](ProjectData& p) { p.fire.txtFireArea = QStringLiteral("2,5"); },
         "VESK", 1, {QStringLiteral("2.5")}},
        {"only the first separator", &kComma, [](ProjectData& p) { p.fire.txtFireArea = QStringLiteral("1,2,3"); },
         "VESK", 1, {QStringLiteral("1.2,3")}},
        {"a point typed under a comma locale stays", &kComma,
         [](ProjectData& p) { p.fire.txtFireArea = QStringLiteral("2.5"); }, "VESK", 1, {QStringLiteral("2.5")}},
        {"a text pasted with its line breaks stays one line", &kPoint,
         [](ProjectData& p) { p.fire.txtFireElevation = QStringLiteral("1\r\n2\n"); }, "VESK", 2,
         {QStringLiteral("1  2 ")}},
        {"an empty box and letters as typed", &kPoint,
         [](ProjectData& p) {
             p.fire.txtFireArea.clear();
             p.fire.txtFireElevation = QStringLiteral("abc");
         },
         "VESK", 1, {QString(), QStringLiteral("abc")}},
        {"check boxes: clear, ticked, greyed", &kPoint, [](ProjectData& p) { p.fire.chkActive = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}; },
         "VESK", 3, {QStringLiteral(" 0 "), QStringLiteral(" 1 "), QStringLiteral(" 2 ")}},
        {"option buttons: selected and not", &kPoint, [](ProjectData& p) { p.fire.optWater = 2; }, "VESK", 14,
         {QStringLiteral(" 0 "), QStringLiteral("-1 ")}},
        {"a combo box without selection", &kPoint, [](ProjectData& p) { p.fire.cboCombustion = -1; }, "VESK", 18,
         {QStringLiteral("-1 ")}},
        {"the revision in print form", &kPoint, [](ProjectData&) {}, "Revision", 1, {QStringLiteral(" 206 ")}},
        {"a list index in print form", &kPoint, [](ProjectData& p) { p.parameters.cboParameters = 1; }, "Parameters", 10,
         {QStringLiteral(" 1 ")}},
        {"the strategy code in print form", &kPoint, [](ProjectData& p) { p.strategy.optStrategy = 2; }, "Strategy", 1,
         {QStringLiteral(" 2 ")}},
        {"single pitch roof", &kPoint, [](ProjectData& p) { p.compartment.optFlat = 1; }, "Rect", 1, {QStringLiteral("Single")}},
        {"double pitch roof", &kPoint, [](ProjectData& p) { p.compartment.optFlat = 2; }, "Rect", 1, {QStringLiteral("Double")}},
        {"constant protection values", &kPoint,
         [](ProjectData& p) {
             p.steel.optProtection = 1;
             p.steel.msgProtection[0] = {QString(), QStringLiteral("300"), QStringLiteral("1200"), QStringLiteral("0.12")};
         },
         "Steel", 7, {QStringLiteral("Constant"), QStringLiteral("25"), QStringLiteral("Board"), QStringLiteral(" 2 "),
                      QStringLiteral("300"), QStringLiteral("1200"), QStringLiteral("0.12"), QStringLiteral("Maximum")}},
        {"catalogue protection writes no values", &kPoint, [](ProjectData& p) { p.steel.optProtection = 0; }, "Steel", 10,
         {QStringLiteral(" 2 "), QStringLiteral("Maximum")}},
        {"user-defined design moment", &kPoint,
         [](ProjectData& p) {
             p.element.cboAnalysis = 2;
             p.element.chkElement = 1;
             p.element.txtMfid = QStringLiteral("85.3");
             p.element.txtk2 = QStringLiteral("0.7");
         },
         "Maximum", 4, {QStringLiteral(" 2 "), QStringLiteral(" 2 "), QStringLiteral("1"), QStringLiteral("85.3"), QStringLiteral("0.7")}},
        {"design moment of a static system", &kPoint,
         [](ProjectData& p) {
             p.element.cboAnalysis = 2;
             p.element.chkElement = 0;
             p.element.cboElement = 1;
             p.element.txtPfid = QStringLiteral("12");
             p.element.txtSpan = QStringLiteral("6");
         },
         "Maximum", 4,
         {QStringLiteral(" 2 "), QStringLiteral(" 2 "), QStringLiteral("0"), QStringLiteral(" 1 "), QStringLiteral("12"), QStringLiteral("6")}},
    };
    // clang-format on
    for (const LineCase& c : cases) {
        ScopedLocale locale(*c.locale);
        ProjectData project = RectangularDesignFire();
        c.change(project);
        const QStringList lines = FileLines(project);
        const qsizetype at = lines.indexOf(QString::fromUtf8(c.after));
        ASSERT_GE(at, 0) << c.name;
        EXPECT_EQ(lines.mid(at + c.offset, c.expected.size()), c.expected) << c.name;
    }
}

TEST(ProjectFileWriter, WritesTheHorizontalGroupCountAsPlainDigits)
{
    ScopedLocale locale(kPoint);
    ProjectData project = RectangularDesignFire();
    project.stores.HorzGroupCount = 2;
    // Header 4, compartment 6, layers 168, openings 90, lengths 6.
    EXPECT_EQ(FileLines(project).at(4 + 6 + 168 + 90 + 6), QStringLiteral("2"));
}

struct ProtectionCase {
    const char* name;
    int filledRows; // data rows filled from the top
    int emptyRow;   // a data row left empty among them, or -1
    QString count;
    int valueLines;
};

TEST(ProjectFileWriter, WritesTheTemperatureDependentRowsAboveTheFirstEmptyRow)
{
    ScopedLocale locale(kPoint);
    const ProtectionCase cases[] = {
        {"rows 2 to 6 filled", 5, -1, QStringLiteral(" 5 "), 20},
        {"row 4 empty before rows 5 and 6", 5, 2, QStringLiteral(" 2 "), 8},
        {"the whole grid filled", kProtectionRows, -1, QStringLiteral(" 32 "), 128},
    };
    for (const ProtectionCase& c : cases) {
        ProjectData project = RectangularDesignFire();
        project.steel.msgProtection = {};
        for (int row = 0; row < c.filledRows; ++row) {
            if (row != c.emptyRow) {
                const QString t = QString::number(100 * row);
                // A temperature alone does not make a row.
                project.steel.msgProtection[static_cast<std::size_t>(row)] = {
                    t, QStringLiteral("300"), QStringLiteral("1200"), QStringLiteral("0.1")};
            } else {
                project.steel.msgProtection[static_cast<std::size_t>(row)][0] = QStringLiteral("200");
            }
        }
        const QStringList lines = FileLines(project);
        const qsizetype count = lines.indexOf(QStringLiteral("Variable")) + 4;
        EXPECT_EQ(lines.at(count), c.count) << c.name;
        EXPECT_EQ(lines.at(count + c.valueLines + 1), QStringLiteral("Maximum")) << c.name;
    }
}

TEST(ProjectFileWriter, AFailedSaveLeavesThePreviousFileAndSaysWhy)
{
    ScopedLocale locale(kPoint);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("hall.fyr"));
    const QByteArray previous = ProjectFileBytes(AnyShapeUserFire());
    ASSERT_TRUE(WriteBytes(path, previous));
    ASSERT_TRUE(WriteBytes(folder.filePath(QStringLiteral("hall.PRI")), "zone results"));

    platform::ScriptedMessageBox box;
    platform::ScopedMessageBox installed(box);
    bool written = true;
    document::test::WithFileSizeLimit(1000, [&] { written = WriteFile(RectangularDesignFire(), path, true); });

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), previous);
    // The results of the name stay with the file they belong to; no temporary remains.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("hall.PRI"), QStringLiteral("hall.fyr")}));
    ASSERT_EQ(box.ShownBoxes().size(), 1);
    // The file and the system's reason, as a full disk gives its own ("No space left on device").
    EXPECT_TRUE(
        box.ShownBoxes()[0].prompt.startsWith(QStringLiteral("Error Save File 57: Device I/O error (%1: %2, 1000 of ")
                                                  .arg(path, QString::fromLocal8Bit(std::strerror(EFBIG)))))
        << box.ShownBoxes()[0].prompt.toStdString();
    EXPECT_EQ(box.ShownBoxes()[0].style, 16);
    EXPECT_EQ(box.ShownBoxes()[0].title, QStringLiteral("Fyrel V2.2"));
}

// Saving over a project takes its results once the new file is in place, but never those of a run
// of that project under way (its lock held by this copy or another).
TEST(ProjectFileWriter, SavingOverAProjectTakesItsResultsUnlessARunHoldsThem)
{
    struct Row {
        const char* name;
        bool runUnderWay;
        QStringList left;
    };
    const Row rows[] = {
        {"no run", false, {QStringLiteral("hall.fyr")}},
        {"a run under way",
         true,
         {QStringLiteral("hall.OUT"), QStringLiteral("hall.fyr"), QStringLiteral("hall.lck"),
          QStringLiteral("hall.pri")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hall.fyr"));
        ASSERT_TRUE(WriteBytes(path, ProjectFileBytes(AnyShapeUserFire())));
        ASSERT_TRUE(WriteBytes(folder.filePath(QStringLiteral("hall.pri")), "rows"));
        ASSERT_TRUE(WriteBytes(folder.filePath(QStringLiteral("hall.OUT")), "log"));
        platform::ProjectRunLock run;
        if (row.runUnderWay) {
            ASSERT_TRUE(run.Acquire(QFile::encodeName(folder.filePath(QStringLiteral("hall"))).toStdString()));
        }
        platform::ScriptedMessageBox box;
        platform::ScopedMessageBox installed(box);
        EXPECT_TRUE(WriteFile(RectangularDesignFire(), path, true));
        EXPECT_EQ(ReadBytes(path), ProjectFileBytes(RectangularDesignFire()));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), row.left);
        EXPECT_TRUE(box.ShownBoxes().isEmpty());
    }
}

TEST(ProjectFileWriter, AFolderThatCannotHoldTheFileIsReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(WriteBytes(folder.filePath(QStringLiteral("plain")), "not a folder"));
    platform::ScriptedMessageBox box;
    platform::ScopedMessageBox installed(box);
    EXPECT_FALSE(WriteFile(RectangularDesignFire(), folder.filePath(QStringLiteral("plain/hall.fyr")), false));
    ASSERT_EQ(box.ShownBoxes().size(), 1);
    EXPECT_TRUE(box.ShownBoxes()[0].prompt.startsWith(QStringLiteral("Error Save File 75: Path/File access error (")))
        << box.ShownBoxes()[0].prompt.toStdString();
}

TEST(ProjectFileWriter, ASaveReplacesTheFileWholeAndLeavesNothingBeside)
{
    ScopedLocale locale(kPoint);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hall.fyr"));
    ASSERT_TRUE(WriteBytes(path, "an older and much longer content than nothing"));
    ASSERT_TRUE(WriteBytes(folder.filePath(QStringLiteral("hall.pri")), "zone results"));
    platform::ScriptedMessageBox box;
    platform::ScopedMessageBox installed(box);

    EXPECT_TRUE(WriteFile(RectangularDesignFire(), path, false));

    EXPECT_EQ(ReadBytes(path), ProjectFileBytes(RectangularDesignFire()));
    // A plain save deletes no result.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("hall.fyr"), QStringLiteral("hall.pri")}));
    EXPECT_TRUE(box.ShownBoxes().isEmpty());
}

} // namespace
} // namespace fyrel::document::test
