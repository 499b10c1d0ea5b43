#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "tests/platform/scratch_folder.h"
#include "platform/files/file_name.h"

namespace fyrel::platform::test {
namespace {

namespace fs = std::filesystem;

class FileNameTest : public platform::test::ScratchFolderTest {
protected:
    void Touch(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            std::ofstream(folder_ / name) << "x";
    }
};

TEST_F(FileNameTest, MatchesWithoutRegardToCase)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> existing;
        const char* asked;
        const char* expected;
    };
    const Case cases[] = {
        {"engine opens what the main program wrote", {"run.dat"}, "run.DAT", "run.dat"},
        {"main program reads what the engine wrote", {"run.OUT"}, "run.out", "run.OUT"},
        {"exact name exists", {"run.pri"}, "run.pri", "run.pri"},
        {"exact name preferred over a variant", {"run.OUT", "run.out"}, "run.out", "run.out"},
        {"first variant in byte order", {"Run.out", "run.OUT"}, "RUN.OUT", "Run.out"},
        {"new file keeps the writer's case", {"other.dat"}, "run.OUT", "run.OUT"},
        {"name of the stem differs in case", {"Projekt.dat"}, "PROJEKT.DAT", "Projekt.dat"},
        {"same letters, other length", {"run.dat1"}, "run.DAT", "run.DAT"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Touch(c.existing);
        EXPECT_EQ(ResolveFileName(folder_ / c.asked), folder_ / c.expected) << c.name;
    }
}

TEST_F(FileNameTest, MissingFolderGivesTheNameAsAsked)
{
    const fs::path asked = folder_ / "absent" / "run.DAT";
    EXPECT_EQ(ResolveFileName(asked), asked);
}

} // namespace
} // namespace fyrel::platform::test
