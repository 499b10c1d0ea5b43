#pragma once

#include <QWidget>

#include <map>

namespace fyrel::run {

// The box the bars are drawn in, with the grid over them.
class RunGraphCanvas : public QWidget {
    Q_OBJECT

public:
    explicit RunGraphCanvas(QWidget* parent = nullptr);
    void Clear();
    void AddBar(int x, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Height of the tallest bar drawn in each column: bars grow from the same edge, so what shows
    // of several in one column is the tallest.
    std::map<int, int> bars_;
};

} // namespace fyrel::run
