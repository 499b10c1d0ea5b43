#pragma once

#include "app/pagekit/page.h"

#include <array>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

// fraStrategy(0): how the zone model treats the compartment, the AnalysisStrategy (1 two zones
// with transition to one zone, 2 two zones throughout, 3 one zone throughout), and the four
// transition criteria. The page has no check: its OK is always enabled, and values that are not
// numbers reach the solver input writer, which names them.
//
// Its change handlers mark the page changed whatever IgnoreChange says, so a restore marks it too;
// the Cancel clears the flag afterwards.

namespace fyrel::pages {

class InfoIcon;
class InfoWindow;
class StrategyDrawing;

class StrategyPage : public pagekit::Page {
    Q_OBJECT

public:
    StrategyPage(pagekit::PageHost& host, QWidget* parent = nullptr);
    ~StrategyPage() override;

    // fraStrategy(0), "Strategy", snapshot slot 7, no status panel.
    static pagekit::PageInfo Info();

    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    // The four criteria are numbers the transition can compare with: two temperatures above
    // absolute zero and two shares of the compartment.
    void CheckInputs(document::FieldCheck& check) const override;
    document::PageFlagPair& ChangeFlags() override;

    // optStrategy(1) to (3), txtStrategy(0) to (3).
    QRadioButton& Option(int index) const { return *optStrategy_.at(static_cast<std::size_t>(index - 1)); }
    QLineEdit& Criterion(int index) const { return *txtStrategy_.at(static_cast<std::size_t>(index)); }
    // picStrategy(1) to (3): the drawing of each strategy.
    StrategyDrawing& Drawing(int index) const { return *picStrategy_.at(static_cast<std::size_t>(index - 1)); }
    // picInfo(1), picInfo(2), and the pop-up window they show.
    InfoIcon& Icon(int index) const { return *picInfo_.at(static_cast<std::size_t>(index - 1)); }
    InfoWindow& Popup() const { return *frmInfo_; }

private:
    // One builder for each frame: the choice fraStrategy(2), the drawings, the criteria
    // fraStrategy(1), and the buttons.
    QWidget* BuildChoice();
    QWidget* BuildDrawings();
    QWidget* BuildCriteria();
    QHBoxLayout* BuildButtons();
    void ConnectHandlers();
    // optStrategy.Click: only the chosen strategy's drawing shows.
    void StrategyChosen(int index);

    std::array<QRadioButton*, 3> optStrategy_{};
    std::array<QLineEdit*, 4> txtStrategy_{};
    std::array<StrategyDrawing*, 3> picStrategy_{};
    std::array<InfoIcon*, 2> picInfo_{};
    InfoWindow* frmInfo_ = nullptr;
};

} // namespace fyrel::pages
