#pragma once

// The system's flock for the test program that links failing_flock.cpp: the real one, or a failure
// with the error a test names, as a file system without locks gives it.

namespace fyrel::platform::test {

// Every flock fails with `error` from now on; 0 calls the real one again.
void FailFlockWith(int error);

} // namespace fyrel::platform::test
