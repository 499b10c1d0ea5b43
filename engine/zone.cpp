// The C entry of the computation library, loaded by the engine host: one zone-model run per call.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/run_driver.h"

namespace {

// Characters of the path that are used; a base path leaves room for a 4-character extension.
constexpr std::int32_t kPathCharacters = 128;
constexpr std::size_t kMaxBasePath = 124;

// Statuses of Zone: 0 for a run that ended normally or was stopped.
constexpr std::int32_t kRunEnded = 0;
constexpr std::int32_t kModelError = 1;
constexpr std::int32_t kBreakdown = 2;
constexpr std::int32_t kRefused = 3;
constexpr std::int32_t kInternalError = 4;

using MessageCallback = void (*)(const char* text);
using ProgressCallback = void (*)(float* time, float* tempUpper, std::int32_t* stop);

// What the host reads through the callbacks belongs to the library and lives for the process.
struct HostView {
    char message[fyrel::engine::kMessageLength + 1] = {}; // blank padded, terminated for C readers
    float time = 0.0F;
    float tempUpper = 0.0F;
    std::int32_t stop = 0; // the host writes -1 to stop the run
};
HostView gView;

// The first 128 characters without their trailing blanks.
std::string BasePath(const char* path, std::int32_t length)
{
    if (path == nullptr || length <= 0) {
        return {};
    }
    std::string base(path, static_cast<std::size_t>(std::min(length, kPathCharacters)));
    base.erase(base.find_last_not_of(' ') + 1);
    return base;
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t Zone(const char* path, std::int32_t length,
                                                                    MessageCallback message, ProgressCallback progress)
{
    using fyrel::engine::RunEnd;
    try {
        if (message == nullptr || progress == nullptr) {
            std::fputs("Zone: both callbacks must be given\n", stderr);
            return kRefused;
        }
        const std::string base = BasePath(path, length);
        if (base.size() > kMaxBasePath) {
            // The run's file names would not fit their 128 characters.
            std::fprintf(stderr, "Zone: the base path has more than %zu characters\n", kMaxBasePath);
            return kRefused;
        }
        gView.stop = 0;
        fyrel::engine::RunCallbacks callbacks;
        callbacks.message = [message](std::string_view text) {
            std::fill(std::begin(gView.message), std::end(gView.message), '\0');
            std::copy_n(text.begin(), std::min(text.size(), fyrel::engine::kMessageLength), gView.message);
            message(gView.message);
        };
        callbacks.progress = [progress](double time, double upperTemperature) {
            gView.time = static_cast<float>(time);
            gView.tempUpper = static_cast<float>(upperTemperature);
            progress(&gView.time, &gView.tempUpper, &gView.stop);
            return gView.stop == -1;
        };
        switch (fyrel::engine::RunZone(base, callbacks)) {
        case RunEnd::Completed:
        case RunEnd::Stopped: return kRunEnded;
        case RunEnd::ModelError: return kModelError;
        case RunEnd::Breakdown: return kBreakdown;
        }
        return kInternalError;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Zone: %s\n", e.what());
        return kInternalError;
    } catch (...) {
        return kInternalError;
    }
}
