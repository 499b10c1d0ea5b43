#include "tests/host/host_folder.h"

#include <locale.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fyrel::host::test {

namespace fs = std::filesystem;

namespace {

std::string EngineFile(HostFolder::Engine engine)
{
    switch (engine) {
    case HostFolder::Engine::Fake: return FYREL_FAKE_ENGINE;
    case HostFolder::Engine::NoZoneEntry: return FYREL_NO_ZONE_ENGINE;
    case HostFolder::Engine::Missing: break;
    }
    return {};
}

} // namespace

HostFolder::HostFolder(Engine engine)
{
    Make(EngineFile(engine));
}

HostFolder::HostFolder(const std::string& engineLibrary)
{
    Make(engineLibrary);
}

void HostFolder::Make(const std::string& engineLibrary)
{
    std::string pattern = (fs::temp_directory_path() / "fyrel-host-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    folder_ = pattern;
    fs::copy_file(FYREL_SERVER, Server());
    fs::permissions(Server(), fs::perms::owner_all);
    if (!engineLibrary.empty()) {
        fs::copy_file(engineLibrary, folder_ + "/libFyrel.so");
    }
}

HostFolder::~HostFolder()
{
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void HostFolder::WriteScript(const std::vector<std::string>& lines) const
{
    std::ofstream script(BasePath() + ".DAT");
    for (const std::string& line : lines) {
        script << line << '\n';
    }
}

std::vector<std::string> HostFolder::EngineLog() const
{
    std::vector<std::string> lines;
    std::ifstream log(BasePath() + ".OUT");
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Reports(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back("report " + std::to_string(10 * i) + " 293.15");
    }
    return lines;
}

bool LocaleInstalled(const char* name)
{
    const locale_t l = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (l == static_cast<locale_t>(nullptr)) {
        return false;
    }
    ::freelocale(l);
    return true;
}

} // namespace fyrel::host::test
