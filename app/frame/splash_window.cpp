#include "app/frame/splash_window.h"

#include "app/document/run_time_error.h"
#include "app/frame/interface_colour.h"
#include "app/frame/calc/program_version.h"
#include "platform/services/twips.h"
#include "platform/widgets/screen_placement.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace fyrel::frame {
namespace {

using platform::TwipsRect;

// The bands' colour.
const QColor kBand(255, 55, 0);
// The squares behind the icon have a border 16 pixels wide.
constexpr int kSquareBorder = 16;

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, qreal points, const QRect& place,
                 Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    label->setFont(font);
    label->setGeometry(place);
    label->setAlignment(alignment);
    return label;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(TwipsRect(0, 0, 7845, 4215).size());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, InterfaceColour(0x80000014u)); // the 3-D highlight
    setPalette(colours);
    setAutoFillBackground(true);

    // The maker's name as the program's version information gives it; the co-maker's line on the
    // band stays empty where the program carries none.
    QLabel* contractor = AddLabel(this, QStringLiteral("lblContractor"), QString(), 14.25,
                                  TwipsRect(1980, 120, 5700, 735), Qt::AlignLeft | Qt::AlignVCenter);
    QPalette white = contractor->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    contractor->setPalette(white);
    AddLabel(this, QStringLiteral("lblCompany"), QApplication::organizationName(), 14.25,
             TwipsRect(1980, 1080, 5700, 375), Qt::AlignLeft | Qt::AlignVCenter);
    AddLabel(this, QStringLiteral("lblTitle"), document::kApplicationTitle, 41.25, TwipsRect(1980, 1560, 5640, 1095),
             Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(this, QStringLiteral("lblVersion"), VersionText(), 18, TwipsRect(1980, 2700, 5640, 495),
             Qt::AlignRight | Qt::AlignVCenter);

    platform::CentreOnScreen(*this);
}

void SplashWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(TwipsRect(0, 0, 7815, 975), kBand);
    painter.fillRect(TwipsRect(3000, 3420, 4575, 255), kBand);
    // Two overlapping squares behind the program's icon: one white with a button-face border,
    // one an outline in the button shadow.
    const QRect filled = TwipsRect(240, 300, 1395, 1395);
    painter.fillRect(filled, InterfaceColour(0x8000000Fu));
    painter.fillRect(filled.adjusted(kSquareBorder, kSquareBorder, -kSquareBorder, -kSquareBorder), Qt::white);
    QPen shadow(InterfaceColour(0x80000010u));
    shadow.setWidth(kSquareBorder);
    shadow.setJoinStyle(Qt::MiterJoin);
    painter.setPen(shadow);
    painter.setBrush(Qt::NoBrush);
    const int half = kSquareBorder / 2;
    painter.drawRect(TwipsRect(480, 480, 1395, 1395).adjusted(half, half, -half, -half));
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        icon.paint(&painter, TwipsRect(540, 600, 765, 765));
    }
}

} // namespace fyrel::frame
