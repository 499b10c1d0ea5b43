#include "app/run/run_summary_window.h"

#include "platform/services/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace fyrel::run {

namespace {

using platform::Pixels;

// The window's measures, in twips.
constexpr int kClientWidth = 9870;
constexpr int kClientHeight = 1530;
constexpr int kLabelLeft = 120;
constexpr int kLabelTop = 120;
constexpr int kLabelWidth = 9600;
constexpr int kLabelHeight = 1335;
// Where it sits: from the main window's top-left corner.
constexpr int kOffsetLeft = 1130;
constexpr int kOffsetTop = 4790;
constexpr double kFontPoints = 8.25;

} // namespace

RunSummaryWindow::RunSummaryWindow(QWidget* mainWindow)
    : QFrame(mainWindow, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow), lblResult_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmResFire"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPointSizeF(kFontPoints);
    setFont(font);

    lblResult_->setObjectName(QStringLiteral("lblResult"));
    lblResult_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResult_->setWordWrap(true);
    lblResult_->setTextFormat(Qt::PlainText);
    FitText();
}

// The window keeps its width and its margins, and grows downwards as far as its text needs: the
// font at hand may be larger than the one it was measured for, and a run may have more event
// lines, but the last line ("Press Esc to close this window.") must always show.
void RunSummaryWindow::FitText()
{
    const int width = Pixels(kLabelWidth);
    const int height = std::max(Pixels(kLabelHeight), lblResult_->heightForWidth(width));
    lblResult_->setGeometry(Pixels(kLabelLeft), Pixels(kLabelTop), width, height);
    setFixedSize(Pixels(kClientWidth), Pixels(kClientHeight - kLabelHeight) + height);
}

void RunSummaryWindow::ShowSummary(const QString& text)
{
    text_ = text;
    // The label breaks lines at a line feed alone.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblResult_->setText(shown);
    FitText();
    Place();
    show();
    raise();
    activateWindow();
}

void RunSummaryWindow::Place()
{
    if (mainWindow_ == nullptr) {
        return;
    }
    const QPoint corner = mainWindow_->frameGeometry().topLeft();
    move(corner.x() + Pixels(kOffsetLeft), corner.y() + Pixels(kOffsetTop));
}

bool RunSummaryWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate: Place(); break;
    case QEvent::WindowDeactivate:
        // A click elsewhere.
        close();
        break;
    default: break;
    }
    return QFrame::event(event);
}

void RunSummaryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace fyrel::run
