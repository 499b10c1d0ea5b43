#pragma once
// Shared by the chart tests: the two decimal separators, a scratch folder with result files copied
// from the fixtures under a project name, and a text measure for the screen layout.

#include "app/charts/calc/result_chart.h"
#include "platform/services/locale_access.h"
#include "tests/platform/test_locales.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fyrel::charts::test {

using platform::test::kComma;
using platform::test::kPoint;

inline std::filesystem::path Fixture(const std::string& name)
{
    return std::filesystem::path(FYREL_FIXTURES) / "charts" / name;
}

// A temporary project folder; result files are copied in as "<name>.<ext>".
class ProjectFolder {
public:
    ProjectFolder()
    {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("fyrel-charts-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
    }
    ~ProjectFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ProjectFolder(const ProjectFolder&) = delete;
    ProjectFolder& operator=(const ProjectFolder&) = delete;

    // Copies a fixture to the project's result file with `fileName` (for example "Hall.pri").
    void Copy(const std::string& fixture, const std::string& fileName) const
    {
        std::filesystem::copy_file(Fixture(fixture), folder_ / fileName,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void Write(const std::string& fileName, const std::string& bytes) const
    {
        std::ofstream(folder_ / fileName, std::ios::binary) << bytes;
    }
    const std::filesystem::path& Path() const { return folder_; }
    QString Folder() const { return QString::fromStdString(folder_.string() + "/"); }
    QString Base(const char* name = "Hall") const { return Folder() + QLatin1String(name); }

private:
    std::filesystem::path folder_;
};

// Eight twips a character: enough to tell long names from short ones.
inline charts::ChartContext Context(const QString& base, int heating = 1, const QString& analysis = {})
{
    return {base,
            heating,
            analysis,
            [](const QString& text, const charts::ChartFont&) { return 80.0 * static_cast<double>(text.size()); },
            {}};
}

} // namespace fyrel::charts::test
