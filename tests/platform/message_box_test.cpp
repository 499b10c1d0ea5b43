#include "platform/services/message_box.h"
#include "platform/widgets/qt_message_box.h"
#include "platform/widgets/translate_color.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace fyrel::platform;

namespace {

enum class Action { ClickFirst, ClickSecond, ClickThird, PressEnter, PressEsc, CloseWindow };

// What the box looked like while it was up.
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void showMessageUsesTheInstalledBox();
    void translateColor_data();
    void translateColor();
};

void MessageBoxTest::codes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("result");

    const QStringList ok{QStringLiteral("OK")};
    const QStringList okCancel{QStringLiteral("OK"), QStringLiteral("Cancel")};
    const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
    const QStringList yesNoCancel{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")};

    QTest::newRow("16 critical, OK pressed") << 16 << Action::ClickFirst << QMessageBox::Critical << ok << 1;
    QTest::newRow("16 critical, closed") << 16 << Action::CloseWindow << QMessageBox::Critical << ok << 2;
    QTest::newRow("16 critical, Esc") << 16 << Action::PressEsc << QMessageBox::Critical << ok << 2;
    QTest::newRow("36 question, Yes") << 36 << Action::ClickFirst << QMessageBox::Question << yesNo << 6;
    QTest::newRow("36 question, No") << 36 << Action::ClickSecond << QMessageBox::Question << yesNo << 7;
    QTest::newRow("36 question, closed is not Yes") << 36 << Action::CloseWindow << QMessageBox::Question << yesNo << 2;
    QTest::newRow("48 exclamation, Enter") << 48 << Action::PressEnter << QMessageBox::Warning << ok << 1;
    QTest::newRow("51 save prompt, Esc") << 51 << Action::PressEsc << QMessageBox::Warning << yesNoCancel << 2;
    QTest::newRow("51 save prompt, Enter") << 51 << Action::PressEnter << QMessageBox::Warning << yesNoCancel << 6;
    QTest::newRow("51 save prompt, No") << 51 << Action::ClickSecond << QMessageBox::Warning << yesNoCancel << 7;
    QTest::newRow("51 save prompt, Cancel") << 51 << Action::ClickThird << QMessageBox::Warning << yesNoCancel << 2;
    QTest::newRow("52 delete row, No") << 52 << Action::ClickSecond << QMessageBox::Warning << yesNo << 7;
    QTest::newRow("64 information, OK") << 64 << Action::ClickFirst << QMessageBox::Information << ok << 1;
    QTest::newRow("0 no icon, OK") << 0 << Action::PressEnter << QMessageBox::NoIcon << ok << 1;
    QTest::newRow("17 critical, OK and Cancel") << 17 << Action::ClickSecond << QMessageBox::Critical << okCancel << 2;
    QTest::newRow("2 no icon, no button") << 2 << Action::CloseWindow << QMessageBox::NoIcon << QStringList{} << 2;
    QTest::newRow("128 information, no button")
        << 128 << Action::CloseWindow << QMessageBox::Information << QStringList{} << 2;
}

void MessageBoxTest::codes()
{
    QFETCH(int, style);
    QFETCH(Action, action);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QStringList, captions);
    QFETCH(int, result);

    Seen seen;
    bool acted = false;
    bool stayedOpen = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        QList<QAbstractButton*> visible;
        for (QAbstractButton* button : box->buttons()) {
            if (button->isVisible()) {
                visible.append(button);
                seen.captions.append(button->text());
            }
        }
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        acted = true;
        switch (action) {
        case Action::ClickFirst:
        case Action::ClickSecond:
        case Action::ClickThird: {
            const auto index = static_cast<qsizetype>(action) - static_cast<qsizetype>(Action::ClickFirst);
            if (index < visible.size()) {
                QTest::mouseClick(visible[index], Qt::LeftButton);
            } else {
                box->close();
            }
            break;
        }
        case Action::PressEnter: QTest::keyClick(box, Qt::Key_Return); break;
        case Action::PressEsc: QTest::keyClick(box, Qt::Key_Escape); break;
        case Action::CloseWindow: box->close(); break;
        }
        // A box that ignored the action would wait for ever: end it and fail the row instead.
        if (box->isVisible()) {
            stayedOpen = true;
            box->done(0);
        }
    });

    QtMessageBox box;
    const QString prompt = QStringLiteral("Save changes to <Hall>?");
    const int answer = box.Show(prompt, style, QStringLiteral("Fyrel v2.2"));
    QVERIFY2(acted, "no message box was shown");
    QVERIFY2(!stayedOpen, "the box did not close");
    QCOMPARE(answer, result);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.captions, captions);
    QCOMPARE(seen.title, QStringLiteral("Fyrel v2.2"));
    QCOMPARE(seen.text, prompt);
    QCOMPARE(seen.format, Qt::PlainText);
}

void MessageBoxTest::showMessageUsesTheInstalledBox()
{
    QCOMPARE(ShowMessage(QStringLiteral("nobody to ask"), 36, QString()), 2);
    ScriptedMessageBox scripted({6, 1});
    {
        ScopedMessageBox installed(scripted);
        QCOMPARE(ShowMessage(QStringLiteral("Save changes to Untitled?"), 51, QStringLiteral("Fyrel v2.2")), 6);
        QCOMPARE(ShowMessage(QStringLiteral("There was an error writing the file."), 16, QString()), 1);
        QCOMPARE(ShowMessage(QStringLiteral("script has run out"), 36, QString()), 2);
    }
    QCOMPARE(scripted.ShownBoxes().size(), 3);
    QCOMPARE(scripted.ShownBoxes()[0].style, 51);
    QCOMPARE(scripted.ShownBoxes()[0].title, QStringLiteral("Fyrel v2.2"));
    QCOMPARE(ShowMessage(QStringLiteral("uninstalled again"), 16, QString()), 2);
    QCOMPARE(scripted.ShownBoxes().size(), 3);
}

void MessageBoxTest::translateColor_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<quint32>("palette");
    QTest::addColumn<qint32>("expected");

    const QPalette palette = QGuiApplication::palette();
    const auto rgb = [](const QColor& c) { return static_cast<qint32>(c.red() | (c.green() << 8) | (c.blue() << 16)); };
    QTest::newRow("window background") << 0x80000005u << 0u << rgb(palette.color(QPalette::Active, QPalette::Base));
    QTest::newRow("button face") << 0x8000000Fu << 0u << rgb(palette.color(QPalette::Active, QPalette::Button));
    QTest::newRow("dark shadow") << 0x80000015u << 0u << rgb(palette.color(QPalette::Active, QPalette::Shadow));
    QTest::newRow("plain colour") << 0x00336699u << 0u << 0x00336699;
    QTest::newRow("palette-relative colour") << 0x02102030u << 0u << 0x00102030;
    QTest::newRow("system index beyond the table") << 0x80000040u << 0u << -1;
    QTest::newRow("unassigned system index") << 0x80000019u << 0u << -1;
    QTest::newRow("no colour at all") << 0x7F000000u << 0u << -1;
    QTest::newRow("a palette we do not have") << 0x00336699u << 1u << -1;
}

void MessageBoxTest::translateColor()
{
    QFETCH(quint32, colour);
    QFETCH(quint32, palette);
    QFETCH(qint32, expected);
    QCOMPARE(TranslateColor(colour, palette), expected);
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
