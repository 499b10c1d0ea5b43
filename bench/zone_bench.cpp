// Times whole zone runs in this process: for each solver input, the wall time of the best of a few
// runs, the integrator's steps and the evaluations of the derivative function.
//
// zone_bench [--repeat N] [--keep FOLDER] [--tolerance-scale S] [input.DAT ...]
// Without inputs it runs every .DAT of the engine's end-to-end fixtures. --keep leaves the files of
// the last run of each input in FOLDER, to look at; --tolerance-scale multiplies every tolerance of the
// integrator (0.001 shows the cost of a thousandfold tighter run). Build it in a release
// configuration (RelWithDebInfo or Release) for figures worth comparing.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_driver.h"

namespace {

namespace fs = std::filesystem;

const char* EndName(fyrel::engine::RunEnd end)
{
    switch (end) {
    case fyrel::engine::RunEnd::Completed: return "completed";
    case fyrel::engine::RunEnd::Stopped: return "stopped";
    case fyrel::engine::RunEnd::ModelError: return "problem";
    case fyrel::engine::RunEnd::Breakdown: return "overflow";
    }
    return "?";
}

struct Timing {
    double seconds = 0.0;
    fyrel::engine::RunCounters counters;
    fyrel::engine::RunEnd end = fyrel::engine::RunEnd::Completed;
    double endTime = 0.0; // time of the last progress report, s
};

// One run on a copy of the input in a scratch folder, so that the fixture's folder stays clean.
Timing RunOnce(const fs::path& input, const fs::path& scratch, double toleranceScale)
{
    fs::create_directories(scratch);
    const fs::path base = scratch / input.stem();
    fs::copy_file(input, fs::path(base.string() + ".DAT"), fs::copy_options::overwrite_existing);
    Timing timing;
    fyrel::engine::RunCallbacks callbacks;
    callbacks.message = [](std::string_view) {};
    callbacks.progress = [&timing](double time, double) {
        timing.endTime = time;
        return false;
    };
    fyrel::engine::RunSeams seams;
    seams.counters = &timing.counters;
    seams.toleranceScale = toleranceScale;
    const auto start = std::chrono::steady_clock::now();
    timing.end = fyrel::engine::RunZone(base.string(), callbacks, seams);
    timing.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return timing;
}

} // namespace

int main(int argc, char** argv)
{
    int repeat = 5;
    fs::path keep;
    double toleranceScale = 1.0;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--repeat" && i + 1 < argc) {
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--tolerance-scale" && i + 1 < argc) {
            toleranceScale = std::atof(argv[++i]);
        } else if (arg == "--keep" && i + 1 < argc) {
            keep = argv[++i];
        } else {
            inputs.emplace_back(arg);
        }
    }
    if (inputs.empty()) {
        for (const auto& entry : fs::directory_iterator(FYREL_BENCH_FIXTURES)) {
            if (entry.path().extension() == ".DAT") {
                inputs.push_back(entry.path());
            }
        }
        std::sort(inputs.begin(), inputs.end());
    }
    const fs::path scratch =
        keep.empty() ? fs::temp_directory_path() / ("zone_bench." + std::to_string(::getpid())) : keep;
    std::printf("%-28s %10s %8s %12s %10s %10s\n", "input", "wall [s]", "steps", "evaluations", "end [s]", "end");
    for (const fs::path& input : inputs) {
        Timing best;
        for (int r = 0; r < repeat; ++r) {
            const Timing timing = RunOnce(input, scratch, toleranceScale);
            if (r == 0 || timing.seconds < best.seconds) {
                best = timing;
            }
        }
        std::printf("%-28s %10.4f %8ld %12ld %10.1f %10s\n", input.filename().c_str(), best.seconds,
                    best.counters.steps, best.counters.evaluations, best.endTime, EndName(best.end));
    }
    if (keep.empty()) {
        fs::remove_all(scratch);
    }
    return 0;
}
