#include "tests/steel/pages_support.h"

#include "../frame/window_test_support.h"

#include "app/frame/document_commands.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/status_panels.h"
#include "app/modules/steel_member_pages.h"
#include "platform/services/locale_access.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fyrel::modules::test {

// The steel member pages as the program installs them in a started main window.
class SteelWindowTest : public QObject {
    Q_OBJECT

private slots:
    void flowChartOpensAndConfirmsThePages()
    {
        frame::test::Harness h;
        QVERIFY(h.started);
        const modules::SteelMemberPages pages(*h.window);
        frame::MainWindow& window = *h.window;

        window.RunFlowStep(frame::step::kSteelProfile);
        QCOMPARE(window.CurrentPage(), static_cast<QWidget*>(&pages.SteelProfile()));
        QCOMPARE(window.windowTitle(), QStringLiteral("Steel Profile"));
        QCOMPARE(steel::test::Find<QComboBox>(pages.SteelProfile(), QStringLiteral("cboProfile"))->currentText(),
                 QStringLiteral("IPE 80"));
        pages.SteelProfile().Ok();
        QCOMPARE(window.StatusBar().Text(frame::panel::kSteel), QStringLiteral("Steel *"));

        window.RunFlowStep(frame::step::kHeating);
        pagekit::Page* heating = window.PageAt(frame::page::kHeating);
        QCOMPARE(window.CurrentPage(), static_cast<QWidget*>(heating));
        steel::test::Find<QRadioButton>(*heating, QStringLiteral("optHeating(3)"))->setChecked(true);
        heating->Ok();

        window.RunFlowStep(frame::step::kElement);
        pagekit::Page* element = window.PageAt(frame::page::kElement);
        QCOMPARE(steel::test::Find<QLabel>(*element, QStringLiteral("lblElement(1)"))->text(),
                 QStringLiteral("IPE 80"));
        steel::test::Find<QComboBox>(*element, QStringLiteral("cboAnalysis"))->setCurrentIndex(3);
        steel::test::Find<QPushButton>(*element, QStringLiteral("cmdBending(1)"))->click();
        pagekit::Page* diagram = window.PageAt(frame::page::kSlenderness);
        QCOMPARE(window.CurrentPage(), static_cast<QWidget*>(diagram));
        QCOMPARE(window.windowTitle(), QStringLiteral("Bending"));
        diagram->Ok();
        QCOMPARE(window.CurrentPage(), static_cast<QWidget*>(element));
        QCOMPARE(steel::test::Find<QLabel>(*element, QStringLiteral("lblElement(31)"))->text(),
                 QStringLiteral("(defined)"));
    }

    void openedProjectShowsItsSteelValues()
    {
        frame::test::Harness h;
        const modules::SteelMemberPages pages(*h.window);
        const QString source = QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr");
        QVERIFY(QFile::copy(source, h.PathOf(QStringLiteral("hall.fyr"))));
        QVERIFY(h.window->Commands().OpenProject({h.folder.path() + QLatin1Char('/'), QStringLiteral("hall")}));
        QCOMPARE(steel::test::Find<QComboBox>(pages.SteelProfile(), QStringLiteral("cboProfile"))->currentText(),
                 QStringLiteral("HEA 340"));
        pagekit::Page* element = h.window->PageAt(frame::page::kElement);
        QCOMPARE(steel::test::Find<QLineEdit>(*element, QStringLiteral("txtNMfi(1)"))->text(), QStringLiteral("40.5"));
        QCOMPARE(steel::test::Find<QLabel>(*element, QStringLiteral("lblElement(30)"))->text(),
                 QStringLiteral("(defined)"));
        QCOMPARE(h.window->StatusBar().Text(frame::panel::kElement), QStringLiteral("Element"));
        QVERIFY(!h.window->Flags().CheckIsDirty());
        QVERIFY(h.Prompts().isEmpty());
    }
};

} // namespace fyrel::modules::test

// Numbers are typed with "." as the steel page tests type them.
int main(int argc, char** argv)
{
    // Before anything reads the settings: this program's own folder, never the user's.
    fyrel::frame::test::UseOwnSettingsFolder();
    QApplication app(argc, argv);
    const auto point = fyrel::platform::FixedLocale::WithDecimal(QStringLiteral("."));
    const fyrel::platform::ScopedLocale locale(point);
    fyrel::modules::test::SteelWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "steel_window_test.moc"
