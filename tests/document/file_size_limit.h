#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

// Shared by the tests of every file save that must survive a failed write.
namespace fyrel::document::test {

// Runs body with the size of files this process may write limited to limit bytes, so that a write
// fails part-way as on a full disk.
inline void WithFileSizeLimit(rlim_t limit, const std::function<void()>& body)
{
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    body();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, signal);
}

} // namespace fyrel::document::test
