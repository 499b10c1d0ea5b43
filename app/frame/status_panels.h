#pragma once

#include <QStatusBar>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QProgressBar;

// The main window's status bar stbMain with its seven panels: 1 the project file or a progress
// text, 2 under the progress bar pbMain, 3 to 7 the pages "Compartment", "Fire", "Steel",
// "Heating" and "Element". A panel of pages 3 to 7 is enabled (drawn normally) while its page is
// confirmed: that is the page's StepMark. A zone run takes panels 5 to 7 away and puts them back
// afterwards; a panel that is away does not exist for the step checks, but keeps the text and
// mark that a page confirmed during the run gives it.

namespace fyrel::frame {

class StatusPanels : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusPanels(QWidget* parent = nullptr);

    // The number of panels that exist, counted from panel 1 (7, or 4 during a run).
    int Count() const;
    bool Exists(int panel) const;

    // The panel's own text. Setting it also shows it, unless a passing text is shown there.
    QString Text(int panel) const;
    void SetText(int panel, const QString& text);
    // Shows a passing text in the panel (a run's progress) and keeps its own text, which
    // ShowOwnText brings back.
    void ShowPassingText(int panel, const QString& text);
    void ShowOwnText(int panel);
    QString ShownText(int panel) const;
    // The enabled state of an existing panel; nothing for a panel that does not exist.
    std::optional<bool> Enabled(int panel) const;
    void SetEnabled(int panel, bool enabled);
    void SetMinWidth(int panel, int twips);

    // Takes the last panel away, or puts panel Count() + 1 back with the text and mark it kept while
    // it was away.
    void RemoveLastPanel();
    void RestorePanel();

    QProgressBar& Progress() const { return *progress_; }

private:
    QLabel& Label(int panel) const;

    std::array<QLabel*, 7> labels_{};
    std::array<QString, 7> texts_;
    std::array<bool, 7> passing_{};
    QProgressBar* progress_ = nullptr;
    int count_ = 7;
};

} // namespace fyrel::frame
