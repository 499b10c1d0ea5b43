// Plays a host that sends "End" and ends at once, without waiting for its acknowledgement: the
// main program must still see "End" as the last text, whichever it notices first.
#include <charconv>
#include <cstring>

#include "platform/channel/channel.h"

int main(int argc, char** argv)
{
    int fd = -1;
    if (argc != 2 || std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), fd).ec != std::errc()) {
        return 3;
    }
    fyrel::platform::Channel channel(fd);
    bool runPath = false;
    fyrel::platform::Frame frame;
    for (const char* handshake : {"3", "4"}) {
        if (!channel.Send(fyrel::platform::FrameKind::Text, handshake)) {
            return 4;
        }
        while (channel.Receive(frame, true) == fyrel::platform::Channel::Status::Frame
               && frame.kind != fyrel::platform::FrameKind::Ack) {
            runPath = runPath || frame.kind == fyrel::platform::FrameKind::RunPath;
        }
    }
    while (!runPath && channel.Receive(frame, true) == fyrel::platform::Channel::Status::Frame) {
        runPath = frame.kind == fyrel::platform::FrameKind::RunPath;
    }
    return channel.Send(fyrel::platform::FrameKind::Text, "End") ? 0 : 4;
}
