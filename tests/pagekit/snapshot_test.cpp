#include "page_tests.h"

#include "app/pagekit/snapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace fyrel::pagekit::test {

namespace {

template <typename Control>
Control* Make(const char* name, QWidget* parent)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QStringList Entries(const QComboBox& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    return entries;
}

QList<bool> Selection(const QListWidget& list)
{
    QList<bool> selected;
    for (int i = 0; i < list.count(); ++i)
        selected << list.item(i)->isSelected();
    return selected;
}

} // namespace

class SnapshotTest : public QObject {
    Q_OBJECT

private slots:
    void controlsBelongByTheirFrame();
    void comboGetsBackItsEntriesAndSelection();
    void listGetsBackTheSelectionOfItsEntries();
    void imageGetsBackItsVisibilityOnly();
    void optionsAndGreyedCheckBoxComeBack();
    void gridCellsComeBackUnlessKept();
};

void SnapshotTest::controlsBelongByTheirFrame()
{
    QWidget page;
    page.setObjectName(QStringLiteral("fraParameters(0)"));
    auto* layout = Make<QWidget>("", &page); // unnamed layout widget: looked through
    auto* frame3 = Make<QGroupBox>("fraParameters(3)", &page);
    auto* other = Make<QGroupBox>("fraConvCoeff", &page);
    auto* picture = Make<QLabel>("picParameters(1)", frame3);
    auto* inner = Make<QWidget>("qt_inner", other);
    const struct {
        const char* name;
        QWidget* parent;
        bool belongs;
    } rows[] = {
        {"txtParameters(0)", &page, true}, {"txtParameters(1)", layout, true}, {"txtParameters(4)", frame3, true},
        {"txtHeating(1)", other, false},   {"txtInPicture", picture, false},   {"txtBehindQtPart", inner, false},
    };
    for (const auto& row : rows) {
        const QLineEdit* control = Make<QLineEdit>(row.name, row.parent);
        QVERIFY2(pagekit::PageSnapshot::BelongsToPage(*control, page) == row.belongs, row.name);
    }
}

void SnapshotTest::comboGetsBackItsEntriesAndSelection()
{
    QWidget page;
    page.setObjectName(QStringLiteral("fraSteel(0)"));
    auto* combo = Make<QComboBox>("cboProfile", &page);
    combo->addItems({"IPE 100", "IPE 120", "IPE 140"});
    combo->setCurrentIndex(2);
    QList<int> indexes;
    connect(combo, &QComboBox::currentIndexChanged, combo, [&indexes](int index) { indexes << index; });
    pagekit::PageSnapshot snapshot;
    snapshot.Take(page);

    // The page refilled the list after the OK.
    combo->clear();
    combo->addItems({"HEA 100", "HEA 120"});
    indexes.clear();
    bool ignore = false;
    snapshot.Restore(page, ignore);

    QCOMPARE(Entries(*combo), QStringList({"IPE 100", "IPE 120", "IPE 140"}));
    QCOMPARE(combo->currentIndex(), 2);
    // Only the selection raises the page's handler, once, as the system's list does.
    QCOMPARE(indexes, QList<int>({2}));
}

void SnapshotTest::listGetsBackTheSelectionOfItsEntries()
{
    QWidget page;
    page.setObjectName(QStringLiteral("fraTest(0)"));
    auto* list = Make<QListWidget>("lstTest", &page);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->addItems({"a", "b", "c"});
    list->item(1)->setSelected(true);
    pagekit::PageSnapshot snapshot;
    snapshot.Take(page);

    list->item(1)->setSelected(false);
    list->item(2)->setSelected(true);
    list->addItems({"d", "e"});
    list->item(4)->setSelected(true);
    bool ignore = false;
    snapshot.Restore(page, ignore);

    // The three kept entries come back; entries the list gained since keep their state.
    QCOMPARE(Selection(*list), QList<bool>({false, true, false, false, true}));
}

void SnapshotTest::imageGetsBackItsVisibilityOnly()
{
    QWidget page;
    page.setObjectName(QStringLiteral("fraElement(0)"));
    auto* image = Make<QLabel>("imgInfo(2)", &page);
    image->setText(QStringLiteral("i"));
    image->hide();
    pagekit::PageSnapshot snapshot;
    snapshot.Take(page);

    image->show();
    image->setText(QStringLiteral("changed"));
    bool ignore = false;
    snapshot.Restore(page, ignore);

    QVERIFY(image->isHidden());
    QCOMPARE(image->text(), QStringLiteral("changed"));
}

void SnapshotTest::optionsAndGreyedCheckBoxComeBack()
{
    QWidget page;
    page.setObjectName(QStringLiteral("fraFire(0)"));
    auto* water1 = Make<QRadioButton>("optWater(1)", &page);
    auto* water2 = Make<QRadioButton>("optWater(2)", &page);
    auto* active = Make<QCheckBox>("chkActive(3)", &page);
    auto* count = Make<QSpinBox>("updHorz", &page);
    active->setCheckState(Qt::PartiallyChecked); // greyed: the measure does not apply
    count->setValue(2);
    pagekit::PageSnapshot snapshot;
    snapshot.Take(page); // neither water supply chosen

    water2->setChecked(true);
    active->setCheckState(Qt::Checked);
    count->setValue(0);
    bool ignore = false;
    snapshot.Restore(page, ignore);

    QVERIFY(!water1->isChecked());
    QVERIFY(!water2->isChecked());
    QCOMPARE(active->checkState(), Qt::PartiallyChecked);
    QCOMPARE(count->value(), 2);
    // The group keeps working as one: choosing the first clears the second.
    water2->setChecked(true);
    water1->setChecked(true);
    QVERIFY(!water2->isChecked());
}

void SnapshotTest::gridCellsComeBackUnlessKept()
{
    QWidget page;
    page.setObjectName(QStringLiteral("fraCompartment(0)"));
    auto* ventilation = new QTableWidget(3, 2, &page);
    ventilation->setObjectName(QStringLiteral("msgVentilation"));
    auto* walls = new QTableWidget(2, 2, &page);
    walls->setObjectName(QStringLiteral("msgWalls"));
    const auto set = [](QTableWidget* grid, int r, int c, const QString& text) {
        grid->setItem(r, c, new QTableWidgetItem(text));
    };
    set(ventilation, 0, 0, QStringLiteral("2,5"));
    set(ventilation, 2, 1, QStringLiteral("out"));
    set(walls, 1, 1, QStringLiteral(" yes"));
    pagekit::PageSnapshot snapshot;
    snapshot.KeepOnRestore(QStringLiteral("msgWalls"));
    snapshot.Take(page);

    set(ventilation, 0, 0, QStringLiteral("3"));
    ventilation->setRowCount(2); // a grid restores the cells it has now
    set(walls, 1, 1, QString());
    bool ignore = false;
    snapshot.Restore(page, ignore);

    QCOMPARE(ventilation->item(0, 0)->text(), QStringLiteral("2,5"));
    QCOMPARE(ventilation->rowCount(), 2);
    ventilation->setRowCount(3);
    QVERIFY(ventilation->item(2, 1) == nullptr);
    // The walls table mirrors the boundary stores, which Cancel leaves alone.
    QCOMPARE(walls->item(1, 1)->text(), QString());
}

int RunSnapshotTests(int argc, char** argv)
{
    SnapshotTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::pagekit::test

#include "snapshot_test.moc"
