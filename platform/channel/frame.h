#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fyrel::platform {

// What a frame on the run channel carries. Texts go from the host to the main program, which
// answers each one with an acknowledgement once it has handled it; the run path and the stop
// request go the other way and are never acknowledged.
enum class FrameKind : std::uint8_t {
    Text = 1,    // host -> main: one text of the run protocol ("Time12.5", "End" ...)
    Ack = 2,     // main -> host: the last text has been handled
    RunPath = 3, // main -> host: the run base path, file-system bytes, no extension
    Close = 4,   // main -> host: stop the run (the posted close request)
};

struct Frame {
    FrameKind kind = FrameKind::Text;
    std::string payload; // 8-bit text, not terminated
};

// Protocol texts are a few dozen bytes; anything past this is a peer that does not speak the
// protocol, and the channel is dropped rather than buffering it.
inline constexpr std::size_t kMaxFramePayload = 4096;

// On the wire: payload length as 4 bytes little-endian, the kind as one byte, then the payload.
inline constexpr std::size_t kFrameHeaderSize = 5;

std::string EncodeFrame(FrameKind kind, std::string_view payload);

// Collects bytes as they come off a stream socket and cuts them into whole frames.
class FrameReader {
public:
    void Append(const char* data, std::size_t size);
    // The next whole frame, if the bytes for one have arrived.
    std::optional<Frame> Next();
    // A header announced an unknown kind or an oversized payload: the stream cannot be trusted.
    bool Broken() const { return broken_; }

private:
    std::string buffer_;
    bool broken_ = false;
};

} // namespace fyrel::platform
