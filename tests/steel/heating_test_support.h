#pragma once
// A scratch folder per test and byte-exact comparisons with golden files.
//
// Golden files live in tests/fixtures/steel/heating/. To regenerate them after a deliberate change of
// a file format, run the steel tests once with FYREL_REGENERATE_GOLDEN=1 in the environment, check the
// differences by hand (git diff), and commit them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace fyrel::steel::test {

inline std::string Bytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path Fixture(const char* name)
{
    return std::filesystem::path(FYREL_FIXTURES) / "steel" / "heating" / name;
}

inline void ExpectGolden(const std::filesystem::path& produced, const char* golden)
{
    const std::filesystem::path expected = Fixture(golden);
    if (std::getenv("FYREL_REGENERATE_GOLDEN") != nullptr) {
        std::filesystem::copy_file(produced, expected, std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(Bytes(produced), Bytes(expected)) << produced << " differs from " << expected;
}

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fyrel-heating-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Path(const std::string& name) const { return folder_ / name; }
    // A project's base path: its folder and name without extension, with `pri` copied beside it.
    std::filesystem::path Project(const char* pri = nullptr) const
    {
        const std::filesystem::path base = folder_ / "house";
        if (pri != nullptr)
            std::filesystem::copy_file(Fixture(pri), folder_ / "house.pri");
        return base;
    }

    std::filesystem::path folder_;
};

} // namespace fyrel::steel::test
