#include "app/charts/page_setup_dialog.h"

#include "app/charts/chart_drawing.h"
#include "app/charts/chart_printing.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace fyrel::charts {

namespace {

// A small picture of a sheet with lines of text, upright or lying.
QPixmap SheetPicture(bool landscape)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRectF sheet = landscape ? QRectF(2, 7, 28, 19) : QRectF(7, 2, 19, 28);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    for (double y = sheet.top() + 4; y < sheet.bottom() - 2; y += 3) {
        painter.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
    }
    return picture;
}

} // namespace

PageSetupDialog::PageSetupDialog(int& orientation, const QString& deviceName, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      orientation_(orientation)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Page Setup"));
    setFixedSize(TwipsRect(0, 0, 3990, 2685).size());

    auto* printer = new QLabel(QStringLiteral("Printer:"), this);
    printer->setObjectName(QStringLiteral("lblPrinter"));
    printer->setGeometry(TwipsRect(120, 180, 675, 255));
    auto* name = new QLabel(deviceName, this);
    name->setObjectName(QStringLiteral("lblPrinterName"));
    name->setGeometry(TwipsRect(900, 180, 2955, 255));

    auto* frame = new QGroupBox(QStringLiteral("Orientation"), this);
    frame->setObjectName(QStringLiteral("fraOrientation"));
    frame->setGeometry(TwipsRect(120, 660, 3735, 1395));
    const std::array<const char*, 2> captions{"&Portrait", "&Landscape"};
    for (int i = 0; i < 2; ++i) {
        options_[i] = new QRadioButton(QLatin1String(captions[static_cast<std::size_t>(i)]), frame);
        options_[i]->setObjectName(QStringLiteral("optOrientation(%1)").arg(i));
        // As wide as the frame allows, so that "Landscape" is never cut off.
        options_[i]->setGeometry(TwipsRect(2040, 540 + 300 * i, 1575, 255));
        connect(options_[i], &QRadioButton::clicked, this, [this, i] { ShowOrientation(i); });
        pictures_[i] = new QLabel(frame);
        pictures_[i]->setObjectName(QStringLiteral("imgOrientation(%1)").arg(i));
        pictures_[i]->setGeometry(TwipsRect(240, 540, 480, 480));
        pictures_[i]->setPixmap(SheetPicture(i == kLandscape));
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(TwipsRect(1440, 2220, 1155, 345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PageSetupDialog::Confirm);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(TwipsRect(2700, 2220, 1155, 345));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const int shown = orientation_ == kPortrait ? kPortrait : kLandscape;
    options_[shown]->setChecked(true);
    ShowOrientation(shown);
}

void PageSetupDialog::ShowOrientation(int index)
{
    pictures_[index]->setVisible(true);
    pictures_[1 - index]->setVisible(false);
}

void PageSetupDialog::Confirm()
{
    orientation_ = options_[kPortrait]->isChecked() ? kPortrait : kLandscape;
    accept();
}

} // namespace fyrel::charts
