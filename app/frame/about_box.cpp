#include "app/frame/about_box.h"

#include "app/document/run_time_error.h"
#include "app/frame/calc/program_version.h"
#include "platform/services/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace fyrel::frame {
namespace {

using platform::TwipsRect;

// The flame picture: an 8-bit palette bitmap.
constexpr int kFlameWidth = 86;
constexpr int kFlameHeight = 155;
// The first frame follows the opening by the timer's interval, ms.
constexpr int kFirstFrame = 100;

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      field_(kFlameWidth, kFlameHeight, [] { return QRandomGenerator::global()->generateDouble(); }),
      picture_(kFlameWidth, kFlameHeight, QImage::Format_Indexed8)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + document::kApplicationTitle);
    setFixedSize(TwipsRect(0, 0, 6060, 3405).size());

    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i) {
        const auto c = FlameField::PaletteColour(i);
        palette.append(qRgb(c[0], c[1], c[2]));
    }
    picture_.setColorTable(palette);
    picAbout_ = AddLabel(this, QStringLiteral("picAbout"), QString(), TwipsRect(150, 60, 1035, 2355));
    picAbout_->setScaledContents(true);
    picAbout_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    ShowField();

    QLabel* title =
        AddLabel(this, QStringLiteral("lblTitle"), document::kApplicationTitle, TwipsRect(1380, 120, 4500, 480));
    QFont big = title->font();
    big.setPointSize(18);
    title->setFont(big);
    AddLabel(this, QStringLiteral("lblVersion"), VersionText(), TwipsRect(1380, 660, 4500, 285));
    AddLabel(this, QStringLiteral("lblBuild"), BuildText(), TwipsRect(1380, 960, 4500, 285));

    auto* credits = new QFrame(this);
    credits->setObjectName(QStringLiteral("fraAbout"));
    credits->setGeometry(TwipsRect(1380, 1320, 4500, 1020));
    credits->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    credits->setAutoFillBackground(true);
    QPalette background = credits->palette();
    background.setColor(QPalette::Window, background.color(QPalette::Base));
    credits->setPalette(background);
    AddLabel(credits, QStringLiteral("lblDescription(0)"), QStringLiteral("Development:"), QRect(6, 4, 280, 18));

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Frame1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(TwipsRect(0, 2460, 6060, 75));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(TwipsRect(4620, 2640, 1245, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &AboutBox::Frame);
}

void AboutBox::EnableAnimation(bool enabled)
{
    if (enabled) {
        timer_->start(kFirstFrame);
    } else {
        timer_->stop();
    }
}

void AboutBox::done(int result)
{
    // OK, Enter, Esc and the close box all end here: the fire stops with the box.
    EnableAnimation(false);
    QDialog::done(result);
}

void AboutBox::Frame()
{
    if (!isVisible()) {
        return;
    }
    const int delay = field_.DoFlame();
    ShowField();
    timer_->start(delay);
}

void AboutBox::ShowField()
{
    // The field's row 0 is the bottom of the picture.
    for (int y = 0; y < kFlameHeight; ++y) {
        uchar* line = picture_.scanLine(kFlameHeight - 1 - y);
        for (int x = 0; x < kFlameWidth; ++x) {
            line[x] = field_.At(x, y);
        }
    }
    picAbout_->setPixmap(QPixmap::fromImage(picture_));
}

} // namespace fyrel::frame
