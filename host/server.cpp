#include "host/server.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

#include "host/engine_library.h"
#include "host/progress_number.h"
#include "platform/files/file_name.h"
#include "platform/files/run_files.h"
#include "platform/files/whole_text_file.h"

namespace fyrel::host {

namespace {

// The engine's message texts are 50 characters, blank padded, not necessarily terminated.
constexpr std::size_t kEngineTextLength = 50;

constexpr std::int32_t kStopWord = -1;

void Report(const std::string& text)
{
    std::fprintf(stderr, "Server: %s\n", text.c_str());
}

} // namespace

Server* Server::active_ = nullptr;

int ChannelFromArgument(std::string_view text, std::string& error)
{
    int fd = -1;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), fd);
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digitsOnly || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        error = "the argument \"" + std::string(text) + "\" is not the number of a channel";
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)) {
        error = "descriptor " + std::string(text) + " is not an open channel";
        return -1;
    }
    return fd;
}

Server::Server(platform::Channel channel) : channel_(std::move(channel))
{
    active_ = this;
}

Server::~Server()
{
    if (runLog_ >= 0) {
        ::close(runLog_);
    }
    active_ = nullptr;
}

int Server::Run()
{
    // The two handshake texts stand where the handles of the host's text box and window were: the
    // number of the host's end of the channel and the host's process id.
    SendText(std::to_string(channel_.Descriptor()));
    SendText(std::to_string(::getpid()));

    // The run path normally came while the second text waited for its acknowledgement. Without
    // it the host waits; a close request ends it with "End", as closing its idle window did.
    while (!runPath_ && !mainGone_) {
        if (closeRequested_) {
            Unload();
            return mainGone_ ? kHostMainGone : kHostNormal;
        }
        platform::Frame frame;
        if (channel_.Receive(frame, true) != platform::Channel::Status::Frame) {
            mainGone_ = true;
            break;
        }
        Take(frame);
    }
    // A host held up since the path came may find a later run of the project under way: the
    // engine would replace that run's files.
    if (!runPath_ || !MainStillThere()) {
        return kHostMainGone;
    }
    const int status = CallZone();
    if (status != kHostNormal) {
        return status;
    }
    if (mainGone_) {
        RecordMainGone();
    }
    Unload();
    return mainGone_ ? kHostMainGone : kHostNormal;
}

int Server::CallZone()
{
    std::string error;
    const ZoneFunction zone = LoadZone(error);
    if (zone == nullptr) {
        Report(error);
        return kHostNoEngine;
    }
    const std::int32_t status = zone(runPath_->c_str(), static_cast<std::int32_t>(runPath_->size()),
                                     &Server::MessageThunk, &Server::ProgressThunk);
    if (status != 0) {
        Report("the engine ended the run with status " + std::to_string(status));
        return kHostEngineFailed;
    }
    return kHostNormal;
}

// The engine ended its run at the stop the host gave it because the main program went (killed, or
// ended without stopping the run): its " User break" would read as the user's stop. Only the log
// held open since the run began takes the line: by name, the file may be a later run's.
void Server::RecordMainGone()
{
    if (runLog_ < 0) {
        Report("the main program went before the run log was held; nothing was added to it");
        return;
    }
    const int error = platform::AppendLine(runLog_, std::string(platform::kRunProblem) + std::string(kMainGoneReason));
    if (error != 0) {
        Report("the run log could not be written: " + platform::DescribeError(error));
    }
}

// Takes the frames that have come without waiting; false once the channel is closed.
bool Server::MainStillThere()
{
    platform::Frame frame;
    while (!mainGone_) {
        const platform::Channel::Status status = channel_.Receive(frame, false);
        if (status == platform::Channel::Status::Nothing) {
            break;
        }
        if (status == platform::Channel::Status::Closed) {
            mainGone_ = true;
            break;
        }
        Take(frame);
    }
    return !mainGone_;
}

// The engine has made its run log before its first report. Opened first, then the main program
// looked for: while it is there it holds the project's run lock, so no later run can have replaced
// the file in between.
void Server::HoldRunLog()
{
    const std::filesystem::path name = platform::ResolveFileName(*runPath_ + platform::result_file::kRunLog);
    const int fd = ::open(name.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        Report("the run log could not be opened: " + platform::DescribeError(errno));
        return;
    }
    if (!MainStillThere()) {
        ::close(fd);
        return;
    }
    runLog_ = fd;
}

void Server::ProgressThunk(float* time, float* tempUpper, std::int32_t* stop)
{
    if (active_ != nullptr) {
        active_->RelayProgress(time, tempUpper, stop);
    }
}

void Server::MessageThunk(const char* text)
{
    if (active_ != nullptr) {
        active_->RelayMessage(text);
    }
}

void Server::RelayProgress(float* time, float* tempUpper, std::int32_t* stop) noexcept
{
    // Whatever fails in here is skipped: the engine always gets control back.
    try {
        if (!runLogSought_ && !mainGone_) {
            runLogSought_ = true;
            HoldRunLog();
        }
        if (stopRequested_ || mainGone_) {
            if (stop != nullptr) {
                *stop = kStopWord;
            }
            return;
        }
        if (time != nullptr) {
            SendText("Time" + ProgressNumber(*time));
        }
        if (tempUpper != nullptr) {
            SendText("Temp" + ProgressNumber(*tempUpper));
        }
        Yield();
    } catch (...) {
    }
}

void Server::RelayMessage(const char* text) noexcept
{
    try {
        // After a stop the engine's "User break" is not relayed: "End" has already closed the run.
        if (stopRequested_ || mainGone_ || text == nullptr) {
            return;
        }
        SendText(std::string_view(text, ::strnlen(text, kEngineTextLength)));
    } catch (...) {
    }
}

bool Server::SendText(std::string_view text)
{
    if (mainGone_ || !channel_.Send(platform::FrameKind::Text, text)) {
        mainGone_ = true;
        return false;
    }
    for (;;) {
        platform::Frame frame;
        if (channel_.Receive(frame, true) != platform::Channel::Status::Frame) {
            mainGone_ = true;
            return false;
        }
        if (frame.kind == platform::FrameKind::Ack) {
            return true;
        }
        Take(frame);
    }
}

void Server::Take(const platform::Frame& frame)
{
    switch (frame.kind) {
    case platform::FrameKind::RunPath:
        // One run per process: a second path is not a second run.
        if (!runPath_) {
            runPath_ = frame.payload;
        }
        break;
    case platform::FrameKind::Close:
        // Taken at the next yield, between two progress reports, never in the middle of one.
        closeRequested_ = true;
        break;
    case platform::FrameKind::Text:
    case platform::FrameKind::Ack: break; // not ours to act on outside a send
    }
}

void Server::Yield()
{
    MainStillThere();
    if (closeRequested_) {
        Unload();
    }
}

void Server::Unload()
{
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    stopRequested_ = true;
    SendText("End");
}

} // namespace fyrel::host
