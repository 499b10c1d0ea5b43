#pragma once

// The page base's test classes, held by one program.
namespace fyrel::pagekit::test {

int RunPageProtocolTests(int argc, char** argv);
int RunSnapshotTests(int argc, char** argv);
int RunPageKeyTests(int argc, char** argv);

} // namespace fyrel::pagekit::test
