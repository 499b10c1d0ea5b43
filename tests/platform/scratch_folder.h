#pragma once

// A test fixture with a fresh folder of its own, removed afterwards. The name carries the test and
// the process, so that tests running side by side (CTest -j, two builds) never share a folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fyrel::platform::test {

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ =
            std::filesystem::temp_directory_path()
            / ("fyrel-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

} // namespace fyrel::platform::test
