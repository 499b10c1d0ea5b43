#include "app/steel/pages/heating_page.h"

#include "app/document/locale_numbers.h"
#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/help_texts.h"
#include "app/pagekit/page_host.h"
#include "app/steel/pages/steel_page_widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace fyrel::steel {

namespace {

using Heating = document::HeatingPage;

const std::array<const char*, 6> kHeatings{"Hot &Zone Temperature", "L&ocalised Fire Temperature",
                                           "&Maximum Between Both", "&ISO 834 Fire Curve",
                                           "&ASTM E119 Fire Curve", "&Hydrocarbon Fire Curve"};

// picHeating: the fire's axis, the member beside it and their horizontal distance r.
class HeatingSketch : public QWidget {
public:
    explicit HeatingSketch(QWidget* parent) : QWidget(parent) { setFixedSize(200, 150); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), palette().window());
        const int floor = height() - 20;
        const int axis = 50;
        // The ceiling with the member under it, at distance r from the fire's axis.
        painter.setPen(Qt::black);
        painter.drawLine(10, 20, width() - 10, 20);
        painter.setBrush(Qt::darkGray);
        painter.drawRect(QRect(150, 20, 16, 14));
        // The flame on the floor and its axis.
        painter.setBrush(QColor(255, 140, 0));
        painter.drawPolygon(QPolygon({QPoint(axis - 20, floor), QPoint(axis, floor - 50), QPoint(axis + 20, floor)}));
        painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
        painter.drawLine(axis, floor, axis, 20);
        painter.setPen(Qt::black);
        painter.drawLine(10, floor, width() - 10, floor);
        // r with its arrows.
        painter.drawLine(axis, 50, 158, 50);
        painter.drawText(QRect(axis, 30, 108, 18), Qt::AlignCenter, QStringLiteral("r"));
    }
};

} // namespace

HeatingPage::HeatingPage(pagekit::PageHost& host, SteelPageSources sources, QWidget* parent)
    : Page(host,
           pagekit::PageInfo{QStringLiteral("fraHeating(0)"), QStringLiteral("Heating"), 10, 6,
                             QStringLiteral("Heating"), nullptr, QString()},
           parent),
      sources_(std::move(sources))
{
    Build();
    {
        // The design state; the page loads the coefficients from the document.
        const QSignalBlocker quiet(optHeating_[Heating::kMaximumOfBoth]);
        optHeating_[Heating::kMaximumOfBoth]->setChecked(true);
    }
    ShowHeating();
}

void HeatingPage::Build()
{
    auto* fraOptions = Named<QGroupBox>(this, QStringLiteral("fraHeating(1)"), QStringLiteral("Profile Heated By"));
    auto* options = new QVBoxLayout(fraOptions);
    for (std::size_t i = 0; i < optHeating_.size(); ++i) {
        optHeating_[i] = Named<QRadioButton>(fraOptions, ArrayName("optHeating", static_cast<int>(i)),
                                             QString::fromUtf8(kHeatings[i]));
        options->addWidget(optHeating_[i]);
    }

    fraLocalised_ = Named<QGroupBox>(this, QStringLiteral("fraHeating(2)"), QStringLiteral("Localised Fire"));
    txtHeating_[Heating::kDistance] = Named<QLineEdit>(fraLocalised_, QStringLiteral("txtHeating(0)"));
    lblHeating_[0] = Caption(fraLocalised_, QStringLiteral("lblHeating(0)"),
                             QStringLiteral("Horizontal &Distance Between Fire Axis and Profile (r):"),
                             txtHeating_[Heating::kDistance]);
    lblHeating_[2] = Caption(fraLocalised_, QStringLiteral("lblHeating(2)"), QStringLiteral("m"));
    auto* localised = new QHBoxLayout(fraLocalised_);
    localised->addWidget(lblHeating_[0]);
    localised->addWidget(txtHeating_[Heating::kDistance]);
    localised->addWidget(lblHeating_[2]);

    // The coefficients are shown, never typed: their frame is always disabled, and it is no part
    // of the page's snapshot (the heating's own values come back with the heating option).
    fraConvCoeff_ =
        Named<QGroupBox>(this, QStringLiteral("fraConvCoeff"), QStringLiteral("Heat transfer coefficients"));
    txtHeating_[Heating::kConvection] =
        Named<QLineEdit>(fraConvCoeff_, QStringLiteral("txtHeating(1)"), QStringLiteral("35"));
    txtHeating_[Heating::kEmissivity] =
        Named<QLineEdit>(fraConvCoeff_, QStringLiteral("txtHeating(2)"), QStringLiteral("0.50"));
    lblHeating_[4] = Caption(fraConvCoeff_, QStringLiteral("lblHeating(4)"), QStringLiteral("&Convection coefficient:"),
                             txtHeating_[Heating::kConvection]);
    lblHeating_[3] = Caption(fraConvCoeff_, QStringLiteral("lblHeating(3)"), QStringLiteral("W/m<sup>2</sup>K"));
    lblHeating_[6] = Caption(fraConvCoeff_, QStringLiteral("lblHeating(6)"),
                             QStringLiteral("&Emissivity              :"), txtHeating_[Heating::kEmissivity]);
    lblHeating_[5] = Caption(fraConvCoeff_, QStringLiteral("lblHeating(5)"), QStringLiteral("(0 - 1)"));
    // The resultant emissivity: that of the member times that of the fire.
    lblHeating_[8] = Caption(fraConvCoeff_, QStringLiteral("lblHeating(8)"),
                             QStringLiteral("\u03B5<sub>m</sub> \u00D7 \u03B5<sub>f</sub>"));
    auto* coefficients = new QGridLayout(fraConvCoeff_);
    coefficients->addWidget(lblHeating_[4], 0, 0);
    coefficients->addWidget(txtHeating_[Heating::kConvection], 0, 1);
    coefficients->addWidget(lblHeating_[3], 0, 2);
    coefficients->addWidget(lblHeating_[6], 1, 0);
    coefficients->addWidget(txtHeating_[Heating::kEmissivity], 1, 1);
    coefficients->addWidget(lblHeating_[5], 1, 2);
    coefficients->addWidget(lblHeating_[8], 1, 3);
    fraConvCoeff_->setEnabled(false);

    auto* picHeating = Named<HeatingSketch>(this, QStringLiteral("picHeating"));

    auto* cmdHeating = Named<QPushButton>(this, QStringLiteral("cmdHeating"), QStringLiteral("OK"));
    auto* cmdEscHeating = Named<QPushButton>(this, QStringLiteral("cmdEscHeating"), QStringLiteral("Cancel"));
    SetButtons(cmdHeating, cmdEscHeating);
    pagekit::SetHelpTexts(
        *this,
        {
            {"cmdHeating", "Confirms the heating of the member and returns to the flow chart. Greyed while a value is "
                           "missing or not valid."},
            {"cmdEscHeating", "Returns to the flow chart with the heating as last confirmed."},
            {"optHeating(0)", "The member is heated by the hot zone's temperature of the zone run."},
            {"optHeating(1)",
             "The member is heated by a localised fire (EN 1991-1-2 Annex C) at the distance r from the "
             "fire's axis."},
            {"optHeating(2)",
             "The member is heated by the higher of the hot zone's and the localised fire's temperature."},
            {"optHeating(3)", "The member is heated by the standard fire curve ISO 834; no zone run is needed."},
            {"optHeating(4)", "The member is heated by the ASTM E119 fire curve; no zone run is needed."},
            {"optHeating(5)", "The member is heated by the hydrocarbon fire curve; no zone run is needed."},
            {"txtHeating(0)", "The horizontal distance between the fire's axis and the member, in m."},
        });

    auto* top = new QHBoxLayout;
    top->addWidget(fraOptions);
    top->addWidget(picHeating);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdHeating);
    buttons->addWidget(cmdEscHeating);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(fraLocalised_);
    page->addWidget(fraConvCoeff_);
    page->addStretch();
    page->addLayout(buttons);

    for (QRadioButton* option : optHeating_)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            // The check runs with the old coefficients first; their new texts run it again.
            Recheck();
            ShowHeating();
            TakeCoefficients();
            MarkChangedAlways();
        });
    // The texts mark the page changed also while the program fills them.
    for (QLineEdit* text : txtHeating_)
        connect(text, &QLineEdit::textChanged, this, [this] {
            Recheck();
            MarkChangedAlways();
        });
}

void HeatingPage::ShowHeating()
{
    const int heating = SelectedIndex(optHeating_);
    const bool localised = heating == Heating::kLocalisedFire || heating == Heating::kMaximumOfBoth;
    for (QWidget* control : std::initializer_list<QWidget*>{fraLocalised_, lblHeating_[0], lblHeating_[2],
                                                            txtHeating_[Heating::kDistance]})
        control->setEnabled(localised);
    if (caption_ && heating >= 0)
        caption_(heating);
}

void HeatingPage::TakeCoefficients()
{
    const int heating = SelectedIndex(optHeating_);
    if (heating < 0 || sources_.systemData == nullptr)
        return;
    const auto i = static_cast<std::size_t>(heating);
    txtHeating_[Heating::kConvection]->setText(document::FormatGeneral(sources_.systemData->ConvectionCoefficients[i]));
    txtHeating_[Heating::kEmissivity]->setText(document::FormatGeneral(sources_.systemData->Emissivities[i]));
}

void HeatingPage::Load(const document::ProjectData& project)
{
    {
        // The document's coefficients stand, not the data file's: the option goes in quietly.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (QRadioButton* option : optHeating_)
            quiet.push_back(std::make_unique<QSignalBlocker>(option));
        for (QLineEdit* text : txtHeating_)
            quiet.push_back(std::make_unique<QSignalBlocker>(text));
        SelectOption(optHeating_, project.heating.optHeating);
        for (std::size_t i = 0; i < txtHeating_.size(); ++i)
            txtHeating_[i]->setText(project.heating.txtHeating[i]);
    }
    ShowHeating();
    Recheck();
}

void HeatingPage::Commit(document::ProjectData& project)
{
    project.heating.optHeating = SelectedIndex(optHeating_);
    for (std::size_t i = 0; i < txtHeating_.size(); ++i)
        project.heating.txtHeating[i] = txtHeating_[i]->text();
    // An untitled analysis is marked as changed by every OK of this page.
    if (project.ProjectName.isEmpty())
        ChangeFlags().Changed = true;
}

void HeatingPage::CheckInputs(document::FieldCheck& check) const
{
    static constexpr std::array<const char*, 3> kFields{"Horizontal Distance Between Fire Axis and Profile (r)",
                                                        "Convection coefficient", "Emissivity"};
    for (std::size_t i = 0; i < txtHeating_.size(); ++i)
        check.Typed(QString::fromLatin1(kFields[i]), txtHeating_[i]->text(), document::range::kHeatingRanges[i]);
}

document::PageFlagPair& HeatingPage::ChangeFlags()
{
    return Host().Flags().Heating;
}

void HeatingPage::Prepare()
{
    const bool oneZone = Host().Document().strategy.OneZone();
    optHeating_[Heating::kHotZone]->setEnabled(true);
    if (oneZone)
        optHeating_[Heating::kHotZone]->setChecked(true);
    optHeating_[Heating::kLocalisedFire]->setEnabled(!oneZone);
    optHeating_[Heating::kMaximumOfBoth]->setEnabled(!oneZone);
}

void HeatingPage::RefreshSteps()
{
    // The zone temperature step does not depend on the heating.
    Host().RefreshStep(5);
    Host().RefreshStep(7);
}

} // namespace fyrel::steel
