#include "app/frame/status_panels.h"

#include "platform/services/twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace fyrel::frame {
namespace {

using platform::Pixels;

constexpr int kPanels = 7;
// Widths of the panels as the window lays them out first, twips.
constexpr std::array<int, kPanels> kMinWidths = {2400, 2200, 1200, 1000, 1000, 1000, 1000};
const std::array<QString, kPanels> kInitialTexts = {QString(),
                                                    QString(),
                                                    QStringLiteral("Compartment"),
                                                    QStringLiteral("Fire"),
                                                    QStringLiteral("Steel"),
                                                    QStringLiteral("Heating"),
                                                    QStringLiteral("Element")};

// Panels 1 to 7, whether shown or away.
bool IsPanel(int panel)
{
    return panel >= 1 && panel <= kPanels;
}

} // namespace

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("stbMain"));
    setSizeGripEnabled(false);
    for (int i = 0; i < kPanels; ++i) {
        texts_.at(static_cast<std::size_t>(i)) = kInitialTexts.at(static_cast<std::size_t>(i));
        auto* label = new QLabel(kInitialTexts.at(static_cast<std::size_t>(i)), this);
        label->setObjectName(QStringLiteral("stbMain(%1)").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(Pixels(kMinWidths.at(static_cast<std::size_t>(i))));
        labels_.at(static_cast<std::size_t>(i)) = label;
        // Panel 1 takes what room is left; the progress bar lies over panel 2.
        addPermanentWidget(label, i == 0 ? 1 : 0);
        if (i >= 2) {
            label->setEnabled(false);
        }
    }
    // The progress bar lies over panel 2, 50 twips inside its edges.
    auto* over = new QHBoxLayout(labels_[1]);
    over->setContentsMargins(3, 3, 3, 3);
    progress_ = new QProgressBar(labels_[1]);
    over->addWidget(progress_);
    progress_->setObjectName(QStringLiteral("pbMain"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
}

QLabel& StatusPanels::Label(int panel) const
{
    return *labels_.at(static_cast<std::size_t>(panel - 1));
}

int StatusPanels::Count() const
{
    return count_;
}

bool StatusPanels::Exists(int panel) const
{
    return panel >= 1 && panel <= count_;
}

QString StatusPanels::Text(int panel) const
{
    return IsPanel(panel) ? texts_.at(static_cast<std::size_t>(panel - 1)) : QString();
}

void StatusPanels::SetText(int panel, const QString& text)
{
    if (!IsPanel(panel)) {
        return;
    }
    texts_.at(static_cast<std::size_t>(panel - 1)) = text;
    if (!passing_.at(static_cast<std::size_t>(panel - 1))) {
        Label(panel).setText(text);
    }
}

void StatusPanels::ShowPassingText(int panel, const QString& text)
{
    if (Exists(panel)) {
        passing_.at(static_cast<std::size_t>(panel - 1)) = true;
        Label(panel).setText(text);
    }
}

void StatusPanels::ShowOwnText(int panel)
{
    if (Exists(panel)) {
        passing_.at(static_cast<std::size_t>(panel - 1)) = false;
        Label(panel).setText(Text(panel));
    }
}

QString StatusPanels::ShownText(int panel) const
{
    return Exists(panel) ? Label(panel).text() : QString();
}

std::optional<bool> StatusPanels::Enabled(int panel) const
{
    if (!Exists(panel)) {
        return std::nullopt;
    }
    return Label(panel).isEnabled();
}

void StatusPanels::SetEnabled(int panel, bool enabled)
{
    if (IsPanel(panel)) {
        Label(panel).setEnabled(enabled);
    }
}

void StatusPanels::SetMinWidth(int panel, int twips)
{
    if (Exists(panel)) {
        Label(panel).setMinimumWidth(Pixels(twips));
    }
}

void StatusPanels::RemoveLastPanel()
{
    if (count_ <= 1) {
        return;
    }
    Label(count_).hide();
    --count_;
}

void StatusPanels::RestorePanel()
{
    if (count_ >= kPanels) {
        return;
    }
    ++count_;
    QLabel& label = Label(count_);
    label.setText(Text(count_));
    label.show();
}

} // namespace fyrel::frame
