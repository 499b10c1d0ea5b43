#include "app/document/new_analysis.h"
#include "app/pages/parameters/info_icon.h"
#include "app/pages/parameters/info_window.h"
#include "app/pages/parameters/strategy_drawing.h"
#include "app/pages/parameters/strategy_page.h"
#include "page_test_page.h"
#include "tests/platform/test_locales.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace fyrel::pages::test {
namespace {

using pagekit::test::RecordingHost;

// The strategy option selected and the drawing shown, and the four criteria.
QStringList Shown(const StrategyPage& page)
{
    QStringList shown;
    for (int i = 1; i <= 3; ++i) {
        if (page.Option(i).isChecked())
            shown << QStringLiteral("option %1").arg(i);
        if (!page.Drawing(i).isHidden())
            shown << QStringLiteral("drawing %1").arg(i);
    }
    for (int i = 0; i < 4; ++i)
        shown << page.Criterion(i).text();
    return shown;
}

void MoveMouse(QWidget& widget, QPoint at)
{
    QCursor::setPos(widget.mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

void ReleaseMouse(QWidget& widget, QPoint at)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

} // namespace

class StrategyPageTest : public QObject {
    Q_OBJECT

private slots:
    void okFollowsTheCriteria_data();
    void okFollowsTheCriteria();
    void optionShowsItsDrawingAndCancelReturnsToTheLastOk_data();
    void optionShowsItsDrawingAndCancelReturnsToTheLastOk();
    void okCommitsAndMarksOnlyAnEditedPage_data();
    void okCommitsAndMarksOnlyAnEditedPage();
    void sharesLieFrom0To1();
    void newAnalysisKeepsTheStrategyAndResetsTheCriteria_data();
    void newAnalysisKeepsTheStrategyAndResetsTheCriteria();
    void iconShowsItsPictureWhileThePointerRestsOnIt();
};

void StrategyPageTest::okFollowsTheCriteria_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "hot" << false;
    QTest::newRow("below absolute zero") << "-500" << false;
    QTest::newRow("decimal comma under a point locale") << "0,5" << false;
    QTest::newRow("number") << "0.5" << true;
    QTest::newRow("trailing sign") << "1-" << false;
    QTest::newRow("exponent") << "5E-1" << true;
    QTest::newRow("zero") << "0" << true;
}

void StrategyPageTest::okFollowsTheCriteria()
{
    QFETCH(QString, criterion);
    QFETCH(bool, okEnabled);
    const platform::ScopedLocale locale(platform::test::kPoint);
    RecordingHost host;
    StrategyPage page(host);
    page.Open();
    for (int i = 0; i < 4; ++i)
        page.Criterion(i).setText(QStringLiteral("1"));
    QVERIFY(page.OkButton()->isEnabled());
    for (int i = 0; i < 4; ++i) {
        page.Criterion(i).setText(criterion);
        QCOMPARE(page.OkButton()->isEnabled(), okEnabled);
        page.Criterion(i).setText(QStringLiteral("1"));
    }
    for (int i = 0; i < 4; ++i)
        page.Criterion(i).setText(criterion);
    // A greyed OK names the first field that holds it back, in the solver input's words.
    const auto* refusal = page.findChild<QLabel*>(QStringLiteral("lblRefusal"));
    QVERIFY(refusal != nullptr);
    QCOMPARE(refusal->text().startsWith(QStringLiteral("Upper Layer Temperature: ")), !okEnabled);
    page.OkButton()->click();
    // Only a page that holds what the transition can compare with is taken.
    if (okEnabled) {
        for (const QString& stored : host.project.strategy.txtStrategy)
            QCOMPARE(stored, criterion);
    }
}

void StrategyPageTest::optionShowsItsDrawingAndCancelReturnsToTheLastOk_data()
{
    QTest::addColumn<int>("confirmed");
    QTest::addColumn<int>("chosen");
    QTest::newRow("combination confirmed, two zones chosen") << 1 << 2;
    QTest::newRow("two zones confirmed, one zone chosen") << 2 << 3;
    QTest::newRow("one zone confirmed, combination chosen") << 3 << 1;
}

void StrategyPageTest::optionShowsItsDrawingAndCancelReturnsToTheLastOk()
{
    QFETCH(int, confirmed);
    QFETCH(int, chosen);
    RecordingHost host;
    StrategyPage page(host);
    page.Option(confirmed).click();
    page.OkButton()->click();
    const QStringList atOk = Shown(page);
    QVERIFY(atOk.contains(QStringLiteral("drawing %1").arg(confirmed)));

    page.Open();
    page.Option(chosen).click();
    page.Criterion(3).setText(QStringLiteral("0.5"));
    const QStringList edited = Shown(page);
    QCOMPARE(edited.filter(QStringLiteral("drawing")), QStringList{QStringLiteral("drawing %1").arg(chosen)});
    QVERIFY(host.flags.Strategy.Changed);

    page.CancelButton()->click();

    QCOMPARE(Shown(page), atOk);
    QVERIFY(!host.flags.Strategy.Changed);
    QCOMPARE(host.project.strategy.optStrategy, confirmed);
}

void StrategyPageTest::okCommitsAndMarksOnlyAnEditedPage_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("dirtyBefore");
    QTest::addColumn<bool>("dirtyAfter");
    QTest::newRow("edited") << true << false << true;
    QTest::newRow("not edited, nothing unsaved") << false << false << false;
    QTest::newRow("not edited, earlier changes unsaved") << false << true << true;
}

void StrategyPageTest::okCommitsAndMarksOnlyAnEditedPage()
{
    QFETCH(bool, edit);
    QFETCH(bool, dirtyBefore);
    QFETCH(bool, dirtyAfter);
    RecordingHost host;
    host.project.ProjectName = QStringLiteral("Hall");
    host.project.strategy.optStrategy = 2;
    document::InitStrategy(host.project.strategy);
    StrategyPage page(host);
    page.Load(host.project);
    page.SaveWindow();
    host.flags.Strategy = {false, dirtyBefore};
    page.Open();
    if (edit)
        page.Criterion(0).setText(QStringLiteral("550"));
    host.calls.clear();

    page.OkButton()->click();

    QCOMPARE(host.calls, QStringList({"caption Fyrel v2.2 - Hall", "show flow chart", "enable steps"}));
    QCOMPARE(host.flags.Strategy.Dirty, dirtyAfter);
    QVERIFY(!host.flags.Strategy.Changed);
    QCOMPARE(host.project.strategy.optStrategy, 2);
    QCOMPARE(host.project.strategy.txtStrategy[0], edit ? QStringLiteral("550") : QStringLiteral("500"));
    // The snapshot was retaken by the OK.
    page.Criterion(0).setText(QStringLiteral("1"));
    page.CancelButton()->click();
    QCOMPARE(page.Criterion(0).text(), host.project.strategy.txtStrategy[0]);
}

// A share beyond 1 would switch the run to one zone at its first step.
void StrategyPageTest::sharesLieFrom0To1()
{
    const platform::ScopedLocale locale(platform::test::kComma);
    RecordingHost host;
    StrategyPage page(host);
    page.Open();
    for (int i = 0; i < 4; ++i)
        page.Criterion(i).setText(QStringLiteral("1"));
    const auto* refusal = page.findChild<QLabel*>(QStringLiteral("lblRefusal"));
    page.Criterion(2).setText(QStringLiteral("5"));
    QVERIFY(!page.OkButton()->isEnabled());
    QCOMPARE(refusal->text(),
             QStringLiteral("Interface Height (x Compartment Height): 5 is out of range: it must be from 0 to 1."));
    page.Criterion(2).setText(QStringLiteral("0,5"));
    page.Criterion(3).setText(QStringLiteral("7"));
    QCOMPARE(refusal->text(), QStringLiteral("Fire Area (x Floor Area): 7 is out of range: it must be from 0 to 1."));
    page.Criterion(3).setText(QStringLiteral("1"));
    QVERIFY(page.OkButton()->isEnabled());
    QVERIFY(refusal->text().isEmpty());
}

void StrategyPageTest::newAnalysisKeepsTheStrategyAndResetsTheCriteria_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QStringList>("criteria");
    QTest::newRow("point") << "." << QStringList{"500", "300", "0.2", "0.25"};
    QTest::newRow("comma") << "," << QStringList{"500", "300", "0,2", "0,25"};
}

void StrategyPageTest::newAnalysisKeepsTheStrategyAndResetsTheCriteria()
{
    QFETCH(QString, decimal);
    QFETCH(QStringList, criteria);
    const platform::ScopedLocale locale(decimal == QStringLiteral(",") ? platform::test::kComma
                                                                       : platform::test::kPoint);
    RecordingHost host;
    StrategyPage page(host);
    page.Option(3).click();
    for (int i = 0; i < 4; ++i)
        page.Criterion(i).setText(QStringLiteral("1"));
    page.OkButton()->click();

    document::ResetProjectData(host.project, {});
    page.Load(host.project);

    QVERIFY(page.Option(3).isChecked());
    QVERIFY(!page.Drawing(3).isHidden());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(page.Criterion(i).text(), criteria[i]);
}

void StrategyPageTest::iconShowsItsPictureWhileThePointerRestsOnIt()
{
    RecordingHost host;
    StrategyPage page(host);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    InfoWindow& popup = page.Popup();

    for (int index : {1, 2}) {
        InfoIcon& icon = page.Icon(index);
        // Resting on the icon: the window's top-left corner at the pointer, the icon's picture alone.
        MoveMouse(icon, QPoint(5, 6));
        QVERIFY(popup.isVisible());
        // At the pointer where the picture fits there, and always inside the screen's free area.
        const QRect available = icon.screen()->availableGeometry();
        const QPoint pointer = icon.mapToGlobal(QPoint(5, 6));
        QVERIFY(available.contains(popup.frameGeometry()));
        if (available.contains(QRect(pointer, popup.size())))
            QCOMPARE(popup.pos(), pointer);
        QVERIFY(icon.HoldsMouse());
        QVERIFY(popup.Image(index).isVisible());
        QVERIFY(!popup.Image(3 - index).isVisible());
        QCOMPARE(popup.height(), popup.Image(index).height());
        QVERIFY(popup.width() > popup.Image(index).width());

        // A move inside keeps it; a click that ends the hold gives it back.
        MoveMouse(icon, QPoint(15, 15));
        QVERIFY(popup.isVisible());
        icon.releaseMouse();
        ReleaseMouse(icon, QPoint(8, 8));
        QVERIFY(popup.isVisible());
        QVERIFY(icon.HoldsMouse());

        // Out of the icon's rectangle: hidden at once.
        MoveMouse(icon, QPoint(17, 8));
        QVERIFY(!popup.isVisible());
        QVERIFY(!icon.HoldsMouse());
    }
    // Esc closes the picture only, whichever control has the keyboard: the page stays open with
    // what was typed on it. A second Esc, with the picture gone, is the page's Cancel again.
    page.Open();
    page.Criterion(0).setText(QStringLiteral("650"));
    page.Criterion(0).setFocus();
    for (QWidget* keyboard : {static_cast<QWidget*>(&page.Criterion(0)), static_cast<QWidget*>(&page)}) {
        MoveMouse(page.Icon(1), QPoint(5, 6));
        QVERIFY(popup.isVisible());
        host.calls.clear();
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QVERIFY(!popup.isVisible());
        QVERIFY2(!host.calls.contains(QStringLiteral("show flow chart")),
                 qPrintable(host.calls.join(QLatin1Char(' '))));
        QCOMPARE(page.Criterion(0).text(), QStringLiteral("650"));
        page.Icon(1).releaseMouse();
    }

    // A picture near the screen's corner moves back inside its free area; one larger than the
    // area shows its top-left part.
    popup.SetImageNumber(2);
    const QRect small(0, 0, 1280, 800);
    popup.ShowAt(QPoint(1270, 790), small);
    QCOMPARE(popup.frameGeometry().bottomRight(), small.bottomRight());
    popup.hide();
    const QRect tiny(100, 50, 40, 30);
    popup.ShowAt(QPoint(120, 60), tiny);
    QCOMPARE(popup.pos(), tiny.topLeft());
    popup.hide();
    // The first-row icon is picInfo(2): the drawings of the criteria, the taller picture.
    QVERIFY(popup.Image(2).pixmap().height() > popup.Image(2).pixmap().width());
    QVERIFY(popup.Image(1).pixmap().width() > popup.Image(1).pixmap().height());
}

} // namespace fyrel::pages::test

QTEST_MAIN(fyrel::pages::test::StrategyPageTest)
#include "strategy_page_test.moc"
