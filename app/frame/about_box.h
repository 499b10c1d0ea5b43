#pragma once

#include "app/frame/calc/flame_field.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QTimer;

// frmAbout: the program's title, version and build date beside a small fire that burns while the
// box is open. The fire starts about 100 ms after the box opens and each frame waits its own short
// delay, with the window's events served in between.

namespace fyrel::frame {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Timer1: enabled by the Help menu before the box is shown.
    void EnableAnimation(bool enabled);

protected:
    void done(int result) override;

private:
    void Frame();
    void ShowField();

    FlameField field_;
    QImage picture_;
    QLabel* picAbout_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace fyrel::frame
