#include "solver_input_examples.h"

#include "app/run/calc/solver_input.h"
#include "engine/run_input.h"
#include "platform/services/locale_access.h"
#include "tests/platform/test_locales.h"
#include "tests/platform/scratch_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace fyrel::run::test {
namespace {

using platform::FixedLocale;
using platform::ScopedLocale;
using platform::test::kComma;
using platform::test::kPoint;

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path GoldenPath(const char* file)
{
    return std::filesystem::path(FYREL_FIXTURES) / "run" / "solver_input" / file;
}

// The golden files were written by this program and reviewed line by line against the layout of the
// solver input (headers, field widths, units and codes). To write them again after a deliberate
// change, run
//   FYREL_REGENERATE_GOLDEN=1 build/test/tests/bin/solver_input_tests --gtest_filter='SolverInputGolden.*'
// and review every changed line before committing it.
TEST(SolverInputGolden, EveryDocumentMatchesItsFileByteForByteInEveryLocale)
{
    if (qEnvironmentVariableIsSet("FYREL_REGENERATE_GOLDEN")) {
        ScopedLocale locale(kPoint);
        for (const test::GoldenDocument& golden : test::GoldenDocuments()) {
            const SolverInput input = ComposeSolverInput(golden.build(), test::Context());
            ASSERT_TRUE(input.refusal.isEmpty()) << golden.file << ": " << input.refusal.toStdString();
            std::ofstream(GoldenPath(golden.file), std::ios::binary) << input.Bytes().toStdString();
        }
    }
    for (const FixedLocale* fixed : {&kPoint, &kComma}) {
        // The documents are built under the locale too: their typed numbers carry its separator.
        ScopedLocale locale(*fixed);
        for (const test::GoldenDocument& golden : test::GoldenDocuments()) {
            const std::string expected = ReadBytes(GoldenPath(golden.file));
            ASSERT_FALSE(expected.empty()) << golden.file;
            const SolverInput input = ComposeSolverInput(golden.build(), test::Context());
            EXPECT_EQ(input.refusal.toStdString(), "") << golden.file;
            EXPECT_EQ(input.Bytes().toStdString(), expected)
                << golden.file << " with the decimal separator " << fixed->decimalSeparator().toStdString();
        }
    }
}

class SolverInputEngine : public platform::test::ScratchFolderTest {};

// What the engine makes of each file: its reader takes it without a Problem line, and the echo of
// its run log shows the document's values.
TEST_F(SolverInputEngine, TheEngineReadsEveryFileAndEchoesTheDocument)
{
    ScopedLocale locale(kComma);
    for (const test::GoldenDocument& golden : test::GoldenDocuments()) {
        document::ProjectData project = golden.build();
        project.ProjectFolder = QFile::decodeName(QByteArray::fromStdString(folder_.string())) + QLatin1Char('/');
        const SolverInputResult result = WriteSolverInput(project, test::Context());
        ASSERT_TRUE(result.written) << golden.file << ": " << result.message.toStdString();

        const std::string base = (folder_ / project.ProjectName.toStdString()).string();
        engine::ModelInput model;
        platform::TextFileWriter runLog;
        const bool read = engine::ReadRunInput(base, model, runLog);
        runLog.Close();
        const std::string echo = ReadBytes(base + ".OUT");
        EXPECT_TRUE(read) << golden.file << "\n" << echo;
        EXPECT_EQ(echo.find("Problem"), std::string::npos) << golden.file << "\n" << echo;
        for (const std::string& line : golden.echoLines) {
            EXPECT_NE(echo.find(line + "\r\n"), std::string::npos) << golden.file << " lacks the line\n"
                                                                   << line << "\n"
                                                                   << echo;
        }
    }
}

} // namespace
} // namespace fyrel::run::test
