/*
 * Sends key clicks to a shown page that also holds a grid with an in-cell editor, and checks
 * whether Enter and Esc press the page's OK or Cancel button or stay with the editor. Each table
 * row names the focused control, the key, and the expected button and cell text. Every row builds
 * its own host, page, grid and editor, so no state carries over. The pressed button is worked out
 * from the calls the host recorded.
 */
#include "page_test_page.h"
#include "page_tests.h"

#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fyrel::pagekit::test {

class PageKeyTest : public QObject {
    Q_OBJECT

private slots:
    void enterAndEscPressOkAndCancel_data();
    void enterAndEscPressOkAndCancel();
};

void PageKeyTest::enterAndEscPressOkAndCancel_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("cell");

    // The key column is declared as int and QTest compares a value's type with its column's, so
    // the Qt::Key values are turned into int first.
    const int enter = Qt::Key_Return;
    const int esc = Qt::Key_Escape;
    QTest::newRow("Enter in a text box") << "txtTest(0)" << enter << true << "OK"
                                         << "2,5";
    QTest::newRow("keypad Enter in a text box") << "txtTest(0)" << int(Qt::Key_Enter) << true << "OK"
                                                << "2,5";
    QTest::newRow("Esc in a text box") << "txtTest(0)" << esc << true << "Cancel"
                                       << "2,5";
    QTest::newRow("Enter with OK greyed") << "txtTest(0)" << enter << false << ""
                                          << "2,5";
    QTest::newRow("Esc with OK greyed") << "txtTest(0)" << esc << false << "Cancel"
                                        << "2,5";
    QTest::newRow("Enter on the Cancel button") << "cmdEscTest" << enter << true << "Cancel"
                                                << "2,5";
    QTest::newRow("Enter in the grid") << "msgKeys" << enter << true << "OK"
                                       << "2,5";
    QTest::newRow("Esc in the grid") << "msgKeys" << esc << true << "Cancel"
                                     << "2,5";
    // The in-cell editor has typed "7" over the cell: Enter writes it, Esc drops it.
    QTest::newRow("Enter in the in-cell editor") << "txtEditKeys" << enter << true << ""
                                                 << "7";
    QTest::newRow("Esc in the in-cell editor") << "txtEditKeys" << esc << true << ""
                                               << "2,5";
}

void PageKeyTest::enterAndEscPressOkAndCancel()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, okEnabled);
    QFETCH(QString, pressed);
    QFETCH(QString, cell);

    RecordingHost host;
    pagekit::PageInfo info;
    info.frameName = QStringLiteral("fraTest(0)");
    info.title = QStringLiteral("Test");
    TestPage page(host, info);
    // The page owns the grid and the editor as child widgets. The cell editor object below is
    // declared after the page and so is destroyed before them.
    auto* grid = new pagekit::Grid(3, 2, 2, 1, &page);
    grid->setObjectName(QStringLiteral("msgKeys"));
    page.layout()->addWidget(grid);
    grid->SetTextMatrix(2, 1, QStringLiteral("2,5"));
    auto* editor = new QLineEdit(&page);
    editor->setObjectName(QStringLiteral("txtEditKeys"));
    pagekit::GridCellEditor cells(host.ignoreChange);
    cells.AddGrid(*grid, pagekit::GridRules{}, *editor);
    pagekit::ConnectToPage(cells, page);
    // Has to be set before Open, which runs the input check and enables or greys OK by its result.
    page.checkPasses = okEnabled;
    page.show();
    page.activateWindow();
    // Keyboard focus needs an active window; without this wait the hasFocus checks below could
    // fail.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.Open();
    // Drops what Open recorded, so the list holds only what the key press causes.
    host.calls.clear();

    QWidget* target = page.findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    if (target == editor) {
        // Typing 7 in the grid opens the editor as a user would: the focus moves into it and the
        // page's default buttons go inactive, which leaves the next Enter or Esc to the cell.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_7);
        QVERIFY(editor->hasFocus());
        QVERIFY(!page.DefaultButtonsActive());
    } else {
        target->setFocus();
    }
    QVERIFY(target->hasFocus());

    QTest::keyClick(target, static_cast<Qt::Key>(key));

    const bool okPressed = host.calls.contains(QStringLiteral("commit"));
    // OK also shows the flow chart, so that entry means Cancel only when there is no commit. Enter
    // with OK greyed records neither and gives the empty string of its row.
    const bool cancelPressed = !okPressed && host.calls.contains(QStringLiteral("show flow chart"));
    QCOMPARE(okPressed ? QStringLiteral("OK") : cancelPressed ? QStringLiteral("Cancel") : QString(), pressed);
    QCOMPARE(grid->TextMatrix(2, 1), cell);
    QVERIFY(editor->isHidden());
    QVERIFY(page.DefaultButtonsActive());
    // A value the editor put into a cell is an edit of the page.
    QCOMPARE(host.flags.Fire.Changed, cell == QLatin1String("7"));
}

int RunPageKeyTests(int argc, char** argv)
{
    PageKeyTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::pagekit::test

#include "page_keys_test.moc"
