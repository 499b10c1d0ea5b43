#pragma once

#include <QList>
#include <QString>

#include <utility>

// The program's message box. Every message, question and error goes through ShowMessage with a
// style code that adds an icon code to a button-set code, in the manner of the classic message
// box styles, and gets back the code of the button chosen. The box itself is a widget; GUI-free
// code reaches it through the interface below, which the main program fills with the real box
// and tests with a scripted answerer.

namespace fyrel::platform {

namespace msg {
// Icon codes.
inline constexpr int kCritical = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
// Button-set codes.
inline constexpr int kOk = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kYesNoCancel = 3;
inline constexpr int kYesNo = 4;
// Result codes. Cancel is also the answer when the box is closed without a button.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;
inline constexpr int kResultYes = 6;
inline constexpr int kResultNo = 7;
} // namespace msg

// What a style code shows: the icon code (0 for none) and the result codes of the buttons in
// their order on the box. The icon is the largest of 16, 32, 48 and 64 that does not exceed the
// style; the rest chooses the buttons, and a rest outside 0, 1, 3 and 4 shows none (such a box
// closes only with the window's close command).
struct MessageStyle {
    int icon = 0;
    QList<int> buttons;
};
MessageStyle DecodeMessageStyle(int style);

// "OK", "Cancel", "Yes" or "No" for a result code.
QString ButtonCaption(int result);

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Shows the box modally and returns the result code of the choice.
    virtual int Show(const QString& prompt, int style, const QString& title) = 0;
    // Closes the box shown last, if it is still up, as a box closed without a choice: its question
    // no longer holds.
    virtual void Withdraw() {}
};

// The box in force for ShowMessage; nullptr removes it. The main program installs the widget box
// at start; a test installs its scripted one for its own duration (ScopedMessageBox).
void InstallMessageBox(MessageBox* box);

// Shows prompt and title with the style's icon and buttons, and returns the code of the button
// chosen: 1 OK, 2 Cancel or closed, 6 Yes, 7 No. With no box installed nothing can be asked: the
// prompt goes to the log and the answer is 2, as for a box closed without a choice.
int ShowMessage(const QString& prompt, int buttons, const QString& title);

// Withdraw on the box in force.
void WithdrawMessage();

class ScopedMessageBox {
public:
    explicit ScopedMessageBox(MessageBox& box);
    ~ScopedMessageBox();
    ScopedMessageBox(const ScopedMessageBox&) = delete;
    ScopedMessageBox& operator=(const ScopedMessageBox&) = delete;

private:
    MessageBox* previous_;
};

// While it lives, every box that only informs (an OK button alone) is held back instead of shown;
// a question goes through at once. Release shows the held boxes in their order; without it (a
// failure that follows makes them untrue) they are dropped. For work that may still fail after
// its notices: the user then reads the failure alone.
class HeldNotices final : public MessageBox {
public:
    HeldNotices();
    ~HeldNotices() override;
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;

    int Show(const QString& prompt, int style, const QString& title) override;
    // Puts the box in force before back, then shows what was held.
    void Release();

private:
    struct Held {
        QString prompt;
        int style = 0;
        QString title;
    };
    void Restore();

    MessageBox* previous_;
    bool holding_ = true;
    QList<Held> held_;
};

// The answerer of tests: gives the scripted answers in order and records every box asked for.
// When the script has run out it answers as a box closed without a choice (2).
class ScriptedMessageBox final : public MessageBox {
public:
    struct Shown {
        QString prompt;
        int style = 0;
        QString title;
    };

    explicit ScriptedMessageBox(QList<int> answers = {}) : answers_(std::move(answers)) {}
    void Answer(int result) { answers_.append(result); }
    int Show(const QString& prompt, int style, const QString& title) override;
    const QList<Shown>& ShownBoxes() const { return shown_; }

private:
    QList<int> answers_;
    QList<Shown> shown_;
};

} // namespace fyrel::platform
