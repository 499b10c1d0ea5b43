#pragma once

#include <QWidget>

// picParameters(1) "Stepwise Variation" and picParameters(2) "Linear Variation": line drawings of
// the two temperature laws of the openings, the percentage of the openings open against the
// temperature, beside their tables. Pictures: they hold no value of the page.

namespace fyrel::pages {

class OpeningLawDrawing : public QWidget {
    Q_OBJECT

public:
    enum class Law { Stepwise, Linear };

    OpeningLawDrawing(Law law, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Law law_;
};

} // namespace fyrel::pages
