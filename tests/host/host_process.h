#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/channel/channel.h"

namespace fyrel::host::test {

// Plays the main program's side of the run channel by hand, frame by frame, so a test decides
// when each acknowledgement, the run path and the stop request go out.
class HostProcess {
public:
    // Starts `program` with the number of the host's end of a fresh channel as its argument, or
    // with `arguments` instead when given; `environment` entries ("LC_ALL=...") replace the
    // test's own.
    HostProcess(const std::string& program, const std::vector<std::string>& environment = {},
                std::optional<std::vector<std::string>> arguments = std::nullopt);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // The next text of the host; nothing once the channel has closed. A host that sends nothing
    // for a long time fails the test rather than hanging it.
    std::optional<std::string> NextText();
    // True when no frame comes within a short look: the host is waiting on us.
    bool Silent();

    void Ack();
    void SendRunPath(const std::string& path);
    void SendClose();
    // The main program goes away: its end of the channel closes.
    void CloseChannel() { channel_.Close(); }

    // Waits for the host to end; its exit status, or -1 when it ended by a signal.
    int Wait();

    pid_t Pid() const { return pid_; }
    int HostDescriptor() const { return hostFd_; }

private:
    platform::Channel channel_;
    int hostFd_ = -1;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// What the main side saw of one whole run: the two handshake texts, then every later text.
struct Conversation {
    std::vector<std::string> handshake;
    std::vector<std::string> texts;
    int exitStatus = -1;
};

// Runs the protocol as the main program does: acknowledges every text, answers the second
// handshake text with `runPath` (or with a stop request when there is none), and sends a stop
// request after the "Temp" text of report `stopAfterReport` (0: never).
Conversation Converse(HostProcess& host, const std::optional<std::string>& runPath, int stopAfterReport = 0);

} // namespace fyrel::host::test
