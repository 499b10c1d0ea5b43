/*
 * Checks the calls, flags and control values a page leaves behind when it is opened, confirmed,
 * cancelled or restored. The tests build a recording host and one or two pages, change controls so
 * that their handlers run, and then call the page's methods directly. Where the sequence matters,
 * the host's call list is compared whole, which fixes order as well as content. Fill and State
 * work as a pair: one writes a recognisable set of values, the other reads the page's own controls
 * back.
 */
#include "page_test_page.h"
#include "page_tests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace fyrel::pagekit::test {
namespace {

// With a stepMarkPanel of 0, OK records neither a step mark nor a panel text, even after an edit.
pagekit::PageInfo FireInfo(int stepMarkPanel = 4)
{
    pagekit::PageInfo info;
    info.frameName = QStringLiteral("fraTest(0)");
    info.title = QStringLiteral("Fire");
    info.snapshotSlot = 3;
    info.stepMarkPanel = stepMarkPanel;
    info.panelText = QStringLiteral("Fire");
    return info;
}

// Every value a user sees on the test page, in one list, to compare states whole.
QStringList State(const TestPage& page)
{
    // Leaves out txtOther and txtPicture, which Cancel must not restore. List rows count only by
    // their selection, and a table cell without an item reads as an empty string.
    QStringList state;
    state << page.txtTest0->text() << page.txtTest1->text() << QString::number(page.chkTest->checkState())
          << QString::number(page.optTest0->isChecked()) << QString::number(page.optTest1->isChecked())
          << QString::number(page.cboTest->count()) << QString::number(page.cboTest->currentIndex())
          << QString::number(page.imgTest->isHidden()) << QString::number(page.updTest->value());
    for (int i = 0; i < page.cboTest->count(); ++i)
        state << page.cboTest->itemText(i);
    for (int i = 0; i < page.lstTest->count(); ++i)
        state << QString::number(page.lstTest->item(i)->isSelected());
    for (int r = 0; r < page.msgTest->rowCount(); ++r)
        for (int c = 0; c < page.msgTest->columnCount(); ++c)
            state << (page.msgTest->item(r, c) ? page.msgTest->item(r, c)->text() : QString());
    return state;
}

// Sets every control of the page; `v` makes the values of one set differ from another's.
void Fill(TestPage& page, int v)
{
    // With v = 1 the box is checked, the second option is on and the image is shown; with v = 2
    // the box is partly checked, the first option is on and the image is hidden. The two sets
    // therefore differ in each kind of control.
    const QString s = QString::number(v);
    page.txtTest0->setText(QStringLiteral("a") + s);
    page.txtTest1->setText(QStringLiteral("b") + s);
    page.chkTest->setCheckState(v % 2 ? Qt::Checked : Qt::PartiallyChecked);
    (v % 2 ? page.optTest1 : page.optTest0)->setChecked(true);
    page.cboTest->clear();
    page.cboTest->addItems({QStringLiteral("x") + s, QStringLiteral("y") + s, QStringLiteral("z") + s});
    // The remainder keeps the index within the three items just added: v = 2 picks "z2", v = 3
    // would pick "x3".
    page.cboTest->setCurrentIndex(v % 3);
    page.lstTest->clear();
    page.lstTest->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    page.lstTest->item(v % 3)->setSelected(true);
    page.imgTest->setHidden(v % 2 == 0);
    page.updTest->setValue(v);
    // The table takes ownership of the new items and deletes those they replace. Row 1, column 0
    // with v = 2 reads "10-2".
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            page.msgTest->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1%2-").arg(r).arg(c) + s));
    page.txtOther->setText(QStringLiteral("other") + s);
    page.txtPicture->setText(QStringLiteral("picture") + s);
}

} // namespace

class PageProtocolTest : public QObject {
    Q_OBJECT

private slots:
    void openShowsThePageCaptionedAndChecked_data();
    void openShowsThePageCaptionedAndChecked();
    void okCommitsAndConfirmsInOrder_data();
    void okCommitsAndConfirmsInOrder();
    void cancelRestoresEveryControlOfThePage();
    void restoreRunsHandlersUnderIgnoreChange();
    void subPageReturnsToItsParent();
};

void PageProtocolTest::openShowsThePageCaptionedAndChecked_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("checkPasses");
    QTest::addColumn<QString>("caption");
    QTest::newRow("named, valid") << "Hall" << true << "caption Fire - Hall";
    // Without a project name the caption is the title alone, with no dash after it.
    QTest::newRow("untitled, invalid") << "" << false << "caption Fire";
}

void PageProtocolTest::openShowsThePageCaptionedAndChecked()
{
    QFETCH(QString, project);
    QFETCH(bool, checkPasses);
    QFETCH(QString, caption);
    RecordingHost host;
    host.project.ProjectName = project;
    TestPage page(host, FireInfo());
    page.checkPasses = checkPasses;
    // The button and the default buttons start opposite to the expected result, so only a check
    // run by Open and a switch made by Open can satisfy the comparisons.
    page.cmdTest->setEnabled(!checkPasses);
    page.SetDefaultButtonsActive(false);

    page.Open();

    QCOMPARE(host.calls, QStringList({caption, QStringLiteral("show fraTest(0)")}));
    QCOMPARE(page.cmdTest->isEnabled(), checkPasses);
    QVERIFY(page.DefaultButtonsActive());
}

void PageProtocolTest::okCommitsAndConfirmsInOrder_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("dirtyBefore");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("dirtyAfter");

    // The asterisk in the panel text comes only with an edit, and the final 1 of the step mark is
    // the value true. The page ends dirty if it was edited or was dirty before, so only the row
    // with neither expects false.
    QTest::newRow("edited page with a status panel")
        << "Hall" << 4 << true << false
        << QStringList{"commit",      "caption Fyrel v2.2 - Hall", "show flow chart", "step mark 4 1", "panel 4 Fire *",
                       "enable steps"}
        << true;
    QTest::newRow("OK without an edit keeps earlier unsaved changes")
        << "" << 4 << false << true
        << QStringList{"commit", "caption Fyrel v2.2", "show flow chart", "step mark 4 1", "enable steps"} << true;
    QTest::newRow("OK without an edit marks nothing")
        << "" << 0 << false << false << QStringList{"commit", "caption Fyrel v2.2", "show flow chart", "enable steps"}
        << false;
    QTest::newRow("edited page without a status panel")
        << "Hall" << 0 << true << false
        << QStringList{"commit", "caption Fyrel v2.2 - Hall", "show flow chart", "enable steps"} << true;
}

void PageProtocolTest::okCommitsAndConfirmsInOrder()
{
    QFETCH(QString, project);
    QFETCH(int, panel);
    QFETCH(bool, edited);
    QFETCH(bool, dirtyBefore);
    QFETCH(QStringList, calls);
    QFETCH(bool, dirtyAfter);
    RecordingHost host;
    host.project.ProjectName = project;
    TestPage page(host, FireInfo(panel));
    // Takes a snapshot while the text box is still empty. If OK did not replace it, the Cancel at
    // the end would bring back the empty text instead of "12,5".
    page.SaveWindow();
    host.flags.Fire.Dirty = dirtyBefore;
    // Setting the text runs the change handler, which sets Changed; OK carries that over into
    // Dirty and clears it.
    if (edited)
        page.txtTest0->setText(QStringLiteral("12,5"));

    page.Ok();

    QCOMPARE(host.calls, calls);
    QCOMPARE(host.flags.Fire.Dirty, dirtyAfter);
    QVERIFY(!host.flags.Fire.Changed);
    QCOMPARE(host.project.fire.txtFireArea, page.txtTest0->text());
    // The snapshot was retaken: a later edit cancelled returns to what this OK confirmed.
    const QString confirmed = page.txtTest0->text();
    page.txtTest0->setText(QStringLiteral("99"));
    page.Cancel();
    QCOMPARE(page.txtTest0->text(), confirmed);
}

void PageProtocolTest::cancelRestoresEveryControlOfThePage()
{
    RecordingHost host;
    TestPage page(host, FireInfo());
    Fill(page, 1);
    page.Ok();
    const QStringList confirmed = State(page);
    // Removes the calls made by OK, so the comparison below sees those of Cancel alone.
    host.calls.clear();
    host.flags.Fire.Dirty = true;

    Fill(page, 2);
    // If both fills gave the same state, the comparison after Cancel would pass without anything
    // being restored.
    QVERIFY(State(page) != confirmed);
    page.Cancel();

    QCOMPARE(State(page), confirmed);
    // Controls in a frame of another name or in a picture box are not the page's.
    QCOMPARE(page.txtOther->text(), QStringLiteral("other2"));
    QCOMPARE(page.txtPicture->text(), QStringLiteral("picture2"));
    // Cancel changes neither the status panel nor the steps, and keeps the unsaved changes.
    QCOMPARE(host.calls, QStringList({"caption Fyrel v2.2", "show flow chart"}));
    QVERIFY(host.flags.Fire.Dirty);
    QVERIFY(!host.flags.Fire.Changed);

    // Cancel straight after OK leaves the page as it was.
    page.Ok();
    page.Cancel();
    QCOMPARE(State(page), confirmed);
}

void PageProtocolTest::restoreRunsHandlersUnderIgnoreChange()
{
    RecordingHost host;
    TestPage page(host, FireInfo());
    page.txtTest0->setText(QStringLiteral("1"));
    page.SaveWindow();
    // IgnoreChange may have been left set by an earlier writer: the restore ends it false.
    for (const bool before : {false, true}) {
        // Both controls are moved off the snapshot in each round, because the restore before put
        // them back and Qt signals only a real change.
        page.txtTest0->setText(QStringLiteral("2"));
        page.chkTest->setCheckState(Qt::Checked);
        host.flags.Fire.Changed = false;
        // The edit above logged an entry and set Changed as well. Both are reset so that what is
        // found afterwards comes from the restore.
        page.ignoreSeen.clear();
        host.ignoreChange = before;

        page.RestoreWindow();

        // A single true means that the text was written back once, with IgnoreChange already set.
        QCOMPARE(page.ignoreSeen, QList<bool>({true}));
        QVERIFY(!host.ignoreChange);
        QCOMPARE(page.txtTest0->text(), QStringLiteral("1"));
        // The check box's handler does not honour IgnoreChange: Cancel is what clears the flag.
        QVERIFY(host.flags.Fire.Changed);
    }
    // The last restore unchecked the box, so this is a change again. Cancel unchecks it, which
    // runs the handler and sets Changed, so the flag has to be cleared after the restore.
    page.chkTest->setCheckState(Qt::Checked);
    page.Cancel();
    QVERIFY(!host.flags.Fire.Changed);
}

void PageProtocolTest::subPageReturnsToItsParent()
{
    RecordingHost host;
    host.project.ProjectName = QStringLiteral("Hall");
    pagekit::PageInfo parentInfo = FireInfo(3);
    parentInfo.frameName = QStringLiteral("fraParent(0)");
    parentInfo.title = QStringLiteral("Compartement");
    // Declared before the sub-page, which is given a pointer to it, so that it is destroyed after
    // it.
    TestPage parent(host, parentInfo);
    pagekit::PageInfo info;
    info.frameName = QStringLiteral("fraLayers");
    info.title = QStringLiteral("Layers Ceiling");
    info.snapshotSlot = 2;
    info.parent = &parent;
    // Spelled differently from the parent's own title, so the expected caption shows that the way
    // back uses parentTitle.
    info.parentTitle = QStringLiteral("Compartment");
    TestPage layers(host, info);
    // Has to be set before the first edit, or the text box's handler would mark the fire flags
    // instead of Wall(5).
    layers.boundary = 5;

    for (const bool ok : {true, false}) {
        // The parent's check runs on the way back and decides its OK.
        parent.checkPasses = !ok;
        layers.txtTest0->setText(ok ? QStringLiteral("ok") : QStringLiteral("cancel"));
        QVERIFY(host.flags.Wall(5).Changed);
        host.calls.clear();
        ok ? layers.Ok() : layers.Cancel();
        // Returning to a parent shows neither the flow chart nor enables steps; the two ways out
        // differ only in the leading commit.
        QStringList expected{"caption Compartment - Hall", "show fraParent(0)"};
        if (ok)
            expected.prepend(QStringLiteral("commit"));
        QCOMPARE(host.calls, expected);
        // The OK round greys the parent's button and the Cancel round enables it again, so the
        // check must run both times.
        QCOMPARE(parent.cmdTest->isEnabled(), !ok);
        // Wall(5) becomes dirty in the OK round, and the Cancel round leaves it so.
        QVERIFY(!host.flags.Wall(5).Changed);
        // The boundary's flags carry the change; the parent's and the page's own are untouched.
        QVERIFY(host.flags.Wall(5).Dirty);
        QVERIFY(!host.flags.Fire.Dirty && !host.flags.Wall(4).Dirty);
    }
    // The OK round came first and retook the snapshot, so Cancel went back to "ok".
    QCOMPARE(layers.txtTest0->text(), QStringLiteral("ok"));
}

int RunPageProtocolTests(int argc, char** argv)
{
    PageProtocolTest test;
    // The result is the number of failed tests, so zero means success.
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::pagekit::test

#include "page_protocol_test.moc"
