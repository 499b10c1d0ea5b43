#include "steel_page_support.h"

#include "../frame/window_test_support.h"

#include "platform/services/locale_access.h"

#include <QApplication>

// The steel member pages' test classes, run one after the other. Numbers are typed with "." unless
// a test installs another separator.
int main(int argc, char** argv)
{
    // Before anything reads the settings: this program's own folder, never the user's.
    fyrel::frame::test::UseOwnSettingsFolder();
    QApplication app(argc, argv);
    const auto point = fyrel::platform::FixedLocale::WithDecimal(QStringLiteral("."));
    const fyrel::platform::ScopedLocale locale(point);
    int failed = 0;
    using namespace fyrel::steel::test;
    for (const auto run : {RunSteelProfilePageTests, RunProtectionGridTests, RunHeatingPageTests, RunElementPageTests,
                           RunMomentDiagramPageTests, RunSteelProjectTests})
        failed += run(argc, argv);
    return failed;
}
