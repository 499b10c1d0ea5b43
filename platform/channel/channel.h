#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/channel/frame.h"

namespace fyrel::platform {

// One end of the run channel: a stream socket of a private socket pair, owned by this object.
// Every call checks its system calls; a failed write or read, an end of file and a malformed
// frame all leave the channel closed, which each side treats as "the other side has gone".
class Channel {
public:
    explicit Channel(int descriptor = -1) : fd_(descriptor) {}
    ~Channel();
    Channel(Channel&& other) noexcept;
    Channel& operator=(Channel&& other) noexcept;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Writes one whole frame. Never raises SIGPIPE. False when the frame could not be written
    // (the peer has gone, or the payload is longer than a frame may carry).
    bool Send(FrameKind kind, std::string_view payload);

    enum class Status { Frame, Nothing, Closed };
    // Reads one frame into `frame`. With `wait` false it returns Nothing at once when no whole
    // frame is ready; with `wait` true it blocks until a frame or the end of the channel comes.
    Status Receive(Frame& frame, bool wait);
    // As Receive, waiting for a frame until `deadline` at most; a deadline already past waits no
    // more than Receive without waiting does.
    Status ReceiveBefore(Frame& frame, std::chrono::steady_clock::time_point deadline);

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    void Close();

private:
    // Without a deadline it waits for as long as it takes.
    Status Read(Frame& frame, std::optional<std::chrono::steady_clock::time_point> deadline);

    int fd_ = -1;
    FrameReader reader_;
};

// Makes a connected pair of stream sockets, both close-on-exec: the starter clears the flag on
// the host's end only inside the child, so no other program it starts inherits either end.
// False (with errno set) when the system refuses.
bool OpenChannelPair(int& mainEnd, int& hostEnd);

} // namespace fyrel::platform
