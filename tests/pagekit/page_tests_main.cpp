#include "page_tests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (const auto run : {fyrel::frame::test::RunPageProtocolTests, fyrel::frame::test::RunSnapshotTests,
                           fyrel::frame::test::RunPageKeyTests})
        failed += run(argc, argv);
    return failed;
}
