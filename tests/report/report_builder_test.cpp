// The build as a whole: where the document is saved, what a failure leaves behind, and a second
// report following the first in the same document.

#include "report_support.h"

#include "../document/file_size_limit.h"
#include "../document/project_examples.h"
#include "tests/platform/test_locales.h"
#include "app/report/calc/report_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fyrel::report::test {
namespace {

using document::test::ReadBytes;
using document::test::WriteBytes;
using platform::ScopedLocale;
using platform::test::kPoint;

class ReportBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        input_ = InputFor(ReadProjectFixture(QStringLiteral("any_user_fire.fyr"), folder_.path()));
        rtf_ = folder_.filePath(QStringLiteral("hall.rtf"));
    }

    ScopedLocale locale_{kPoint};
    QTemporaryDir folder_;
    ReportInput input_;
    QString rtf_;
    FakeCharts charts_;
};

TEST_F(ReportBuild, SavesTheDocumentBesideTheProject)
{
    ReportDocument document;
    const ReportOutcome outcome = CreateReport(document, input_, charts_.Provider());
    ASSERT_TRUE(outcome.Succeeded()) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.isEmpty());
    EXPECT_EQ(outcome.savedPath, rtf_);
    const QByteArray saved = ReadBytes(rtf_);
    EXPECT_TRUE(saved.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(saved.contains("Lager 2\\'b0 \\'b2")) << "the analysis name in code page 1252";
    EXPECT_TRUE(saved.endsWith("}\r\n"));
    // Nothing but the document and the temporary folder's own content.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("hall.rtf")});
}

TEST_F(ReportBuild, ASecondReportFollowsTheFirstAndTheDocumentHoldsBoth)
{
    ReportDocument document;
    ASSERT_TRUE(CreateReport(document, input_, charts_.Provider()).Succeeded());
    const QString first = document.PlainText();
    input_.project.txtName = QStringLiteral("Second");
    ASSERT_TRUE(CreateReport(document, input_, charts_.Provider()).Succeeded());

    const QString both = document.PlainText();
    EXPECT_TRUE(both.startsWith(first));
    EXPECT_EQ(both.count(QStringLiteral("Fyrel V 2.2.6 Report")), 2);
    // The second title starts where the first report left its last empty line.
    EXPECT_TRUE(both.mid(first.size()).startsWith(QStringLiteral("Fyrel V 2.2.6 Report\r\n\tAnalysis Name:\tSecond")));
    EXPECT_EQ(ReadBytes(rtf_).count("Fyrel V 2.2.6 Report"), 2);
}

TEST_F(ReportBuild, AFailedSaveIsReportedAndKeepsThePreviousDocument)
{
    const QByteArray previous("{\\rtf1 an earlier report}\r\n");
    ASSERT_TRUE(WriteBytes(rtf_, previous));
    ReportDocument document;
    ReportOutcome outcome;
    document::test::WithFileSizeLimit(1000, [&] { outcome = CreateReport(document, input_, charts_.Provider()); });

    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("Error Create Report 57: Device I/O error (")))
        << outcome.message.toStdString();
    EXPECT_TRUE(outcome.savedPath.isEmpty());
    EXPECT_EQ(ReadBytes(rtf_), previous);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("hall.rtf")});
    // The report stays in the document for the window to show.
    EXPECT_TRUE(document.PlainText().contains(QStringLiteral("HEATING")));
}

TEST_F(ReportBuild, AFailedFigureEndsTheBuildWithoutSaving)
{
    const QByteArray previous("{\\rtf1 an earlier report}\r\n");
    ASSERT_TRUE(WriteBytes(rtf_, previous));
    input_.figures.mnuViewHotHeight = true;
    const FigureProvider failing = [](const FigureRequest&) {
        FigurePicture picture;
        picture.error = document::RunTimeError{521, QStringLiteral("Unable to open Clipboard")};
        return picture;
    };
    ReportDocument document;
    const ReportOutcome outcome = CreateReport(document, input_, failing);

    EXPECT_EQ(outcome.message, QStringLiteral("Error Create Report 521: Unable to open Clipboard"));
    EXPECT_EQ(ReadBytes(rtf_), previous);
    const QString text = document.PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Combustion Model:")));
    EXPECT_FALSE(text.contains(QStringLiteral("STEEL PROFILE")));
}

TEST_F(ReportBuild, UntitledAnalysisIsNotSavedAnywhere)
{
    // At the program's start the analysis has no folder; after New it keeps the folder of the
    // project before, which must not receive a nameless hidden ".rtf" nor be named in the report.
    const struct {
        const char* name;
        bool keepsFolder;
    } rows[] = {{"at the program's start", false}, {"after New", true}};
    for (const auto& row : rows) {
        ReportInput input = input_;
        if (!row.keepsFolder) {
            input.project.ProjectFolder.clear();
        }
        input.project.ProjectName.clear();
        // A run log of the project before New is not this analysis's.
        ASSERT_TRUE(WriteBytes(folder_.filePath(QStringLiteral(".out")), "The maximum fire area\r\n"));
        const QString current = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        ReportDocument document;
        const ReportOutcome outcome = CreateReport(document, input, charts_.Provider());
        QDir::setCurrent(current);

        EXPECT_TRUE(outcome.Succeeded()) << row.name;
        EXPECT_TRUE(outcome.savedPath.isEmpty()) << row.name;
        EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".out")})
            << row.name;
        const QString text = document.PlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("\tFile Name:\t.fyr\r\n"))) << row.name;
        EXPECT_FALSE(text.contains(QStringLiteral("RESULTS"))) << row.name;
        EXPECT_EQ(ReportBasePath(input.project), QString()) << row.name;
    }
}

} // namespace
} // namespace fyrel::report::test
