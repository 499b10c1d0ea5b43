// Runs the computation library as the engine host does: loads libFyrel.so by name from the given
// folder, finds the C entry Zone and calls it on a copy of a solver input, then checks what the
// run reported and left on disk.
//
// zone_runner <folder of libFyrel.so> <solver input .DAT>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using MessageCallback = void (*)(const char* text);
using ProgressCallback = void (*)(float* time, float* tempUpper, std::int32_t* stop);
using ZoneEntry = std::int32_t (*)(const char*, std::int32_t, MessageCallback, ProgressCallback);

// What the library reported; the callbacks are plain functions, as the host's are.
std::vector<float> gTimes;
std::vector<float> gTemperatures;
std::vector<std::string> gMessages;
int gStopAt = -1;

void OnMessage(const char* text)
{
    gMessages.emplace_back(text, 50);
}

void OnProgress(float* time, float* tempUpper, std::int32_t* stop)
{
    gTimes.push_back(*time);
    gTemperatures.push_back(*tempUpper);
    if (static_cast<int>(gTimes.size()) - 1 == gStopAt) {
        *stop = -1;
    }
}

int gFailed = 0;

void Check(bool ok, const std::string& what)
{
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what.c_str());
        ++gFailed;
    }
}

std::size_t LineCount(const fs::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return 0;
    }
    std::size_t lines = 0;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        lines += c == '\n' ? 1 : 0;
    }
    std::fclose(file);
    return lines;
}

// A base path of 118 characters in the folder.
std::string BasePath(const fs::path& folder)
{
    const std::string start = (folder / "Run").string();
    return start + std::string(118 - start.size(), 'x');
}

// One run on a fresh copy of the input, its base path handed over in a buffer of 130 characters
// with blanks after it, as a host may pass a fixed-length string.
std::int32_t RunOnce(ZoneEntry zone, const fs::path& input, const fs::path& folder, int stopAt)
{
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string base = BasePath(folder);
    fs::copy_file(input, base + ".DAT");
    gTimes.clear();
    gTemperatures.clear();
    gMessages.clear();
    gStopAt = stopAt;
    const std::string buffer = base + std::string(12, ' ');
    return zone(buffer.c_str(), 130, OnMessage, OnProgress);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zone_runner <folder of libFyrel.so> <solver input .DAT>\n");
        return 2;
    }
    const fs::path library = fs::path(argv[1]) / "libFyrel.so";
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", library.c_str(), dlerror());
        return 1;
    }
    auto zone = reinterpret_cast<ZoneEntry>(dlsym(handle, "Zone"));
    if (zone == nullptr) {
        std::fprintf(stderr, "no entry Zone in %s\n", library.c_str());
        return 1;
    }
    const fs::path folder = fs::temp_directory_path() / ("fyrel-zone-runner-" + std::to_string(::getpid()));
    const std::string base = BasePath(folder);

    // A whole run.
    Check(RunOnce(zone, argv[2], folder, -1) == 0, "a complete run returns 0");
    Check(!gTimes.empty() && gTimes.front() == 0.0F, "the first progress report is at time 0");
    Check(!gTemperatures.empty() && gTemperatures.front() == 293.0F, "the first report gives the initial temperature");
    Check(gMessages.empty(), "a complete run sends no message");
    Check(LineCount(base + ".pri") > 2, "the zone results hold rows");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        Check(name.find(' ') == std::string::npos, "no file name keeps the blanks after the base path: " + name);
        ++files;
    }
    Check(files == 15, "the input, the run log and the thirteen result files of four walls");

    // A run stopped at its first report.
    Check(RunOnce(zone, argv[2], folder, 0) == 0, "a stopped run returns 0");
    Check(gMessages.size() == 1 && gMessages.front() == "User break" + std::string(40, ' '),
          "a stopped run says User break in 50 characters");
    Check(LineCount(base + ".pri") == 2, "a run stopped at time 0 leaves the headers only");

    fs::remove_all(folder);
    dlclose(handle);
    std::printf("%d passed, %d failed\n", gFailed == 0 ? 1 : 0, gFailed == 0 ? 0 : 1);
    return gFailed == 0 ? 0 : 1;
}
