#include "app/pages/parameters/strategy_page.h"

#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/page_host.h"
#include "app/pages/parameters/info_icon.h"
#include "app/pages/parameters/info_window.h"
#include "app/pages/parameters/strategy_drawing.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fyrel::pages {
namespace {

constexpr int kSnapshotSlot = 7;

// A label of the criteria frame; the control array lblStrategy numbers them top to bottom.
QLabel* Caption(QWidget* frame, int& index, const QString& text)
{
    auto* label = new QLabel(text, frame);
    label->setObjectName(QStringLiteral("lblStrategy(%1)").arg(index++));
    return label;
}

} // namespace

StrategyPage::StrategyPage(pagekit::PageHost& host, QWidget* parent) : Page(host, Info(), parent)
{
    auto* page = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    page->addLayout(top);
    top->addWidget(BuildChoice());
    top->addWidget(BuildDrawings(), 1);
    page->addWidget(BuildCriteria());
    page->addStretch();
    page->addLayout(BuildButtons());

    // At start-up the combination is chosen and its drawing shown.
    Option(1).setChecked(true);
    for (int i = 2; i <= 3; ++i) {
        Drawing(i).hide();
    }
    ConnectHandlers();
}

QWidget* StrategyPage::BuildChoice()
{
    auto* choice = new QGroupBox(QStringLiteral("Select Analysis Strategy"), this);
    choice->setObjectName(QStringLiteral("fraStrategy(2)"));
    auto* choices = new QVBoxLayout(choice);
    const QString captions[] = {QStringLiteral("&Combination (default)"), QStringLiteral("2 &Zones"),
                                QStringLiteral("1 Z&one")};
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(captions[i - 1], choice);
        option->setObjectName(QStringLiteral("optStrategy(%1)").arg(i));
        choices->addWidget(option);
        optStrategy_[static_cast<std::size_t>(i - 1)] = option;
    }
    choices->addStretch();
    return choice;
}

QWidget* StrategyPage::BuildDrawings()
{
    // The three drawings lie one on top of the other; the chosen strategy's shows.
    auto* drawings = new QWidget(this);
    auto* stack = new QGridLayout(drawings);
    stack->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 3; ++i) {
        auto* drawing = new StrategyDrawing(i, drawings);
        drawing->setObjectName(QStringLiteral("picStrategy(%1)").arg(i));
        stack->addWidget(drawing, 0, 0);
        picStrategy_[static_cast<std::size_t>(i - 1)] = drawing;
    }
    return drawings;
}

QWidget* StrategyPage::BuildCriteria()
{
    // The eight blanks after the caption leave room for nothing: the caption is the system's.
    auto* criteria = new QGroupBox(QStringLiteral("Transition (2 Zones to 1 Zone) Criteria        "), this);
    criteria->setObjectName(QStringLiteral("fraStrategy(1)"));
    auto* grid = new QGridLayout(criteria);
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(criteria);
        box->setObjectName(QStringLiteral("txtStrategy(%1)").arg(i));
        box->setMaximumWidth(90);
        txtStrategy_[static_cast<std::size_t>(i)] = box;
    }
    frmInfo_ = new InfoWindow(this);
    for (int i = 1; i <= 2; ++i) {
        auto* icon = new InfoIcon(i, *frmInfo_, criteria);
        icon->setObjectName(QStringLiteral("picInfo(%1)").arg(i));
        picInfo_[static_cast<std::size_t>(i - 1)] = icon;
    }
    int label = 0;
    const QString atLeast = QStringLiteral("\u2265");
    const QString atMost = QStringLiteral("\u2264");
    const QString degrees = QStringLiteral("\u00b0C");
    grid->addWidget(Caption(criteria, label, QStringLiteral("Upper Layer Temperature")), 0, 0);
    grid->addWidget(Caption(criteria, label, atLeast), 0, 1);
    grid->addWidget(txtStrategy_[0], 0, 2);
    grid->addWidget(Caption(criteria, label, degrees), 0, 3);
    grid->addWidget(picInfo_[1], 0, 4);
    grid->addWidget(Caption(criteria, label, QStringLiteral("Combustible in Upper Layer + U.L. Temperature")), 1, 0);
    grid->addWidget(Caption(criteria, label, atLeast), 1, 1);
    grid->addWidget(Caption(criteria, label, QStringLiteral("Combustible Ignition Temperature")), 1, 2, 1, 2);
    grid->addWidget(Caption(criteria, label, QStringLiteral("Combustible Ignition Temperature:")), 2, 0, 1, 2);
    grid->addWidget(txtStrategy_[1], 2, 2);
    grid->addWidget(Caption(criteria, label, degrees), 2, 3);
    grid->addWidget(picInfo_[0], 2, 4);
    grid->addWidget(Caption(criteria, label, QStringLiteral("Interface Height")), 3, 0);
    grid->addWidget(Caption(criteria, label, atMost), 3, 1);
    grid->addWidget(txtStrategy_[2], 3, 2);
    grid->addWidget(Caption(criteria, label, QStringLiteral("x Compartment Height")), 3, 3, 1, 2);
    grid->addWidget(Caption(criteria, label, QStringLiteral("Fire Area")), 4, 0);
    grid->addWidget(Caption(criteria, label, atLeast), 4, 1);
    grid->addWidget(txtStrategy_[3], 4, 2);
    grid->addWidget(Caption(criteria, label, QStringLiteral("x Floor Area")), 4, 3, 1, 2);
    grid->setColumnStretch(5, 1);
    return criteria;
}

QHBoxLayout* StrategyPage::BuildButtons()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdStrategy"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdEscStrategy"));
    ok->setWhatsThis(QStringLiteral("Keeps the analysis strategy and its criteria and returns to the flow chart."));
    cancel->setWhatsThis(QStringLiteral("Returns the strategy page to its values at the last OK and goes back to the "
                                        "flow chart."));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    SetButtons(ok, cancel);
    return buttons;
}

void StrategyPage::ConnectHandlers()
{
    for (int i = 1; i <= 3; ++i) {
        connect(&Option(i), &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected) {
                StrategyChosen(i);
            }
        });
    }
    for (QLineEdit* box : txtStrategy_) {
        connect(box, &QLineEdit::textChanged, this, [this] {
            MarkChangedAlways();
            Recheck();
        });
    }
}

StrategyPage::~StrategyPage() = default;

pagekit::PageInfo StrategyPage::Info()
{
    pagekit::PageInfo info;
    info.frameName = QStringLiteral("fraStrategy(0)");
    info.title = QStringLiteral("Strategy");
    info.snapshotSlot = kSnapshotSlot;
    return info;
}

void StrategyPage::Load(const document::ProjectData& project)
{
    const document::StrategyPage& strategy = project.strategy;
    if (strategy.optStrategy >= 1 && strategy.optStrategy <= 3) {
        Option(strategy.optStrategy).setChecked(true);
    }
    for (std::size_t i = 0; i < txtStrategy_.size(); ++i) {
        txtStrategy_[i]->setText(strategy.txtStrategy[i]);
    }
}

void StrategyPage::Commit(document::ProjectData& project)
{
    document::StrategyPage& strategy = project.strategy;
    for (int i = 1; i <= 3; ++i) {
        if (Option(i).isChecked()) {
            strategy.optStrategy = i;
        }
    }
    for (std::size_t i = 0; i < txtStrategy_.size(); ++i) {
        strategy.txtStrategy[i] = txtStrategy_[i]->text();
    }
}

void StrategyPage::CheckInputs(document::FieldCheck& check) const
{
    for (std::size_t i = 0; i < txtStrategy_.size(); ++i) {
        const document::range::NamedRange& criterion = document::range::kStrategyCriteria[i];
        check.Typed(QString::fromUtf8(criterion.caption), txtStrategy_[i]->text(), criterion.values);
    }
}

document::PageFlagPair& StrategyPage::ChangeFlags()
{
    return Host().Flags().Strategy;
}

void StrategyPage::StrategyChosen(int index)
{
    for (int i = 1; i <= 3; ++i) {
        Drawing(i).setVisible(i == index);
    }
    MarkChangedAlways();
}

} // namespace fyrel::pages
