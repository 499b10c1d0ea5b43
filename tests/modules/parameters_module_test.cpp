#include "app/document/new_analysis.h"
#include "app/frame/flow_chart.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/main_window.h"
#include "app/frame/startup.h"
#include "app/modules/parameter_pages_module.h"
#include "app/pages/parameters/material_editor.h"
#include "app/pages/parameters/parameters_page.h"
#include "app/pages/parameters/strategy_page.h"
#include "app/pages/parameters/calc/user_parameters.h"
#include "parameters_test_support.h"
#include "platform/services/message_box.h"
#include "tests/platform/test_locales.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fyrel::modules::test {

// The pages and the material editor as the program joins them to its main window.
class ParametersModuleTest : public QObject {
    Q_OBJECT

private slots:
    void pagesAndEditorJoinTheWindow();

private:
    pages::test::SettingsFolder settings_;
};

void ParametersModuleTest::pagesAndEditorJoinTheWindow()
{
    const platform::ScopedLocale locale(platform::test::kComma);
    settings_.Clear();
    document::ProjectData saved;
    document::RestoreParameters(saved, 3);
    saved.parameters.txtParameters[document::parameter::kInitialTemperature] = QStringLiteral("300");
    document::cRegistry registry = pages::parameters::UserParametersRegistry();
    QVERIFY(pages::parameters::SaveUserParameters(registry, saved.parameters, 2));
    platform::ScriptedMessageBox box;
    const platform::ScopedMessageBox scoped(box);

    frame::MainWindow window({QString::fromLatin1(FYREL_BIN_DIR), false});
    modules::ParameterPagesModule module(window);
    frame::StartupOptions options;
    options.arguments = QStringList{QStringLiteral("Fyrel")};
    options.splashMinimumMs = 0;
    QVERIFY(frame::RunStartup(window, options));

    // The start read the user's defaults over the program's, and the pages show the document.
    QCOMPARE(window.Document().parameters.txtParameters[document::parameter::kInitialTemperature],
             QStringLiteral("300"));
    QCOMPARE(module.Parameters().Box(0)->text(), QStringLiteral("300"));
    QCOMPARE(module.Strategy().Criterion(2).text(), QStringLiteral("0,2"));
    QVERIFY(!window.Flags().CheckIsDirty());

    for (const auto& [step, page, caption] :
         {std::tuple<int, pagekit::Page*, QString>{frame::step::kParameters, &module.Parameters(), "Parameters"},
          std::tuple<int, pagekit::Page*, QString>{frame::step::kStrategy, &module.Strategy(), "Strategy"}}) {
        window.RunFlowStep(step);
        QCOMPARE(window.CurrentPage(), page);
        QCOMPARE(window.windowTitle(), caption);
        page->CancelButton()->click();
        QCOMPARE(window.CurrentPage(), static_cast<QWidget*>(&window.FlowChartPage()));
    }

    // The Tools item shows the editor over the flow chart; Cancel gives the flow chart back.
    window.OpenMaterials(2);
    QCOMPARE(window.Cover(), &module.Materials());
    QCOMPARE(window.windowTitle(), QStringLiteral("Add Steel Insulating Material"));
    QCOMPARE(module.Materials().Kind(), pages::parameters::MaterialTableKind::Steel);
    module.Materials().CancelButton().click();
    QCOMPARE(window.Cover(), nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("Fyrel v2.2"));
    QVERIFY(box.ShownBoxes().isEmpty());
}

} // namespace fyrel::modules::test

QTEST_MAIN(fyrel::modules::test::ParametersModuleTest)
#include "parameters_module_test.moc"
