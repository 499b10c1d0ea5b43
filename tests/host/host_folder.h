#pragma once

#include <string>
#include <vector>

namespace fyrel::host::test {

// A temporary folder that holds a copy of Server and, as libFyrel.so, the library a test chose:
// Server loads the engine from its own folder, so this is how a test points it at a fake one.
// The fake engine's script and log are the run's "<base>.DAT" and "<base>.OUT" in the same folder.
class HostFolder {
public:
    enum class Engine { Fake, NoZoneEntry, Missing };

    explicit HostFolder(Engine engine = Engine::Fake);
    // A folder with the given library file as its engine (the real one, once it is built).
    explicit HostFolder(const std::string& engineLibrary);
    ~HostFolder();
    HostFolder(const HostFolder&) = delete;
    HostFolder& operator=(const HostFolder&) = delete;

    const std::string& Folder() const { return folder_; }
    std::string Server() const { return folder_ + "/Server"; }
    // The run base path handed to the engine: the folder and "run", no extension.
    std::string BasePath() const { return folder_ + "/run"; }

    void WriteScript(const std::vector<std::string>& lines) const;
    std::vector<std::string> EngineLog() const;

private:
    void Make(const std::string& engineLibrary);
    std::string folder_;
};

// The script lines of `count` progress reports at 10 s intervals.
std::vector<std::string> Reports(int count);

// Whether the system has the locale `name` ("de_DE.UTF-8"), for a host started under it.
bool LocaleInstalled(const char* name);

} // namespace fyrel::host::test
