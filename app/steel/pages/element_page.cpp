#include "app/steel/pages/element_page.h"

#include "app/document/locale_numbers.h"
#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/help_texts.h"
#include "app/pagekit/page_host.h"
#include "app/steel/calc/design_moment.h"
#include "app/steel/calc/element_lists.h"
#include "app/steel/calc/member_resistance.h"
#include "app/steel/calc/moment_factor.h"
#include "app/steel/calc/section_class.h"
#include "app/steel/calc/steel_step_input.h"
#include "app/steel/calc/yield_strength.h"
#include "app/steel/pages/element_sketch.h"
#include "app/steel/pages/moment_diagram_page.h"
#include "app/steel/pages/steel_page_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace fyrel::steel {

namespace {

enum AnalysisType { kTension = 0, kCompression = 1, kBending = 2, kCombined = 3 };

// Sketches by number: the static systems follow at their index + 3.
constexpr int kTensionSketch = 0;
constexpr int kCompressionSketch = 1;
constexpr int kFirstSystemSketch = 3;
constexpr int kUserMomentSketch = 11;
constexpr int kCombinedSketch = 12;

const QString kDefined = QStringLiteral("(defined)");
const QString kNotDefined = QStringLiteral("(not defined)");

QStringList AnalysisList()
{
    QStringList analyses;
    for (const Analysis analysis :
         {Analysis::Tension, Analysis::Compression, Analysis::Bending, Analysis::BendingAndCompression})
        analyses.append(QString::fromLatin1(AnalysisName(analysis)));
    return analyses;
}

QStringList GradeList()
{
    QStringList grades;
    for (const std::string_view grade : SteelGrades())
        grades.append(QString::fromLatin1(grade.data(), static_cast<qsizetype>(grade.size())));
    return grades;
}

// A number typed in the user's format, or 0 when the text is none.
float ValueOrZero(const QLineEdit& text)
{
    return document::IsValidNumber(text.text()) ? document::ParseNumber(text.text()) : 0.0F;
}

// The design load with its subscript: P for a concentrated load, p for a distributed one.
QString LoadCaption(bool concentrated)
{
    return concentrated ? QStringLiteral("P<sub>fi, d</sub> :") : QStringLiteral("p<sub>fi, d</sub> :");
}

void AddRow(QGridLayout* grid, int r, std::initializer_list<QWidget*> cells)
{
    int c = 0;
    for (QWidget* cell : cells)
        grid->addWidget(cell, r, c++);
}

QLabel* InfoIcon(QWidget* parent, const QString& name, const QString& tip)
{
    auto* icon = Named<QLabel>(parent, name);
    icon->setPixmap(icon->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    icon->setToolTip(tip);
    return icon;
}

} // namespace

ElementPage::ElementPage(pagekit::PageHost& host, SteelPageSources sources, QWidget* parent)
    : Page(host,
           pagekit::PageInfo{QStringLiteral("fraElement(0)"), QStringLiteral("Element"), 5, 7,
                             QStringLiteral("Element"), nullptr, QString()},
           parent),
      sources_(std::move(sources))
{
    Build();
    // kappa1 belongs to the steel profile page, which sets it on its OK: a Cancel here leaves it.
    Snapshot().KeepOnRestore(QStringLiteral("txtk1"));
    ShowAnalysis();
}

QLabel* ElementPage::Label(QWidget* parent, int index, const QString& text, QWidget* buddy)
{
    lblElement_[static_cast<std::size_t>(index)] = Caption(parent, ArrayName("lblElement", index), text, buddy);
    return lblElement_[static_cast<std::size_t>(index)];
}

void ElementPage::Build()
{
    // Made in the order a snapshot writes them back: the lists whose handlers compute the moment
    // come before the typed moment and kappa2.
    QGridLayout* head = BuildHead();
    QWidget* fra1 = BuildAxialForce();
    QWidget* fra2 = BuildBucklingLengths();
    QWidget* fra3 = BuildCombinedActions();
    QWidget* fra6 = BuildLoading();
    QWidget* fra8 = BuildDiagrams();
    fraElement_[0] = this;

    auto* sketches = new QWidget(this);
    auto* sketchLayout = new QGridLayout(sketches);
    for (int n = 0; n < static_cast<int>(picElement_.size()); ++n) {
        auto* sketch = Named<ElementSketch>(sketches, ArrayName("picElement", n), n);
        picElement_[static_cast<std::size_t>(n)] = sketch;
        sketchLayout->addWidget(sketch, 0, 0);
    }

    auto* cmdElement = Named<QPushButton>(this, QStringLiteral("cmdElement"), QStringLiteral("OK"));
    auto* cmdEscElement = Named<QPushButton>(this, QStringLiteral("cmdEscElement"), QStringLiteral("Cancel"));
    SetButtons(cmdElement, cmdEscElement);
    SetHelp();

    auto* inputs = new QVBoxLayout;
    inputs->addLayout(head);
    for (QWidget* frame : {fra1, fra2, fra3, fra6, fra8})
        inputs->addWidget(frame);
    inputs->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(inputs);
    body->addWidget(sketches, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdElement);
    buttons->addWidget(cmdEscElement);
    auto* page = new QVBoxLayout(this);
    page->addLayout(body);
    page->addLayout(buttons);
    SetLocked(*txtMfid_, true);
    SetLocked(*txtk2_, true);

    ConnectHandlers();
}

QGridLayout* ElementPage::BuildHead()
{
    cboAnalysis_ = Named<QComboBox>(this, QStringLiteral("cboAnalysis"));
    cboAnalysis_->addItems(AnalysisList());
    cboSteel_ = Named<QComboBox>(this, QStringLiteral("cboSteel"));
    cboSteel_->addItems(GradeList());
    auto* head = new QGridLayout;
    // The lists and the texts take the whole row; the yield strength stands beside its unit.
    const auto wide = [head](int r, QWidget* caption, QWidget* value) {
        head->addWidget(caption, r, 0);
        head->addWidget(value, r, 1, 1, 4);
    };
    wide(0, Label(this, 122, QStringLiteral("&Analysis:"), cboAnalysis_), cboAnalysis_);
    wide(1, Label(this, 121, QStringLiteral("Nominal Steel &Grade:"), cboSteel_), cboSteel_);
    wide(2, Label(this, 38, QStringLiteral("Section:")), Label(this, 1, QString()));
    imgInfo_[1] = InfoIcon(this, QStringLiteral("imgInfo(1)"), QString());
    AddRow(head, 3,
           {Label(this, 36, QStringLiteral("f<sub>y,20</sub> :")), Label(this, 4, QString()),
            Label(this, 41, QStringLiteral("N/mm\u00B2")), imgInfo_[1]});
    wide(4, Label(this, 35, QStringLiteral("Class:")), Label(this, 3, QString()));
    head->setColumnStretch(4, 1);

    return head;
}

QWidget* ElementPage::BuildAxialForce()
{
    auto* fra1 = Named<QGroupBox>(this, QStringLiteral("fraElement(1)"),
                                  QStringLiteral("Design effect of actions in fire situation"));
    txtNfid_ = Named<QLineEdit>(fra1, QStringLiteral("txtNfid"));
    auto* grid1 = new QGridLayout(fra1);
    AddRow(grid1, 0,
           {Label(fra1, 43, QStringLiteral("&N<sub>fi, d</sub> :"), txtNfid_), txtNfid_,
            Label(fra1, 6, QStringLiteral("kN"))});

    fraElement_[1] = fra1;
    return fra1;
}

QWidget* ElementPage::BuildBucklingLengths()
{
    auto* fra2 = Named<QGroupBox>(this, QStringLiteral("fraElement(2)"), QStringLiteral("Fire Design Buckling Length"));
    txtBLength_[0] = Named<QLineEdit>(fra2, QStringLiteral("txtBLength(1)"));
    txtBLength_[1] = Named<QLineEdit>(fra2, QStringLiteral("txtBLength(2)"));
    auto* grid2 = new QGridLayout(fra2);
    AddRow(grid2, 0,
           {Label(fra2, 7, QStringLiteral("Buckling Length About Ma&jor Axis  (y - y) :"), txtBLength_[0]),
            txtBLength_[0], Label(fra2, 9, QStringLiteral("cm"))});
    AddRow(grid2, 1,
           {Label(fra2, 8, QStringLiteral("Buckling Length About M&inor Axis  (z - z) :"), txtBLength_[1]),
            txtBLength_[1], Label(fra2, 10, QStringLiteral("cm"))});

    fraElement_[2] = fra2;
    return fra2;
}

QWidget* ElementPage::BuildCombinedActions()
{
    auto* fra3 = Named<QGroupBox>(this, QStringLiteral("fraElement(3)"),
                                  QStringLiteral("Design effect of actions in fire situation"));
    for (int i = 0; i < 3; ++i)
        txtNMfi_[static_cast<std::size_t>(i)] = Named<QLineEdit>(fra3, ArrayName("txtNMfi", i));
    auto* grid3 = new QGridLayout(fra3);
    AddRow(grid3, 0,
           {Label(fra3, 20, QStringLiteral("&N<sub>fi, d</sub> :"), txtNMfi_[0]), txtNMfi_[0],
            Label(fra3, 22, QStringLiteral("kN"))});
    // Both moments are in kNm: the y row carries the unit the z row shows.
    AddRow(grid3, 1,
           {Label(fra3, 23, QStringLiteral("M<sub>&y, fi, d</sub> :"), txtNMfi_[1]), txtNMfi_[1],
            Label(fra3, 32, QStringLiteral("kNm"))});
    AddRow(grid3, 2,
           {Label(fra3, 28, QStringLiteral("M<sub>&z, fi, d</sub> :"), txtNMfi_[2]), txtNMfi_[2],
            Label(fra3, 26, QStringLiteral("kNm"))});

    fraElement_[3] = fra3;
    return fra3;
}

QWidget* ElementPage::BuildLoading()
{
    // fraElement(6) has no border: it only keeps the loading and the adaptation factors together.
    auto* fra6 = Named<QWidget>(this, QStringLiteral("fraElement(6)"));
    auto* fra7 = Named<QGroupBox>(fra6, QStringLiteral("fraElement(7)"), QString());
    cboElement_ = Named<QComboBox>(fra7, QStringLiteral("cboElement"));
    cboElement_->addItems(StaticSystems());
    cboElement_->setCurrentIndex(-1);
    txtPfid_ = Named<QLineEdit>(fra7, QStringLiteral("txtPfid"));
    txtSpan_ = Named<QLineEdit>(fra7, QStringLiteral("txtSpan"));
    chkElement_ =
        Named<QCheckBox>(fra7, QStringLiteral("chkElement"), QStringLiteral("&User Defined Value of Design Moment"));
    txtMfid_ = Named<QLineEdit>(fra7, QStringLiteral("txtMfid"));
    imgInfo_[2] = InfoIcon(fra7, QStringLiteral("imgInfo(2)"), QStringLiteral("Plastic Redistribution"));
    imgInfo_[2]->hide();
    auto* grid7 = new QGridLayout(fra7);
    grid7->addWidget(Label(fra7, 0, QStringLiteral("Select L&oading:"), cboElement_), 0, 0);
    grid7->addWidget(cboElement_, 0, 1, 1, 3);
    AddRow(grid7, 1, {Label(fra7, 17, LoadCaption(true), txtPfid_), txtPfid_, Label(fra7, 16, QStringLiteral("kN"))});
    AddRow(grid7, 2,
           {Label(fra7, 18, QStringLiteral("&Span:"), txtSpan_), txtSpan_, Label(fra7, 19, QStringLiteral("m"))});
    grid7->addWidget(chkElement_, 3, 0, 1, 3);
    AddRow(grid7, 4,
           {Label(fra7, 13, QStringLiteral("&M<sub>fi, d</sub> :"), txtMfid_), txtMfid_,
            Label(fra7, 15, QStringLiteral("kNm")), imgInfo_[2]});

    auto* fra4 = Named<QGroupBox>(fra6, QStringLiteral("fraElement(4)"), QStringLiteral("Adaptation Factors"));
    txtk1_ = Named<QLineEdit>(fra4, QStringLiteral("txtk1"));
    txtk2_ = Named<QLineEdit>(fra4, QStringLiteral("txtk2"));
    imgInfo_[0] = InfoIcon(
        fra4, QStringLiteral("imgInfo(0)"),
        QStringLiteral("The values of this coefficient depend on the exposure and protection set in the window "
                       "Steel Profile"));
    auto* grid4 = new QGridLayout(fra4);
    AddRow(grid4, 0,
           {Label(fra4, 81, QStringLiteral("\u03BA<sub>1</sub> :"), txtk1_),
            Label(fra4, 71, QStringLiteral("Non-uniform Temperature Across the &Cross-Section"), txtk1_), txtk1_,
            imgInfo_[0]});
    AddRow(grid4, 1,
           {Label(fra4, 11, QStringLiteral("\u03BA<sub>2</sub> :"), txtk2_),
            Label(fra4, 101, QStringLiteral("Non-uniform Temperature Along the &Beam"), txtk2_), txtk2_});
    SetLocked(*txtk1_, true);
    auto* layout6 = new QVBoxLayout(fra6);
    layout6->setContentsMargins(0, 0, 0, 0);
    layout6->addWidget(fra7);
    layout6->addWidget(fra4);

    fraElement_[4] = fra4;
    fraElement_[6] = fra6;
    fraElement_[7] = fra7;
    return fra6;
}

QWidget* ElementPage::BuildDiagrams()
{
    auto* fra8 = Named<QGroupBox>(this, QStringLiteral("fraElement(8)"),
                                  QStringLiteral("Select Shape of the Bending Moment Diagram"));
    auto* grid8 = new QGridLayout(fra8);
    for (int axis = 0; axis < 2; ++axis) {
        // Each axis's button has an access key of its own.
        auto* define = Named<QPushButton>(fra8, ArrayName("cmdBending", axis),
                                          axis == 0 ? QStringLiteral("&Define") : QStringLiteral("D&efine"));
        AddRow(grid8, axis,
               {Label(fra8, axis == 0 ? 25 : 29,
                      axis == 0 ? QStringLiteral("Shape of the Bending Moment Axis y:")
                                : QStringLiteral("Shape of the Bending Moment Axis z:")),
                Label(fra8, 30 + axis, kNotDefined), define});
        connect(define, &QPushButton::clicked, this, [this, axis] {
            if (diagramPage_ != nullptr)
                diagramPage_->OpenForAxis(axis + 1);
        });
    }

    fraElement_[8] = fra8;
    return fra8;
}

void ElementPage::SetHelp()
{
    pagekit::SetHelpTexts(
        *this,
        {
            {"cmdElement",
             "Confirms the element and returns to the flow chart. Greyed while an action the analysis needs "
             "is missing or not a number, or a bending moment diagram is not defined."},
            {"cmdEscElement", "Returns to the flow chart with the element as last confirmed."},
            {"cboAnalysis", "What the member carries in the fire: tension, compression, bending, or bending with axial "
                            "compression."},
            {"cboSteel",
             "The nominal steel grade: with the profile's thickness it gives the yield strength at 20 \u00b0C."},
            {"txtNfid", "The design axial force in the fire situation, in kN."},
            {"txtBLength(1)", "The buckling length in the fire situation about the major axis y-y, in cm."},
            {"txtBLength(2)", "The buckling length in the fire situation about the minor axis z-z, in cm."},
            {"txtNMfi(0)", "The design axial force in the fire situation, in kN."},
            {"txtNMfi(1)", "The design bending moment about the major axis y-y in the fire situation, in kNm."},
            {"txtNMfi(2)", "The design bending moment about the minor axis z-z in the fire situation, in kNm."},
            {"cboElement", "The static system and its load, from which the design moment is computed."},
            {"txtPfid",
             "The design load in the fire situation: kN for a concentrated load, kN/m for a distributed one."},
            {"txtSpan", "The span of the member, in m."},
            {"chkElement", "Type the design moment and kappa2 yourself instead of computing them from the loading."},
            {"txtMfid", "The design bending moment in the fire situation, in kNm."},
            {"txtk1",
             "The adaptation factor for a non-uniform temperature across the cross-section: set by the exposure "
             "and protection of the steel profile page."},
            {"txtk2", "The adaptation factor for a non-uniform temperature along the beam."},
            {"cmdBending(0)", "Opens the shape of the bending moment diagram about the axis y."},
            {"cmdBending(1)", "Opens the shape of the bending moment diagram about the axis z."},
        });
}

void ElementPage::ConnectHandlers()
{
    // Each handler also runs for a value set by the program, and marks the page changed then.
    connect(cboAnalysis_, &QComboBox::currentIndexChanged, this, [this] {
        if (ShowAnalysis() == kBending) {
            if (cboElement_->currentIndex() < 0)
                cboElement_->setCurrentIndex(0);
            ShowUserMoment();
            if (MomentLocked())
                ComputeMoment();
        }
        ShowSectionClass();
        Flag();
    });
    connect(cboSteel_, &QComboBox::currentIndexChanged, this, [this] {
        ShowSectionClass();
        // A computed moment follows the grade's class; a typed one stays until the user changes it.
        if (MomentLocked())
            ComputeMoment();
        Flag();
    });
    connect(cboElement_, &QComboBox::currentIndexChanged, this, [this](int index) {
        ShowSketch(index + kFirstSystemSketch);
        ShowLoadKind();
        if (MomentLocked())
            ComputeMoment();
        Flag();
    });
    connect(chkElement_, &QCheckBox::toggled, this, [this] {
        ShowUserMoment();
        if (MomentLocked())
            ComputeMoment();
        Flag();
    });
    for (QLineEdit* input : {txtPfid_, txtSpan_})
        connect(input, &QLineEdit::textChanged, this, [this] {
            if (MomentLocked())
                ComputeMoment();
            Flag();
        });
    for (QLineEdit* action : txtNMfi_)
        connect(action, &QLineEdit::textChanged, this, [this] {
            // The class under combined loading depends on the axial force.
            ShowSectionClass();
            Flag();
        });
    for (QLineEdit* input : {txtNfid_, txtBLength_[0], txtBLength_[1], txtMfid_, txtk2_})
        connect(input, &QLineEdit::textChanged, this, [this] { Flag(); });
    connect(txtk1_, &QLineEdit::textChanged, this, [this] { Recheck(); });
}

void ElementPage::Flag()
{
    MarkChangedAlways();
    Recheck();
}

int ElementPage::ShowAnalysis()
{
    const int analysis = cboAnalysis_->currentIndex();
    if (analysis < kTension || analysis > kCombined)
        return analysis;
    // Frames 1 (axial force), 2 (buckling lengths), 3 (combined actions), 6 (loading and
    // adaptation factors) and 8 (moment diagrams).
    fraElement_[1]->setVisible(analysis == kTension || analysis == kCompression);
    fraElement_[2]->setVisible(analysis == kCompression || analysis == kCombined);
    fraElement_[3]->setVisible(analysis == kCombined);
    fraElement_[6]->setVisible(analysis == kBending);
    fraElement_[8]->setVisible(analysis == kCombined);
    if (analysis == kTension)
        ShowSketch(kTensionSketch);
    else if (analysis == kCompression)
        ShowSketch(kCompressionSketch);
    else if (analysis == kCombined)
        ShowSketch(kCombinedSketch);
    return analysis;
}

void ElementPage::ShowUserMoment()
{
    const bool user = chkElement_->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{lblElement_[0], lblElement_[17], lblElement_[16], lblElement_[18],
                                         lblElement_[19], cboElement_, txtPfid_, txtSpan_})
        control->setEnabled(!user);
    SetLocked(*txtMfid_, !user);
    SetLocked(*txtk2_, !user);
    ShowSketch(user ? kUserMomentSketch : cboElement_->currentIndex() + kFirstSystemSketch);
}

void ElementPage::ShowLoadKind()
{
    // Even systems carry a concentrated load P, odd ones a distributed load p.
    const bool concentrated = cboElement_->currentIndex() % 2 == 0;
    lblElement_[17]->setText(LoadCaption(concentrated));
    lblElement_[16]->setText(concentrated ? QStringLiteral("kN") : QStringLiteral("kN/m"));
}

void ElementPage::ShowSketch(int number)
{
    for (int n = 0; n < static_cast<int>(picElement_.size()); ++n)
        picElement_[static_cast<std::size_t>(n)]->setVisible(n == number);
}

bool ElementPage::MomentLocked() const
{
    // The check box, not the lock: a project may load the check box quietly while another analysis
    // is shown, before the lock follows it.
    return !chkElement_->isChecked();
}

ElementPage::Strength ElementPage::ChosenStrength()
{
    Strength strength;
    const ChosenSection chosen = ReadChosenSection(Host().Document(), sources_.catalogue);
    if (chosen.message.empty())
        strength.section = chosen.section;
    const YieldStrengthResult fy =
        YieldStrength(ToCatalogueName(cboSteel_->currentText()), GoverningThickness(chosen.section));
    strength.fy = fy.fy;
    if (fy.knownGrade) {
        // The note says why the strength is below the grade's nominal one.
        const QString note = QString::fromStdString(fy.note);
        imgInfo_[1]->setToolTip(note);
        imgInfo_[1]->setVisible(!note.isEmpty());
    }
    return strength;
}

void ElementPage::ShowSectionClass()
{
    const int analysis = cboAnalysis_->currentIndex();
    const Strength strength = ChosenStrength();
    lblElement_[4]->setText(document::FormatGeneral(strength.fy));
    QLabel& shown = *lblElement_[3];
    if (analysis == kTension) {
        shown.setText(QStringLiteral("(irrelevant)"));
        return;
    }
    if (analysis < kCompression || analysis > kCombined)
        return;
    if (!strength.section) {
        // A profile the catalogue does not hold has no class.
        shown.setText(QStringLiteral("(Not Defined)"));
        return;
    }
    int sectionClass = 0;
    if (analysis == kCompression)
        sectionClass = SectionClassCompression(*strength.section, strength.fy);
    else if (analysis == kBending)
        sectionClass = SectionClassBending(*strength.section, strength.fy);
    else
        sectionClass = SectionClassCombined(ValueOrZero(*txtNMfi_[0]), *strength.section, strength.fy);
    shown.setText(QStringLiteral("Class ") + QString::number(sectionClass));
}

void ElementPage::ComputeMoment()
{
    const Strength strength = ChosenStrength();
    // Without a section there is no class 1, so no plastic redistribution either.
    const int sectionClass = strength.section ? SectionClassBending(*strength.section, strength.fy) : 0;
    const DesignMoment moment = steel::ComputeDesignMoment(cboElement_->currentIndex() + 1, ValueOrZero(*txtPfid_),
                                                           ValueOrZero(*txtSpan_), sectionClass);
    txtMfid_->setText(document::FormatGeneral(moment.moment));
    if (!moment.systemChosen)
        return;
    txtk2_->setText(document::FormatGeneral(moment.kappa2));
    imgInfo_[2]->setVisible(moment.plasticRedistribution);
}

void ElementPage::DiagramConfirmed(int axis)
{
    if (axis == 1 || axis == 2)
        lblElement_[static_cast<std::size_t>(29 + axis)]->setText(kDefined);
}

float ElementPage::AxisMoment(int axis) const
{
    return axis == 1 || axis == 2 ? ValueOrZero(*txtNMfi_[static_cast<std::size_t>(axis)]) : 0.0F;
}

void ElementPage::Load(const document::ProjectData& project)
{
    const document::ElementPage& e = project.element;
    {
        // The values go in quietly; what their handlers derive follows below, once. Only the
        // controls are held: the text layout of a rich-text caption is remade with its text.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (QWidget* control : findChildren<QWidget*>())
            quiet.push_back(std::make_unique<QSignalBlocker>(control));
        cboAnalysis_->setCurrentIndex(e.cboAnalysis);
        cboSteel_->setCurrentIndex(e.cboSteel);
        cboElement_->setCurrentIndex(e.cboElement);
        if (e.cboAnalysis == kBending && cboElement_->currentIndex() < 0)
            cboElement_->setCurrentIndex(0);
        chkElement_->setChecked(e.chkElement == 1);
        txtNfid_->setText(e.txtNfid);
        for (std::size_t i = 0; i < txtBLength_.size(); ++i)
            txtBLength_[i]->setText(e.txtBLength[i]);
        for (std::size_t i = 0; i < txtNMfi_.size(); ++i)
            txtNMfi_[i]->setText(e.txtNMfi[i]);
        txtPfid_->setText(e.txtPfid);
        txtSpan_->setText(e.txtSpan);
        txtk1_->setText(e.txtk1);
        lblElement_[30]->setText(e.lblElement30Defined ? kDefined : kNotDefined);
        lblElement_[31]->setText(e.lblElement31Defined ? kDefined : kNotDefined);

        ShowLoadKind();
        if (ShowAnalysis() == kBending)
            ShowUserMoment();
        ShowSectionClass();
        if (e.chkElement == 1) {
            // A moment typed by the user stands as typed, with its kappa2.
            txtMfid_->setText(e.txtMfid);
            txtk2_->setText(e.txtk2);
        } else {
            ComputeMoment();
        }
    }
    Recheck();
}

void ElementPage::Commit(document::ProjectData& project)
{
    document::ElementPage& e = project.element;
    e.cboAnalysis = cboAnalysis_->currentIndex();
    e.cboSteel = cboSteel_->currentIndex();
    e.txtNfid = txtNfid_->text();
    for (std::size_t i = 0; i < txtBLength_.size(); ++i)
        e.txtBLength[i] = txtBLength_[i]->text();
    e.chkElement = chkElement_->isChecked() ? 1 : 0;
    e.txtMfid = txtMfid_->text();
    e.txtk1 = txtk1_->text();
    e.txtk2 = txtk2_->text();
    e.cboElement = cboElement_->currentIndex();
    e.txtPfid = txtPfid_->text();
    e.txtSpan = txtSpan_->text();
    for (std::size_t i = 0; i < txtNMfi_.size(); ++i)
        e.txtNMfi[i] = txtNMfi_[i]->text();
    e.lblElement30Defined = lblElement_[30]->text() == kDefined;
    e.lblElement31Defined = lblElement_[31]->text() == kDefined;
    // A diagram confirmed since the last save is a change of the element.
    if (Host().Flags().Moment(1).Dirty || Host().Flags().Moment(2).Dirty)
        ChangeFlags().Changed = true;
}

void ElementPage::CheckInputs(document::FieldCheck& check) const
{
    namespace range = document::range;
    const auto typed = [&check](const char* field, const QLineEdit* text, const document::ValueRange& values) {
        check.Typed(QString::fromUtf8(field), text->text(), values);
    };
    const auto bucklingLengths = [&typed, this] {
        typed("Buckling Length About Major Axis (y - y)", txtBLength_[0], range::kBucklingLength);
        typed("Buckling Length About Minor Axis (z - z)", txtBLength_[1], range::kBucklingLength);
    };
    // The action the resistance is divided by, and the factors that divide it, must lie in the
    // bounds the fire-resistance step takes.
    switch (cboAnalysis_->currentIndex()) {
    case kTension: typed("Nfi,d", txtNfid_, range::kAxialForce); return;
    case kCompression:
        typed("Nfi,d", txtNfid_, range::kAxialForce);
        bucklingLengths();
        return;
    case kBending:
        // kappa1 comes from the steel profile page's OK: until then the fire-resistance step names
        // it; a project file's value outside its range greys OK here.
        if (!txtk1_->text().isEmpty())
            typed("\u03ba1", txtk1_, range::kKappa1);
        if (chkElement_->isChecked()) {
            typed("Mfi,d", txtMfid_, range::kBendingMoment);
            typed("\u03ba2", txtk2_, range::kKappa2);
        } else {
            const char* load = cboElement_->currentIndex() % 2 == 0 ? "Pfi,d" : "pfi,d";
            typed(load, txtPfid_, range::kAny);
            typed("Span", txtSpan_, range::kLength);
            // The moment they give is what the fire-resistance step divides by.
            check.Holds(document::TypedRefusal(txtMfid_->text(), range::kBendingMoment).isEmpty(),
                        QString::fromUtf8(load),
                        QStringLiteral("the design moment Mfi,d it gives over the span, %1 kNm, must be %2; change "
                                       "the load or the Span")
                            .arg(txtMfid_->text(), document::RangeWords(range::kBendingMoment)));
        }
        return;
    case kCombined:
        typed("Nfi,d", txtNMfi_[0], range::kAny);
        typed("My,fi,d", txtNMfi_[1], range::kAny);
        typed("Mz,fi,d", txtNMfi_[2], range::kAny);
        // The fire-resistance step reads the buckling lengths of this analysis too.
        bucklingLengths();
        for (const int axis : {1, 2}) {
            const QString name = QStringLiteral("Shape of the Bending Moment Axis ") + (axis == 1 ? u'y' : u'z');
            if (!check.Holds(lblElement_[static_cast<std::size_t>(29 + axis)]->text() == kDefined, name,
                             QStringLiteral("it is not defined")))
                continue;
            // The confirmed diagram against the moment typed now, as the fire-resistance step judges it.
            const document::ProjectData& project = Host().Document();
            const std::string fault = DiagramFault(
                axis, AxisMoment(axis), DiagramOf(axis == 1 ? project.MomentDiagramY : project.MomentDiagramZ));
            check.Holds(fault.empty(), name, QString::fromStdString(fault));
        }
        return;
    default: return;
    }
}

document::PageFlagPair& ElementPage::ChangeFlags()
{
    return Host().Flags().Element;
}

void ElementPage::Prepare()
{
    const document::ProjectData& project = Host().Document();
    // No user-defined section can be entered, so only a catalogue profile has a name.
    const std::string name = ReadChosenSection(project, sources_.catalogue).profileName;
    lblElement_[1]->setText(project.steel.optSteel == 0
                                ? QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
                                : QStringLiteral("(Not Defined)"));
    // kappa1 as the steel profile page's OK set it.
    txtk1_->setText(project.element.txtk1);
    ShowSectionClass();
}

bool ElementPage::StepMarkValue() const
{
    return Check();
}

void ElementPage::RefreshSteps()
{
    Host().RefreshStep(7);
}

} // namespace fyrel::steel
