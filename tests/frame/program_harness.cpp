#include "program_harness.h"

namespace fyrel::frame::test {

ProgramHarness::ProgramHarness(QStringList arguments)
    : h(std::move(arguments), QString::fromLatin1(FYREL_BIN_DIR),
        [this](MainWindow& window) { modules = std::make_unique<ProgramModules>(window); })
{
}

} // namespace fyrel::frame::test
