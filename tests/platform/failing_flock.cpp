#include "failing_flock.h"

#include <cerrno>
#include <dlfcn.h>
#include <sys/file.h>

namespace fyrel::platform::test {
namespace {

int failure = 0;

} // namespace

void FailFlockWith(int error)
{
    failure = error;
}

} // namespace fyrel::platform::test

// Linked into the test program, this flock stands in for the C library's in every caller there.
extern "C" int flock(int fd, int operation)
{
    if (fyrel::platform::test::failure != 0) {
        errno = fyrel::platform::test::failure;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const auto real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    return real(fd, operation);
}
