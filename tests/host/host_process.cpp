#include "tests/host/host_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace fyrel::host::test {

namespace {

// Only a guard against a hung host: the host answers in milliseconds.
constexpr int kHangGuardMs = 30000;
// How long Silent() looks for a frame that should not come.
constexpr int kSilenceLookMs = 100;

std::vector<std::string> Environment(const std::vector<std::string>& replacements)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const std::string& r : replacements) {
            replaced = replaced || r.substr(0, r.find('=')) == name;
        }
        if (!replaced) {
            result.push_back(text);
        }
    }
    result.insert(result.end(), replacements.begin(), replacements.end());
    return result;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& t : texts) {
        pointers.push_back(t.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

HostProcess::HostProcess(const std::string& program, const std::vector<std::string>& environment,
                         std::optional<std::vector<std::string>> arguments)
{
    int mainFd = -1;
    if (!platform::OpenChannelPair(mainFd, hostFd_)) {
        ADD_FAILURE() << "socketpair: " << std::strerror(errno);
        return;
    }
    channel_ = platform::Channel(mainFd);
    std::vector<std::string> argv{program};
    if (arguments) {
        argv.insert(argv.end(), arguments->begin(), arguments->end());
    } else {
        argv.push_back(std::to_string(hostFd_));
    }
    std::vector<std::string> envp = Environment(environment);
    std::vector<char*> argPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(envp);
    pid_ = ::fork();
    if (pid_ == 0) {
        // Only the host's end crosses into the child; the main end stays close-on-exec.
        ::fcntl(hostFd_, F_SETFD, 0);
        ::execve(program.c_str(), argPointers.data(), envPointers.data());
        ::_exit(127);
    }
    ::close(hostFd_);
    if (pid_ < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
    }
}

HostProcess::~HostProcess()
{
    channel_.Close();
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        Wait();
    }
}

std::optional<std::string> HostProcess::NextText()
{
    for (;;) {
        platform::Frame frame;
        const platform::Channel::Status status = channel_.Receive(frame, false);
        if (status == platform::Channel::Status::Closed) {
            return std::nullopt;
        }
        if (status == platform::Channel::Status::Frame) {
            EXPECT_EQ(frame.kind, platform::FrameKind::Text) << "the host sends only texts";
            return frame.payload;
        }
        pollfd p{channel_.Descriptor(), POLLIN, 0};
        if (::poll(&p, 1, kHangGuardMs) == 0) {
            ADD_FAILURE() << "the host sent nothing for " << kHangGuardMs << " ms";
            return std::nullopt;
        }
    }
}

bool HostProcess::Silent()
{
    pollfd p{channel_.Descriptor(), POLLIN, 0};
    return ::poll(&p, 1, kSilenceLookMs) == 0;
}

void HostProcess::Ack()
{
    channel_.Send(platform::FrameKind::Ack, {});
}

void HostProcess::SendRunPath(const std::string& path)
{
    channel_.Send(platform::FrameKind::RunPath, path);
}

void HostProcess::SendClose()
{
    channel_.Send(platform::FrameKind::Close, {});
}

int HostProcess::Wait()
{
    if (!status_) {
        int raw = 0;
        while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {}
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return *status_;
}

Conversation Converse(HostProcess& host, const std::optional<std::string>& runPath, int stopAfterReport)
{
    Conversation seen;
    int reports = 0;
    while (auto text = host.NextText()) {
        if (seen.handshake.size() < 2) {
            seen.handshake.push_back(*text);
            if (seen.handshake.size() == 2) {
                // As the main program does: the run path goes out before the acknowledgement.
                if (runPath) {
                    host.SendRunPath(*runPath);
                } else {
                    host.SendClose();
                }
            }
        } else {
            seen.texts.push_back(*text);
            if (text->rfind("Temp", 0) == 0 && ++reports == stopAfterReport) {
                host.SendClose();
            }
        }
        host.Ack();
    }
    seen.exitStatus = host.Wait();
    return seen;
}

} // namespace fyrel::host::test
