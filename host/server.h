#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/channel/channel.h"

namespace fyrel::host {

// Exit statuses of Server. The main program tells a normal end from an abnormal one by the last
// text it received ("End" or not); the status tells whoever looks at the process why it ended.
enum HostExit : int {
    kHostNormal = 0,       // the run ended or was stopped, or closed before it began; "End" sent
    kHostEngineFailed = 1, // Zone returned non-zero: a fatal model error or a breakdown; no "End"
    kHostNoEngine = 2,     // libFyrel.so or its entry Zone could not be had; no "End"
    kHostBadArgument = 3,  // the argument is not the number of an open socket; nothing sent
    kHostMainGone = 4,     // the main program went away; the engine was stopped at its next report
};

// Why the run ended, after the run log's problem start, when the main program went during the run.
inline constexpr std::string_view kMainGoneReason = "Fyrel ended during the run; Server stopped the engine";

// The channel descriptor named by Server's one argument: decimal digits only, an open socket.
// -1, with `error` saying why, otherwise.
int ChannelFromArgument(std::string_view text, std::string& error);

// The engine host: one zone run per process. It speaks the run protocol over its end of the
// channel: two handshake texts, then it waits for the run path, calls Zone on it and relays every
// progress report as a "Time" and a "Temp" text and every engine message as it is; "End" closes
// the run. Each text waits for the main program's acknowledgement, so the engine is never more
// than one report ahead of what the main program has handled.
class Server {
public:
    explicit Server(platform::Channel channel);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The host's whole life; returns the process's exit status (HostExit).
    int Run();

private:
    static void ProgressThunk(float* time, float* tempUpper, std::int32_t* stop);
    static void MessageThunk(const char* text);

    void RelayProgress(float* time, float* tempUpper, std::int32_t* stop) noexcept;
    void RelayMessage(const char* text) noexcept;
    bool SendText(std::string_view text);
    void Take(const platform::Frame& frame);
    void Yield();
    void Unload();
    int CallZone();
    void RecordMainGone();
    bool MainStillThere();
    void HoldRunLog();

    platform::Channel channel_;
    std::optional<std::string> runPath_;
    bool closeRequested_ = false; // a close request has come and waits for the next yield
    bool stopRequested_ = false;  // the host has unloaded: the engine is told to stop, never cleared
    bool unloaded_ = false;       // "End" has been sent (or tried); the unload runs once
    bool mainGone_ = false;       // the channel is closed: nobody reads our texts any more
    // This run's log, held open from the engine's first report while the main program was seen to
    // be there (and so to hold the project's run lock): what the host adds goes into it even when
    // a later run has put a log of its own under the name. -1 when not held.
    int runLog_ = -1;
    bool runLogSought_ = false; // looked for at the engine's first report, once

    // The engine's callbacks carry no context; one Server runs per process.
    static Server* active_;
};

} // namespace fyrel::host
