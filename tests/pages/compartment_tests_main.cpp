#include "compartment_page_tests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (const auto run : {fyrel::pages::test::RunCompartmentPageTests, fyrel::pages::test::RunLayersPageTests,
                           fyrel::pages::test::RunCompartmentProjectTests})
        failed += run(argc, argv);
    return failed;
}
