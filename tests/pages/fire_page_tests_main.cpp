#include "fire_page_tests.h"
#include "test_classes.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    using namespace fyrel::pages::test;
    return fyrel::test::RunTestClasses(argc, argv,
                                       {{"FireCheck", RunFireCheckTests},
                                        {"FireDesign", RunFireDesignTests},
                                        {"FireUserTable", RunFireUserTableTests}});
}
