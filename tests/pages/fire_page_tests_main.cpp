#include "fire_page_tests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (const auto run : {fyrel::pages::firepage::test::RunFireCheckTests, fyrel::pages::firepage::test::RunFireDesignTests,
                           fyrel::pages::firepage::test::RunFireUserTableTests})
        failed += run(argc, argv);
    return failed;
}
