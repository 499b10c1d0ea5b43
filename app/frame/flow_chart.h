#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

// fraMain(0): the home view of the main window. The logo at the left edge; the strategy and
// parameters steps on the page itself; the box "Program Flow Chart" with the other eight steps
// under their two headings, joined by lines in the order the analysis runs; the box of the run
// graph, which the zone run draws into.

namespace fyrel::frame {

class FlowChart : public QWidget {
    Q_OBJECT

public:
    explicit FlowChart(QWidget* parent = nullptr);

    // cmdMain(index), index 0 to 9.
    QPushButton& Button(int index) const;
    QLabel& LogoPicture() const { return *logo_; }
    // Where the run graph lies.
    QWidget& GraphArea() const { return *graph_; }

signals:
    // cmdMain.Click
    void StepClicked(int index);

private:
    std::array<QPushButton*, 10> buttons_{};
    QLabel* logo_ = nullptr;
    QGroupBox* chart_ = nullptr;
    QWidget* graph_ = nullptr;
};

} // namespace fyrel::frame
