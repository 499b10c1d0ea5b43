#include "platform/channel/channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace fyrel::platform {

namespace {

// poll's timeout in ms: -1 waits for ever, 0 not at all; a deadline within the next ms waits a
// whole one rather than spinning.
int PollTimeout(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    if (!deadline) {
        return -1;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

Channel::~Channel()
{
    Close();
}

Channel::Channel(Channel&& other) noexcept : fd_(std::exchange(other.fd_, -1)), reader_(std::move(other.reader_)) {}

Channel& Channel::operator=(Channel&& other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        reader_ = std::move(other.reader_);
    }
    return *this;
}

void Channel::Close()
{
    if (fd_ >= 0) {
        ::close(fd_); // nothing to do about a failed close: the descriptor is gone either way
        fd_ = -1;
    }
}

bool Channel::Send(FrameKind kind, std::string_view payload)
{
    if (fd_ < 0 || payload.size() > kMaxFramePayload) {
        return false;
    }
    const std::string bytes = EncodeFrame(kind, payload);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Close();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

Channel::Status Channel::Receive(Frame& frame, bool wait)
{
    using Clock = std::chrono::steady_clock;
    return Read(frame, wait ? std::nullopt : std::optional<Clock::time_point>(Clock::now()));
}

Channel::Status Channel::ReceiveBefore(Frame& frame, std::chrono::steady_clock::time_point deadline)
{
    return Read(frame, deadline);
}

Channel::Status Channel::Read(Frame& frame, std::optional<std::chrono::steady_clock::time_point> deadline)
{
    for (;;) {
        if (auto next = reader_.Next()) {
            frame = std::move(*next);
            return Status::Frame;
        }
        if (fd_ < 0 || reader_.Broken()) {
            Close();
            return Status::Closed;
        }
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, PollTimeout(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            Close();
            return Status::Closed;
        }
        if (ready == 0) {
            return Status::Nothing;
        }
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Close();
            return Status::Closed;
        }
        reader_.Append(buffer, static_cast<std::size_t>(n));
    }
}

bool OpenChannelPair(int& mainEnd, int& hostEnd)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        return false;
    }
    mainEnd = fds[0];
    hostEnd = fds[1];
    return true;
}

} // namespace fyrel::platform
