#pragma once

#include "app/program_modules.h"
#include "window_test_support.h"

#include <QStringList>

#include <memory>

namespace fyrel::frame::test {

// The window exactly as the program's main() builds it: every module joined to the window before
// the start-up loads the definition data file and the pages. Flows a user goes through are tested
// here, so that a set-up of a test's own cannot hide a fault of the program's start-up.
struct ProgramHarness {
    explicit ProgramHarness(QStringList arguments = {});

    // Declared first, so that it outlives the window, which refers to it until it is gone.
    std::unique_ptr<ProgramModules> modules;
    Harness h;
};

} // namespace fyrel::frame::test
