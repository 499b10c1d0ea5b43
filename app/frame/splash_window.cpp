#include "app/frame/splash_window.h"

#include "app/document/run_time_error.h"
#include "app/frame/program_version.h"
#include "platform/widgets/translate_color.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace fyrel::frame {
namespace {

constexpr int kTwipsPerPixel = 15;
// The bands' colour.
const QColor kBand(255, 55, 0);
// The squares behind the icon have a border 16 pixels wide.
constexpr int kSquareBorder = 16;

QRect Twips(int left, int top, int width, int height)
{
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

QColor System(std::uint32_t colour)
{
    const auto rgb = static_cast<std::uint32_t>(platform::TranslateColor(colour));
    return {static_cast<int>(rgb & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu), static_cast<int>((rgb >> 16) & 0xFFu)};
}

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
    setFixedSize(Twips(0, 0, 7845, 4215).size());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, System(0x80000014u)); // the 3-D highlight
    setPalette(colours);
    setAutoFillBackground(true);

    // The maker's name as the program's version information gives it; the co-maker's line on the
    // band stays empty where the program carries none.
    QLabel* contractor = AddLabel(this, QStringLiteral("lblContractor"), QString(), 14.25, Twips(1980, 120, 5700, 735),
                                  Qt::AlignLeft | Qt::AlignVCenter);
    QPalette white = contractor->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    contractor->setPalette(white);
    AddLabel(this, QStringLiteral("lblCompany"), QApplication::organizationName(), 14.25, Twips(1980, 1080, 5700, 375),
             Qt::AlignLeft | Qt::AlignVCenter);
    AddLabel(this, QStringLiteral("lblTitle"), document::kApplicationTitle, 41.25, Twips(1980, 1560, 5640, 1095),
             Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(this, QStringLiteral("lblVersion"), VersionText(), 18, Twips(1980, 2700, 5640, 495),
             Qt::AlignRight | Qt::AlignVCenter);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void SplashWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(Twips(0, 0, 7815, 975), kBand);
    painter.fillRect(Twips(3000, 3420, 4575, 255), kBand);
    // Two overlapping squares behind the program's icon: one white with a button-face border,
    // one an outline in the button shadow.
    const QRect filled = Twips(240, 300, 1395, 1395);
    painter.fillRect(filled, System(0x8000000Fu));
    painter.fillRect(filled.adjusted(kSquareBorder, kSquareBorder, -kSquareBorder, -kSquareBorder), Qt::white);
    QPen shadow(System(0x80000010u));
    shadow.setWidth(kSquareBorder);
    shadow.setJoinStyle(Qt::MiterJoin);
    painter.setPen(shadow);
    painter.setBrush(Qt::NoBrush);
    const int half = kSquareBorder / 2;
    painter.drawRect(Twips(480, 480, 1395, 1395).adjusted(half, half, -half, -half));
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        icon.paint(&painter, Twips(540, 600, 765, 765));
    }
}

} // namespace fyrel::frame
