#pragma once

#include <QWidget>

// frmSplash: the window shown while the main program starts, without border or task-bar entry,
// centred on the screen, with the program's title and version.

namespace fyrel::frame {

class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fyrel::frame
