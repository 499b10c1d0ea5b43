#include "app/steel/pages/steel_profile_page.h"

#include "app/document/locale_numbers.h"
#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pagekit/help_texts.h"
#include "app/pagekit/page_host.h"
#include "app/steel/pages/steel_page_widgets.h"
#include "app/steel/pages/steel_profile_sketch.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace fyrel::steel {

namespace {

QGroupBox* Frame(QWidget* parent, int index, const char* caption)
{
    auto* frame = Named<QGroupBox>(parent, ArrayName("fraSteel", index), QString::fromUtf8(caption));
    return frame;
}

template <std::size_t N>
std::array<QRadioButton*, N> Options(QWidget* parent, const char* name, const std::array<const char*, N>& captions)
{
    std::array<QRadioButton*, N> options{};
    for (std::size_t i = 0; i < N; ++i)
        options[i] = Named<QRadioButton>(parent, ArrayName(name, static_cast<int>(i)), QString::fromUtf8(captions[i]));
    return options;
}

void Refill(QComboBox& combo, const QStringList& items)
{
    const QSignalBlocker quiet(&combo);
    combo.clear();
    combo.addItems(items);
    combo.setCurrentIndex(-1);
}

} // namespace

SteelProfilePage::SteelProfilePage(pagekit::PageHost& host, SteelPageSources sources, QWidget* parent)
    : Page(host,
           pagekit::PageInfo{QStringLiteral("fraSteel(0)"), QStringLiteral("Steel Profile"), 4, 5,
                             QStringLiteral("Steel"), nullptr, QString()},
           parent),
      sources_(std::move(sources))
{
    Build();
    protection_->LayOut();
    ShowSource();
    ApplySectionEnabling();
    ApplyProtectionMode();
    ShowSketch();
}

SteelProfilePage::~SteelProfilePage() = default;

void SteelProfilePage::Build()
{
    // Controls are made in the order a snapshot writes them back: the lists before the options,
    // the protection option before the cells of its grid.
    BuildProfileSource();
    BuildCrossSection();
    BuildProtection();
    BuildExposure();
    BuildEncasement();

    auto* sketches = new QWidget(this);
    auto* sketchLayout = new QGridLayout(sketches);
    for (int n = 1; n <= 6; ++n) {
        const SketchKind kind{n >= 3, n % 2 == 0, n >= 5};
        auto* sketch = Named<SteelProfileSketch>(sketches, ArrayName("picSteel", n), kind);
        picSteel_[static_cast<std::size_t>(n - 1)] = sketch;
        sketchLayout->addWidget(sketch, 0, 0);
    }

    auto* cmdSteel = Named<QPushButton>(this, QStringLiteral("cmdSteel"), QStringLiteral("OK"));
    auto* cmdEscSteel = Named<QPushButton>(this, QStringLiteral("cmdEscSteel"), QStringLiteral("Cancel"));
    SetButtons(cmdSteel, cmdEscSteel);
    SetHelp();

    auto* options = new QHBoxLayout;
    options->addWidget(fraSteel_[3]);
    options->addWidget(fraSteel_[4]);
    options->addWidget(sketches);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSteel);
    buttons->addWidget(cmdEscSteel);
    auto* page = new QVBoxLayout(this);
    page->addWidget(fraSteel_[1]);
    page->addWidget(fraSteel_[5]);
    page->addWidget(fraSteel_[2]);
    page->addLayout(options);
    page->addStretch();
    page->addLayout(buttons);

    ConnectHandlers();
}

void SteelProfilePage::BuildProfileSource()
{
    fraSteel_[1] = Frame(this, 1, "Steel Profile");
    optSteel_ = Options<2>(fraSteel_[1], "optSteel", {"Fro&m Catalog", "Us&er Defined"});
    cboType_ = Named<QComboBox>(fraSteel_[1], QStringLiteral("cboType"));
    cboProfile_ = Named<QComboBox>(fraSteel_[1], QStringLiteral("cboProfile"));
    lblSection_[3] = Caption(fraSteel_[1], QStringLiteral("lblSection(3)"), QStringLiteral("Profile T&ype:"), cboType_);
    lblSection_[4] = Caption(fraSteel_[1], QStringLiteral("lblSection(4)"), QStringLiteral("&Profile:"), cboProfile_);
    cmdSection_ = Named<QPushButton>(fraSteel_[1], QStringLiteral("cmdSection"), QStringLiteral("&Define"));
    lblSection_[8] = Caption(fraSteel_[1], QStringLiteral("lblSection(8)"), QStringLiteral("(not defined)"));
    auto* source = new QGridLayout(fraSteel_[1]);
    source->addWidget(optSteel_[0], 0, 0);
    source->addWidget(optSteel_[1], 1, 0);
    source->addWidget(lblSection_[3], 0, 1);
    source->addWidget(cboType_, 0, 2);
    source->addWidget(lblSection_[4], 1, 1);
    source->addWidget(cboProfile_, 1, 2);
    source->addWidget(cmdSection_, 0, 3);
    source->addWidget(lblSection_[8], 1, 3);
    optSteel_[0]->setChecked(true);
    optSteel_[0]->hide();
    optSteel_[1]->hide();
}

void SteelProfilePage::BuildCrossSection()
{
    fraSteel_[5] = Frame(this, 5, "Cross Section");
    optSection_ = Options<2>(fraSteel_[5], "optSection", {"&Unprotected Cross Section", "Pr&otected Cross Section"});
    auto* section = new QHBoxLayout(fraSteel_[5]);
    section->addWidget(optSection_[0]);
    section->addWidget(optSection_[1]);
    optSection_[0]->setChecked(true);
}

void SteelProfilePage::BuildProtection()
{
    fraSteel_[2] = Frame(this, 2, "Protection Material");
    optProtection_ =
        Options<3>(fraSteel_[2], "optProtection", {"From C&atalog", "&Constant Values", "Tempe&rature Dependent"});
    cboMaterial_ = Named<QComboBox>(fraSteel_[2], QStringLiteral("cboMaterial"));
    txtMaterial_ = Named<QLineEdit>(fraSteel_[2], QStringLiteral("txtMaterial"));
    txtThickness_ = Named<QLineEdit>(fraSteel_[2], QStringLiteral("txtThickness"));
    lblSection_[5] =
        Caption(fraSteel_[2], QStringLiteral("lblSection(5)"), QStringLiteral("Material &Name:"), cboMaterial_);
    lblSection_[6] =
        Caption(fraSteel_[2], QStringLiteral("lblSection(6)"), QStringLiteral("Thickness:"), txtThickness_);
    lblSection_[7] = Caption(fraSteel_[2], QStringLiteral("lblSection(7)"), QStringLiteral("mm"));
    protection_ = std::make_unique<ProtectionGrid>(*fraSteel_[2], Host().IgnoreChange(), *this);
    auto* material = new QGridLayout(fraSteel_[2]);
    for (int i = 0; i < 3; ++i)
        material->addWidget(optProtection_[static_cast<std::size_t>(i)], 0, i);
    material->addWidget(lblSection_[5], 1, 0);
    material->addWidget(cboMaterial_, 1, 1, 1, 2);
    material->addWidget(txtMaterial_, 2, 1, 1, 2);
    material->addWidget(lblSection_[6], 3, 0);
    material->addWidget(txtThickness_, 3, 1);
    material->addWidget(lblSection_[7], 3, 2);
    material->addWidget(&protection_->Table(), 4, 0, 1, 3);
    optProtection_[0]->setChecked(true);
}

void SteelProfilePage::BuildExposure()
{
    fraSteel_[3] = Frame(this, 3, "Exposure");
    optExposure_ = Options<2>(fraSteel_[3], "optExposure", {"Exposed on Four Sides", "Exposed on Three Sides"});
    auto* exposure = new QVBoxLayout(fraSteel_[3]);
    exposure->addWidget(optExposure_[0]);
    exposure->addWidget(optExposure_[1]);
    optExposure_[0]->setChecked(true);
}

void SteelProfilePage::BuildEncasement()
{
    fraSteel_[4] = Frame(this, 4, "Encasement");
    optEncasement_ = Options<2>(fraSteel_[4], "optEncasement", {"Contour Encasement", "Hollow Encasement"});
    auto* encasement = new QVBoxLayout(fraSteel_[4]);
    encasement->addWidget(optEncasement_[0]);
    encasement->addWidget(optEncasement_[1]);
    optEncasement_[0]->setChecked(true);
}

void SteelProfilePage::SetHelp()
{
    pagekit::SetHelpTexts(
        *this,
        {
            {"cmdSteel",
             "Confirms the steel profile and returns to the flow chart. Greyed while a value of the protection "
             "is missing or not valid."},
            {"cmdEscSteel", "Returns to the flow chart with the steel profile as last confirmed."},
            {"cboType", "The family of rolled profiles of the catalogue."},
            {"cboProfile", "The profile of the member, from the catalogue."},
            {"optSection(0)", "The member is bare steel: it heats by its section factor Am/V and the shadow effect."},
            {"optSection(1)", "The member has a fire protection: it heats through the protection material below."},
            {"optProtection(0)",
             "The protection material and its properties from the catalogue of insulating materials."},
            {"optProtection(1)", "Properties of the protection material that stay the same at every temperature."},
            {"optProtection(2)", "Properties of the protection material against temperature, one temperature a row."},
            {"cboMaterial", "The insulating material of the catalogue."},
            {"txtMaterial", "Your name of the protection material."},
            {"txtThickness", "The thickness of the protection, in mm."},
            {"msgProtection",
             "The protection material's unit mass (kg/m\u00b3), specific heat (J/kgK) and thermal "
             "conductivity (W/mK), with the temperature (\u00b0C) of each row where they depend on it."},
            {"optExposure(0)", "The member is exposed to the fire on all four sides."},
            {"optExposure(1)", "The member is exposed on three sides; the fourth lies against a slab or a wall."},
            {"optEncasement(0)", "The protection follows the contour of the profile."},
            {"optEncasement(1)", "The protection boxes the profile in."},
        });
}

void SteelProfilePage::ConnectHandlers()
{
    // Each handler runs alike for an edit and for a value set by the program.
    connect(cboType_, &QComboBox::currentIndexChanged, this, [this] {
        if (IgnoreChange())
            return; // a restore brings the profile list back itself
        FillProfiles();
        if (cboProfile_->count() > 0)
            cboProfile_->setCurrentIndex(0);
        MarkChanged();
    });
    connect(cboProfile_, &QComboBox::currentIndexChanged, this, [this] { MarkChanged(); });
    connect(cboMaterial_, &QComboBox::currentIndexChanged, this, [this] {
        // A new material does not run the check: OK keeps its state until the next edit that does.
        FillMaterialRow();
        MarkChanged();
    });
    for (QRadioButton* option : optSteel_)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            ShowSource();
            ShowSketch();
            Recheck();
            MarkChanged();
        });
    for (QRadioButton* option : optSection_)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            MarkChanged();
            ApplySectionEnabling();
            ShowSketch();
            Recheck();
        });
    for (QRadioButton* option : optProtection_)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            ApplyProtectionMode();
            if (optProtection_[document::SteelPage::kProtectionFromCatalogue]->isChecked())
                FillMaterialRow();
            Recheck();
            MarkChanged();
        });
    for (const auto* group : {&optExposure_, &optEncasement_})
        for (QRadioButton* option : *group)
            connect(option, &QRadioButton::toggled, this, [this](bool on) {
                if (!on)
                    return;
                ShowSketch();
                MarkChanged();
            });
    connect(txtThickness_, &QLineEdit::textChanged, this, [this] {
        Recheck();
        MarkChanged();
    });
    // The material's name alone is no change of the page.
    connect(txtMaterial_, &QLineEdit::textChanged, this, [this] { Recheck(); });
    connect(&protection_->Editor(), &QLineEdit::textChanged, this, [this] {
        Recheck();
        MarkChanged();
    });
    pagekit::ConnectToPage(protection_->Cells(), *this);
}

void SteelProfilePage::FillProfiles()
{
    const QString type = cboType_->currentIndex() >= 0 ? cboType_->currentText() : QString();
    Refill(*cboProfile_, type.isEmpty() ? QStringList() : ProfileNameList(sources_.catalogue, type));
}

void SteelProfilePage::FillMaterialRow()
{
    const int index = cboMaterial_->currentIndex();
    const QString name = index >= 0 ? cboMaterial_->itemText(index) : QString();
    const document::SystemDataFile definitions(sources_.systemDataPath);
    // A value missing from the definition data file shows as 0, which the check refuses.
    protection_->FillCatalogueRow(definitions.ReadValue(document::sysdata::kUnitMass, name),
                                  definitions.ReadValue(document::sysdata::kSpecificHeat, name),
                                  definitions.ReadValue(document::sysdata::kConductivity, name));
}

void SteelProfilePage::ShowSource()
{
    const bool catalogue = !optSteel_[1]->isChecked();
    lblSection_[3]->setVisible(catalogue);
    cboType_->setVisible(catalogue);
    cboProfile_->setVisible(catalogue);
    lblSection_[4]->setVisible(catalogue);
    cmdSection_->setVisible(!catalogue);
    lblSection_[8]->setVisible(!catalogue);
    if (!catalogue) {
        // No user-defined section can be entered in this program.
        lblSection_[8]->setText(QStringLiteral("Not Defined"));
    }
}

void SteelProfilePage::ApplySectionEnabling()
{
    const bool on = IsProtected();
    for (QWidget* control :
         std::initializer_list<QWidget*>{fraSteel_[2], fraSteel_[4], cboMaterial_, txtMaterial_, txtThickness_,
                                         lblSection_[5], lblSection_[6], lblSection_[7]})
        control->setEnabled(on);
    for (QRadioButton* option : optProtection_)
        option->setEnabled(on);
    for (QRadioButton* option : optEncasement_)
        option->setEnabled(on);
    // A protected section's grid takes input whatever the protection option, until that option is
    // chosen anew.
    protection_->SetSectionEnabling(on);
}

void SteelProfilePage::ApplyProtectionMode()
{
    const int option = SelectedIndex(optProtection_);
    protection_->SetMode(option);
    const bool catalogue = option == document::SteelPage::kProtectionFromCatalogue;
    cboMaterial_->setVisible(catalogue);
    txtMaterial_->setVisible(!catalogue);
}

void SteelProfilePage::ShowSketch()
{
    const SketchKind kind{IsProtected(), optExposure_[1]->isChecked(), optEncasement_[1]->isChecked()};
    const int shown = SketchNumber(kind);
    for (int n = 1; n <= 6; ++n)
        picSteel_[static_cast<std::size_t>(n - 1)]->setVisible(n == shown);
}

bool SteelProfilePage::IsProtected() const
{
    return optSection_[1]->isChecked();
}

void SteelProfilePage::Load(const document::ProjectData& project)
{
    const document::SteelPage& steel = project.steel;
    protection_->Cells().LeaveCell();
    {
        const ScopedIgnoreChange filling(Host().IgnoreChange());
        Refill(*cboType_, ProfileTypeList(sources_.catalogue));
        cboType_->setCurrentIndex(steel.cboType);
        FillProfiles();
        cboProfile_->setCurrentIndex(steel.cboProfile);
        Refill(*cboMaterial_,
               sources_.systemData != nullptr ? sources_.systemData->InsulationMaterialNames : QStringList());
        cboMaterial_->setCurrentIndex(steel.cboMaterial);
        SelectOption(optSteel_, steel.optSteel);
        SelectOption(optSection_, steel.optSection);
        SelectOption(optExposure_, steel.optExposure);
        SelectOption(optEncasement_, steel.optEncasement);
        SelectOption(optProtection_, steel.optProtection);
        txtThickness_->setText(steel.txtThickness);
        txtMaterial_->setText(steel.txtMaterial);

        // What the options' handlers derive, also where an option kept its state.
        ShowSource();
        ApplySectionEnabling();
        ApplyProtectionMode();
        // A catalogue insulation's row comes from the definition data file (the project file
        // keeps only its name); typed properties come from the document.
        if (optProtection_[document::SteelPage::kProtectionFromCatalogue]->isChecked())
            FillMaterialRow();
        else
            protection_->Load(steel);
        ShowSketch();
    }
    Recheck();
}

void SteelProfilePage::Commit(document::ProjectData& project)
{
    protection_->Cells().LeaveCell();
    document::SteelPage& steel = project.steel;
    steel.optSection = SelectedIndex(optSection_);
    steel.optSteel = SelectedIndex(optSteel_);
    steel.cboType = cboType_->currentIndex();
    steel.cboProfile = cboProfile_->currentIndex();
    steel.optExposure = SelectedIndex(optExposure_);
    steel.optEncasement = SelectedIndex(optEncasement_);
    steel.optProtection = SelectedIndex(optProtection_);
    steel.txtThickness = txtThickness_->text();
    steel.txtMaterial = txtMaterial_->text();
    steel.cboMaterial = cboMaterial_->currentIndex();
    protection_->Commit(steel);
    // SetAdaptationFactor: the element page shows kappa1 in the user's number format.
    project.element.txtk1 = document::FormatGeneral(AdaptationFactor());
    // An untitled analysis is marked as changed by every OK of this page.
    if (project.ProjectName.isEmpty())
        ChangeFlags().Changed = true;
}

void SteelProfilePage::CheckInputs(document::FieldCheck& check) const
{
    // No user-defined section can be defined, so choosing one leaves the page invalid.
    if (!check.Holds(!optSteel_[1]->isChecked(), QStringLiteral("User Defined"),
                     QStringLiteral("no user-defined section can be entered")))
        return;
    if (!IsProtected())
        return;
    check.Typed(QStringLiteral("Thickness"), txtThickness_->text(), document::range::kProtectionThickness);
    protection_->CheckRows(optProtection_[document::SteelPage::kProtectionTemperatureDependent]->isChecked(), check);
}

document::PageFlagPair& SteelProfilePage::ChangeFlags()
{
    return Host().Flags().Steel;
}

Exposure SteelProfilePage::ChosenExposure() const
{
    return optExposure_[1]->isChecked() ? Exposure::ThreeSides : Exposure::FourSides;
}

float SteelProfilePage::AdaptationFactor() const
{
    return AdaptationFactorKappa1(IsProtected(), ChosenExposure());
}

void SteelProfilePage::RevealProfileSource()
{
    optSteel_[0]->show();
    optSteel_[1]->show();
}

} // namespace fyrel::steel
