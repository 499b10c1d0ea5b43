#include "platform/channel/frame.h"

namespace fyrel::platform {

namespace {

bool KnownKind(std::uint8_t kind)
{
    return kind >= static_cast<std::uint8_t>(FrameKind::Text) && kind <= static_cast<std::uint8_t>(FrameKind::Close);
}

} // namespace

std::string EncodeFrame(FrameKind kind, std::string_view payload)
{
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string bytes;
    bytes.reserve(kFrameHeaderSize + payload.size());
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((length >> shift) & 0xFFu));
    }
    bytes.push_back(static_cast<char>(kind));
    bytes.append(payload);
    return bytes;
}

void FrameReader::Append(const char* data, std::size_t size)
{
    buffer_.append(data, size);
}

std::optional<Frame> FrameReader::Next()
{
    if (broken_ || buffer_.size() < kFrameHeaderSize) {
        return std::nullopt;
    }
    std::uint32_t length = 0;
    for (int i = 3; i >= 0; --i) {
        length = (length << 8) | static_cast<std::uint8_t>(buffer_[static_cast<std::size_t>(i)]);
    }
    const auto kind = static_cast<std::uint8_t>(buffer_[4]);
    if (!KnownKind(kind) || length > kMaxFramePayload) {
        broken_ = true;
        return std::nullopt;
    }
    if (buffer_.size() < kFrameHeaderSize + length) {
        return std::nullopt;
    }
    Frame frame{static_cast<FrameKind>(kind), buffer_.substr(kFrameHeaderSize, length)};
    buffer_.erase(0, kFrameHeaderSize + length);
    return frame;
}

} // namespace fyrel::platform
