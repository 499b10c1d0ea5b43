#pragma once

#include <QFrame>

class QLabel;

namespace fyrel::run {

// The run summary "frmResFire": a small window without a title bar over the main window that
// shows how a normal zone run ended ("lblResult"). It does not hold up the main window, and goes
// with Esc, with a click elsewhere (when it loses the focus), or when the main window closes. It is
// as tall as its text needs, so that every line shows.
class RunSummaryWindow : public QFrame {
    Q_OBJECT

public:
    // `mainWindow` places the window and takes it along when it closes.
    explicit RunSummaryWindow(QWidget* mainWindow);

    // Sets the text (its CR LF line breaks as they are) and shows the window without waiting; a
    // window already shown takes the new text.
    void ShowSummary(const QString& text);
    // The text as given.
    const QString& Text() const { return text_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitText();
    void Place();

    QWidget* mainWindow_;
    QLabel* lblResult_;
    QString text_;
};

} // namespace fyrel::run
