#pragma once

#include <QWidget>

// picStrategy(1) to (3): a line drawing of the compartment as each strategy models it. The two-zone
// strategies (1 and 2) show a hot upper layer over a cool lower layer, labelled "Upper Layer" and
// "Lower Layer"; the one-zone strategy (3) shows the whole compartment as one zone. A picture: it
// holds no value of the page.

namespace fyrel::pages {

class StrategyDrawing : public QWidget {
    Q_OBJECT

public:
    StrategyDrawing(int strategy, QWidget* parent = nullptr);

    int Strategy() const { return strategy_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int strategy_;
};

} // namespace fyrel::pages
