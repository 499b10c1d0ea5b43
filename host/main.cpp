// Server: the engine host. Started by the main program with one argument, the number of its end
// of the run channel; runs one zone run of libFyrel.so and relays its progress.
#include <csignal>
#include <cstdio>
#include <string>

#include "host/server.h"

int main(int argc, char** argv)
{
    // A reader that has gone away (the main program, or whatever took our standard error) must
    // show as a failed write, not end the host in the middle of the engine's file writes.
    // Should that fail, writes to the channel still cannot raise it: they pass MSG_NOSIGNAL.
    if (std::signal(SIGPIPE, SIG_IGN) == SIG_ERR) {
        std::fputs("Server: cannot ignore SIGPIPE\n", stderr);
    }

    std::string error = "expected one argument, the number of the channel";
    const int fd = argc == 2 ? fyrel::host::ChannelFromArgument(argv[1], error) : -1;
    if (fd < 0) {
        std::fprintf(stderr, "Server: %s\n", error.c_str());
        return fyrel::host::kHostBadArgument;
    }
    fyrel::host::Server server{fyrel::platform::Channel(fd)};
    return server.Run();
}
