#include "tests/steel/pages_support.h"

#include "../frame/window_test_support.h"

#include "platform/services/locale_access.h"
#include "test_classes.h"

#include <QApplication>

// The steel member pages' test classes, held by one program. Numbers are typed with "." unless
// a test installs another separator.
int main(int argc, char** argv)
{
    // Before anything reads the settings: this program's own folder, never the user's.
    fyrel::frame::test::UseOwnSettingsFolder();
    QApplication app(argc, argv);
    const auto point = fyrel::platform::FixedLocale::WithDecimal(QStringLiteral("."));
    const fyrel::platform::ScopedLocale locale(point);
    using namespace fyrel::steel::test;
    return fyrel::test::RunTestClasses(argc, argv,
                                       {{"SteelProfilePage", RunSteelProfilePageTests},
                                        {"ProtectionGrid", RunProtectionGridTests},
                                        {"HeatingPage", RunHeatingPageTests},
                                        {"ElementPage", RunElementPageTests},
                                        {"MomentDiagramPage", RunMomentDiagramPageTests},
                                        {"SteelProject", RunSteelProjectTests},
                                        {"MemberCheckAgreement", RunMemberCheckAgreementTests}});
}
