#include "tests/steel/pages_support.h"

#include "app/pagekit/grid_editor/grid.h"

#include <QLineEdit>
#include <QRadioButton>

namespace fyrel::steel::test {
namespace {

// The steel profile page shown, protected, with the protection option chosen.
struct GridFixture {
    explicit GridFixture(int protection)
    {
        f.steel->resize(900, 700);
        f.steel->show();
        f.steel->activateWindow();
        Find<QRadioButton>(*f.steel, QStringLiteral("optSection(1)"))->setChecked(true);
        Find<QRadioButton>(*f.steel, QStringLiteral("optProtection(%1)").arg(protection))->setChecked(true);
        grid = Find<pagekit::Grid>(*f.steel, QStringLiteral("msgProtection"));
        editor = Find<QLineEdit>(*f.steel, QStringLiteral("txtEditp"));
    }

    void Click(int row, int col)
    {
        grid->SetCurrent(row, col);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(row, col).center());
    }

    // Keys by name: a character, or Del, Esc, Enter, Left, Right, Up, Down.
    void Press(const QStringList& keys)
    {
        static const QHash<QString, Qt::Key> named{
            {"Del", Qt::Key_Delete},  {"Esc", Qt::Key_Escape}, {"Enter", Qt::Key_Return}, {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},      {"Down", Qt::Key_Down}};
        for (const QString& key : keys) {
            QWidget* target = editor->isVisible() ? static_cast<QWidget*>(editor) : static_cast<QWidget*>(grid);
            if (named.contains(key))
                QTest::keyClick(target, named.value(key));
            else
                QTest::keyClicks(target, key);
        }
    }

    SteelPagesFixture f;
    pagekit::Grid* grid = nullptr;
    QLineEdit* editor = nullptr;
};

} // namespace

class ProtectionGridTest : public QObject {
    Q_OBJECT

private slots:
    void editorKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("cell");   // the text of cell (2, 1) afterwards
        QTest::addColumn<QPoint>("current"); // (row, col)
        QTest::newRow("a digit starts a new text") << QStringList{"5"} << true << "5"
                                                   << ""
                                                   << "1200" << QPoint(2, 1);
        QTest::newRow("a minus sign opens the old text") << QStringList{"-"} << true << "1200"
                                                         << "1200"
                                                         << "1200" << QPoint(2, 1);
        QTest::newRow("a full stop opens the old text") << QStringList{"."} << true << "1200"
                                                        << "1200"
                                                        << "1200" << QPoint(2, 1);
        QTest::newRow("a plus sign opens the old text") << QStringList{"+"} << true << "1200"
                                                        << "1200"
                                                        << "1200" << QPoint(2, 1);
        QTest::newRow("Delete opens the old text") << QStringList{"Del"} << true << "1200"
                                                   << "1200"
                                                   << "1200" << QPoint(2, 1);
        QTest::newRow("a second Delete empties it") << QStringList{"Del", "Del", "Enter"} << false << ""
                                                    << ""
                                                    << "" << QPoint(2, 1);
        QTest::newRow("Esc drops the text") << QStringList{"7", "Esc"} << false << ""
                                            << ""
                                            << "1200" << QPoint(2, 1);
        QTest::newRow("Enter writes it") << QStringList{"7", "Enter"} << false << ""
                                         << ""
                                         << "7" << QPoint(2, 1);
        QTest::newRow("Right writes and moves on") << QStringList{"7", "Right"} << false << ""
                                                   << ""
                                                   << "7" << QPoint(2, 2);
        QTest::newRow("Left writes and moves back") << QStringList{"7", "Left"} << false << ""
                                                    << ""
                                                    << "7" << QPoint(2, 0);
        QTest::newRow("Down on the last row stays") << QStringList{"7", "Down"} << false << ""
                                                    << ""
                                                    << "7" << QPoint(2, 1);
        QTest::newRow("Up on the first data row stays") << QStringList{"7", "Up"} << false << ""
                                                        << ""
                                                        << "7" << QPoint(2, 1);
    }

    void editorKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, editorOpen);
        QFETCH(QString, editorText);
        QFETCH(QString, selected);
        QFETCH(QString, cell);
        QFETCH(QPoint, current);
        // The temperature-dependent table: every cell of a row is editable.
        GridFixture g(2);
        g.grid->SetTextMatrix(2, 1, QStringLiteral("1200"));
        g.grid->SetRows(3); // one data row, so that Down meets the last row
        g.grid->SetCurrent(2, 1);
        g.grid->setFocus();
        g.Press(keys);
        QCOMPARE(g.editor->isVisible(), editorOpen);
        if (editorOpen) {
            QCOMPARE(g.editor->text(), editorText);
            QCOMPARE(g.editor->selectedText(), selected);
        }
        QCOMPARE(g.grid->TextMatrix(2, 1), cell);
        QCOMPARE(QPoint(g.grid->Row(), g.grid->Col()), current);
    }

    void modes_data()
    {
        QTest::addColumn<int>("protection");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("temperatureEditable");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("from the catalogue") << 0 << 3 << false << false;
        QTest::newRow("constant values") << 1 << 3 << false << true;
        QTest::newRow("temperature dependent") << 2 << 34 << true << true;
    }

    void modes()
    {
        QFETCH(int, protection);
        QFETCH(int, rows);
        QFETCH(bool, temperatureEditable);
        QFETCH(bool, enabled);
        GridFixture g(protection == 2 ? 1 : 2);
        Find<QRadioButton>(*g.f.steel, QStringLiteral("optProtection(%1)").arg(protection))->setChecked(true);
        QCOMPARE(g.grid->Rows(), rows);
        QCOMPARE(g.grid->IsCellGreyed(2, 0), !temperatureEditable);
        QCOMPARE(g.grid->isEnabled(), enabled);
        QCOMPARE(QPoint(g.grid->Row(), g.grid->Col()), QPoint(2, 0));
        // A click on the temperature of a single row opens nothing.
        g.Click(2, 0);
        QCOMPARE(g.editor->isVisible(), enabled && temperatureEditable);
    }

    void catalogueGridTakesInputAgainWhenProtected()
    {
        GridFixture g(1);
        // "From Catalog" after "Protected": no input until the section is protected anew.
        Find<QRadioButton>(*g.f.steel, QStringLiteral("optProtection(0)"))->setChecked(true);
        QVERIFY(!g.grid->isEnabled());
        Find<QRadioButton>(*g.f.steel, QStringLiteral("optSection(0)"))->setChecked(true);
        Find<QRadioButton>(*g.f.steel, QStringLiteral("optSection(1)"))->setChecked(true);
        QVERIFY(g.grid->isEnabled());
        g.Click(2, 1);
        QVERIFY(g.editor->isVisible());
    }

    void rowsGoWithTheMode()
    {
        GridFixture g(2);
        for (int row = 2; row <= 11; ++row)
            g.grid->SetTextMatrix(row, 1, QString::number(row));
        Find<QRadioButton>(*g.f.steel, QStringLiteral("optProtection(1)"))->setChecked(true);
        QCOMPARE(g.grid->Rows(), 3);
        QCOMPARE(g.grid->TextMatrix(2, 1), QStringLiteral("2"));
        Find<QRadioButton>(*g.f.steel, QStringLiteral("optProtection(2)"))->setChecked(true);
        QCOMPARE(g.grid->Rows(), 34);
        QCOMPARE(g.grid->TextMatrix(2, 1), QStringLiteral("2"));
        for (int row = 3; row <= 33; ++row)
            QVERIFY2(g.grid->TextMatrix(row, 1).isEmpty(), qPrintable(QString::number(row)));
    }

    void openEditorBelowEmptyRowsIsChecked()
    {
        GridFixture g(2);
        Find<QLineEdit>(*g.f.steel, QStringLiteral("txtThickness"))->setText(QStringLiteral("20"));
        const QStringList row2{"20", "300", "1200", "0.12"};
        for (int col = 0; col < 4; ++col)
            g.grid->SetTextMatrix(2, col, row2.at(col));
        g.grid->SetTextMatrix(5, 0, QStringLiteral("600"));
        // Row 5 lies below the empty rows 3 and 4: not examined while no editor is on it.
        QVERIFY(g.f.steel->Check());
        g.grid->SetCurrent(5, 1);
        g.grid->setFocus();
        g.Press({"x"});
        QVERIFY(g.editor->isVisible());
        QVERIFY(!OkEnabled(*g.f.steel));
        g.Press({"Esc"});
        QVERIFY(OkEnabled(*g.f.steel));
        QVERIFY(g.f.host.flags.Steel.Changed);
    }
};

int RunProtectionGridTests(int argc, char** argv)
{
    ProtectionGridTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::steel::test

#include "pages_protection_grid_test.moc"
