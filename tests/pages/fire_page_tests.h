#pragma once

// The fire page's test classes, held by one program.
namespace fyrel::pages::test {

int RunFireCheckTests(int argc, char** argv);
int RunFireDesignTests(int argc, char** argv);
int RunFireUserTableTests(int argc, char** argv);

} // namespace fyrel::pages::test
