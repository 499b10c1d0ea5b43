#include "app/steel/pages/result_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace fyrel::steel {

namespace {

const QString kTitle = QStringLiteral("Fire Resistance");
// lblMessage holds up to three lines: the lower-bound message has two line breaks.
constexpr int kMessageLines = 3;
constexpr int kMessageWidth = 440; // pixels, the width of the window's value columns together

QString Name(int index)
{
    return QStringLiteral("lblResult(%1)").arg(index);
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* AddLabel(QWidget* parent, int index, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(Name(index));
    return label;
}

// One row: the caption at the left, the value at the right, then the unit, its exponent raised
// ("cm²").
void AddRow(QGroupBox* frame, QGridLayout* grid, int caption, const char* captionText, int value,
            const QString& valueText, int unit = -1, const char* unitText = "")
{
    const int row = grid->rowCount();
    grid->addWidget(AddLabel(frame, caption, QString::fromUtf8(captionText)), row, 0);
    QLabel* shown = AddLabel(frame, value, valueText);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(shown, row, 1);
    if (unit >= 0) {
        grid->addWidget(AddLabel(frame, unit, QString::fromUtf8(unitText)), row, 2);
    }
}

QGroupBox* Frame(QWidget* parent, int index, const QString& caption, QGridLayout*& grid)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QStringLiteral("fraResult(%1)").arg(index));
    grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    return frame;
}

} // namespace

ResultWindow::ResultWindow(const ResultWindowTexts& t, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmResult"));
    setWindowTitle(kTitle);
    setModal(true);

    auto* question = new QLabel(this);
    question->setObjectName(QStringLiteral("imgQuestion"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    question->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize));
    auto* message = new QLabel(Text(t.message), this);
    message->setObjectName(QStringLiteral("lblMessage"));
    message->setWordWrap(true);
    message->setMinimumWidth(kMessageWidth);
    message->setMinimumHeight(message->fontMetrics().lineSpacing() * kMessageLines);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* top = new QHBoxLayout;
    top->addWidget(question, 0, Qt::AlignTop);
    top->addWidget(message, 1);

    QGridLayout* grid = nullptr;
    QGroupBox* results = Frame(this, 2, QStringLiteral("Results"), grid);
    AddRow(results, grid, 43, "Analysis:", 10, Text(t.analysis));
    AddRow(results, grid, 44, "Critical Temperature:", 11, Text(t.criticalTemperature), 47, "\u00B0C");
    AddRow(results, grid, 45, "Fire Resistance:", 12, Text(t.fireResistance), 48, "min");
    AddRow(results, grid, 46, "Class of the Cross Section:", 13, Text(t.sectionClass));

    QGroupBox* input = Frame(this, 1, QStringLiteral("Input"), grid);
    AddRow(input, grid, 0, "Profile:", 14, Text(t.profile));
    AddRow(input, grid, 20, "Area of the Cross Section:", 1, Text(t.area), 29, "cm\u00B2");
    AddRow(input, grid, 21, "Section Factor:", 2, Text(t.sectionFactor), 31, "m\u207B\u00B9");
    AddRow(input, grid, 22, "Correction Factor for the Shadow Effect:", 3, Text(t.shadowFactor));
    AddRow(input, grid, 23, "Elastic Section Modulus About Major Axis (y - y) Wely:", 4, Text(t.wely), 33, "cm\u00B3");
    AddRow(input, grid, 24, "Elastic Section Modulus About Minor Axis (z - z) Welz:", 5, Text(t.welz), 35, "cm\u00B3");
    AddRow(input, grid, 25, "Plastic Section Modulus About Major Axis (y - y) Wply:", 6, Text(t.wply), 37, "cm\u00B3");
    AddRow(input, grid, 26, "Plastic Section Modulus About Minor Axis (z - z) Wplz:", 7, Text(t.wplz), 39, "cm\u00B3");
    AddRow(input, grid, 27, "Radius of Gyration About Major Axis (y - y) iy:", 8, Text(t.iy), 41, "cm");
    AddRow(input, grid, 28, "Radius of Gyration About Minor Axis (z - z) iz:", 9, Text(t.iz), 42, "cm");

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdResult"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(results);
    layout->addWidget(input);
    layout->addLayout(buttons);
    // A fixed dialog border: the window keeps the size of its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* ResultWindow::ResultLabel(int index) const
{
    return findChild<QLabel*>(Name(index));
}

void ShowResultWindow(const ResultWindowTexts& texts, QWidget* owner)
{
    ResultWindow window(texts, owner);
    window.exec();
}

} // namespace fyrel::steel
