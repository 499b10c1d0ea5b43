#pragma once

#include <cstdint>
#include <string>

namespace fyrel::host {

// The computation library's one export. `message` receives a 50-character blank-padded text
// that the library owns; `progress` receives the time (s), the upper-layer temperature (K) and
// the stop word, all owned by the library (the host writes only the stop word: -1 to stop).
// Returns 0 after a normal end or a stop, non-zero after a fatal model error or a breakdown.
using MessageCallback = void (*)(const char* text);
using ProgressCallback = void (*)(float* time, float* tempUpper, std::int32_t* stop);
using ZoneFunction = std::int32_t (*)(const char* path, std::int32_t length, MessageCallback message,
                                      ProgressCallback progress);

inline constexpr const char* kEngineLibraryName = "libFyrel.so";

// Loads libFyrel.so from the folder this program runs from and finds its entry Zone. The
// library stays loaded until the process ends. nullptr, with `error` naming the library or the
// entry, when either cannot be had.
ZoneFunction LoadZone(std::string& error);

} // namespace fyrel::host
