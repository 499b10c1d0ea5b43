#include "page_tests.h"
#include "test_classes.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    using namespace fyrel::pagekit::test;
    return fyrel::test::RunTestClasses(
        argc, argv,
        {{"PageProtocol", RunPageProtocolTests}, {"Snapshot", RunSnapshotTests}, {"PageKeys", RunPageKeyTests}});
}
