/*
 * Builds the controls of the compartment form and keeps the parts that depend on each other in
 * step. Edits reach the handlers through Qt signals; these rebuild the boundary lists, repaint the
 * walls table, rewrite its lengths and check the inputs again. Loading runs through the same
 * handlers and then puts the change flags back, so that it does not count as an edit. On OK the
 * controls are written to the document, and messages prepared on the way are held until the
 * confirmation step. Two flags keep the boundary selector and the Define button quiet while the
 * lists are being rebuilt.
 */
#include "app/pages/compartment/compartment_page.h"

#include "app/document/floor_area.h"
#include "app/document/locale_numbers.h"
#include "app/document/page_flags.h"
#include "app/pagekit/page_host.h"
#include "app/pages/compartment/calc/boundary_codes.h"
#include "app/pages/compartment/calc/compartment_check.h"
#include "app/pages/compartment/calc/stored_openings_check.h"
#include "app/pages/compartment/control_names.h"
#include "app/pages/compartment/calc/count_text.h"
#include "app/pages/compartment/illustration.h"
#include "app/pages/compartment/layers_page.h"
#include "app/pages/compartment/calc/max_fire_area.h"
#include "app/pages/compartment/up_down.h"
#include "app/pages/compartment/ventilation_frame.h"
#include "app/pages/compartment/calc/wall_copy.h"
#include "app/pages/compartment/walls_table.h"
#include "platform/files/run_files.h"
#include "platform/services/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace fyrel::pages {

namespace {

constexpr int kMaxWalls = platform::solver_input_limit::kWalls;
using CompartmentData = document::CompartmentPage;

pagekit::PageInfo CompartmentInfo()
{
    pagekit::PageInfo info;
    info.frameName = QStringLiteral("fraCompartment(0)");
    info.title = QStringLiteral("Compartment");
    info.snapshotSlot = 1;
    info.stepMarkPanel = 3;
    info.panelText = QStringLiteral("Compartment");
    return info;
}

// A dimension row: caption (its access key leads to the box), box and unit.
void AddDimension(QGridLayout& layout, int row, const QString& caption, QLineEdit& box, const QString& unit,
                  QLabel** captionLabel = nullptr, QLabel** unitLabel = nullptr)
{
    auto* label = new QLabel(caption);
    label->setBuddy(&box);
    auto* unitText = new QLabel(unit);
    // Rich text lets a unit such as m<sup>2</sup> show a raised 2 instead of the tags.
    unitText->setTextFormat(Qt::RichText);
    layout.addWidget(label, row, 0);
    layout.addWidget(&box, row, 1);
    layout.addWidget(unitText, row, 2);
    // The labels are handed back for a row that must be hidden later as a whole, as the ceiling
    // height is under a flat roof.
    if (captionLabel != nullptr)
        *captionLabel = label;
    if (unitLabel != nullptr)
        *unitLabel = unitText;
}

} // namespace

// The order of the steps matters. The group boxes must exist before they are placed, because the
// layout finds them by object name and findChild returns null for one that is not there.
// InitCompartment comes last because it lays out both the walls table and the ventilation frame.
CompartmentPage::CompartmentPage(pagekit::PageHost& host, QWidget* parent) : Page(host, CompartmentInfo(), parent)
{
    auto* layout = new QGridLayout(this);
    BuildForm();
    BuildBoundaries();
    ventilation_ = new VentilationFrame(*this, Host().IgnoreChange(), this);

    auto* pictures = new QWidget(this);
    auto* pictureLayout = new QVBoxLayout(pictures);
    const std::array<IllustrationKind, 4> kinds{IllustrationKind::FlatRoof, IllustrationKind::AnyShape,
                                                IllustrationKind::SinglePitch, IllustrationKind::DoublePitch};
    // The position in this array is the picture's number, which ShowPicture relies on; reordering
    // the kinds means changing its table too. Picture 0 is the one left showing, matching the flat
    // rectangular form that BuildForm sets.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        picCompartment_[i] = new Illustration(Indexed("picCompartment", static_cast<int>(i)), kinds[i], pictures);
        pictureLayout->addWidget(picCompartment_[i]);
        picCompartment_[i]->setHidden(i != 0);
    }

    auto* ok = Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdCompartment"));
    auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cmdEscCompartment"));
    ok->setWhatsThis(QStringLiteral("Confirms the compartment and returns to the flow chart."));
    cancel->setWhatsThis(QStringLiteral("Returns to the flow chart with the compartment as last confirmed."));
    SetButtons(ok, cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // The boundaries and the ventilation side by side, so that both tables show every row at the
    // window's start-up size.
    layout->addWidget(findChild<QGroupBox*>(QStringLiteral("fraCompartment(1)")), 0, 0);
    layout->addWidget(pictures, 0, 1);
    layout->addWidget(findChild<QGroupBox*>(QStringLiteral("fraCompartment(2)")), 1, 0);
    layout->addWidget(ventilation_, 1, 1, Qt::AlignTop);
    layout->addLayout(buttons, 2, 0, 1, 2);

    // The walls table mirrors the boundary stores, which a Cancel does not change; the in-cell
    // editor's text belongs to no value of the page.
    Snapshot().KeepOnRestore(QStringLiteral("msgWalls"));
    Snapshot().KeepOnRestore(QStringLiteral("txtEditV"));
    InitCompartment();
}

void CompartmentPage::BuildForm()
{
    auto* form = Named(new QGroupBox(QStringLiteral("Form of Compartment"), this), QStringLiteral("fraCompartment(1)"));
    auto* layout = new QVBoxLayout(form);
    optCompartment_[0] =
        Named(new QRadioButton(QStringLiteral("&Rectangular Floor"), form), Indexed("optCompartment", 0));
    optCompartment_[1] =
        Named(new QRadioButton(QStringLiteral("Any Co&mpartment"), form), Indexed("optCompartment", 1));
    for (QRadioButton* option : optCompartment_) {
        option->setWhatsThis(QStringLiteral("The form of the compartment: a rectangular floor with its roof, or any "
                                            "floor given by its area and its walls."));
        layout->addWidget(option);
    }
    layout->addWidget(BuildRoofs(*form));
    layout->addWidget(BuildRectangular(*form));
    layout->addWidget(BuildAnyShape(*form));

    // The design state: rectangular, flat roof, no ceiling height.
    optCompartment_[0]->setChecked(true);
    optFlat_[0]->setChecked(true);
    anyFrame_->hide();
    for (QWidget* ceiling : {static_cast<QWidget*>(ceilingLabel_), static_cast<QWidget*>(ceilingUnit_),
                             static_cast<QWidget*>(txtRectCompartment_[CompartmentData::kRectCeiling])})
        ceiling->hide();
    // The signals are connected after the start state is set. Otherwise the setChecked calls above
    // would run FormSwitch and RoofSwitch, which use the selector, the walls table and the
    // pictures before the constructor has created them.
    ConnectForm();
}

QWidget* CompartmentPage::BuildRoofs(QWidget& form)
{
    // The roof options get a parent widget of their own because Qt makes radio buttons exclusive
    // among siblings. As direct children of the form, choosing a roof would uncheck the
    // rectangular or any-shape option.
    auto* roofs = Named(new QWidget(&form), QStringLiteral("fraCompartment(6)"));
    auto* roofLayout = new QVBoxLayout(roofs);
    const QStringList roofCaptions{QStringLiteral("Flat R&oof"), QStringLiteral("Single &Pitch Roof"),
                                   QStringLiteral("Do&uble Pitch Roof")};
    for (int i = 0; i < 3; ++i) {
        optFlat_[static_cast<std::size_t>(i)] =
            Named(new QRadioButton(roofCaptions.at(i), roofs), Indexed("optFlat", i));
        roofLayout->addWidget(optFlat_[static_cast<std::size_t>(i)]);
    }
    return roofs;
}

QWidget* CompartmentPage::BuildRectangular(QWidget& form)
{
    rectFrame_ = Named(new QWidget(&form), QStringLiteral("fraCompartment(4)"));
    auto* rect = new QGridLayout(rectFrame_);
    // The boxes are created by index first and placed by the document's named indices afterwards,
    // so that WriteShape and Load can copy them to and from the stored array position by position.
    for (int i = 0; i < 4; ++i)
        txtRectCompartment_[static_cast<std::size_t>(i)] =
            Named(new QLineEdit(rectFrame_), Indexed("txtRectCompartment", i));
    AddDimension(*rect, 0, QStringLiteral("&Height:"), *txtRectCompartment_[CompartmentData::kRectHeight],
                 QStringLiteral("m"));
    AddDimension(*rect, 1, QStringLiteral("D&epth:"), *txtRectCompartment_[CompartmentData::kRectDepth],
                 QStringLiteral("m"));
    AddDimension(*rect, 2, QStringLiteral("Len&gth:"), *txtRectCompartment_[CompartmentData::kRectLength],
                 QStringLiteral("m"));
    // This row also returns its caption and unit, since RoofSwitch shows or hides all three
    // widgets together.
    AddDimension(*rect, 3, QStringLiteral("Ceilling Height:"), *txtRectCompartment_[CompartmentData::kRectCeiling],
                 QStringLiteral("m"), &ceilingLabel_, &ceilingUnit_);
    ceilingLabel_->setObjectName(Indexed("lblCompartment", 10));
    ceilingUnit_->setObjectName(Indexed("lblCompartment", 11));
    return rectFrame_;
}

QWidget* CompartmentPage::BuildAnyShape(QWidget& form)
{
    anyFrame_ = Named(new QWidget(&form), QStringLiteral("fraCompartment(5)"));
    auto* any = new QGridLayout(anyFrame_);
    for (int i = 0; i < 3; ++i)
        txtAnyCompartment_[static_cast<std::size_t>(i)] =
            Named(new QLineEdit(anyFrame_), Indexed("txtAnyCompartment", i));
    updAnyCompartment_ = new UpDown(QStringLiteral("updAnyCompartment"),
                                    *txtAnyCompartment_[CompartmentData::kAnyWalls], 1, kMaxWalls, anyFrame_);
    // The up-down and its box each get the start value here, because the handler that carries
    // typed text over to the up-down is not connected until ConnectForm.
    updAnyCompartment_->setValue(kMaxWalls);
    txtAnyCompartment_[CompartmentData::kAnyWalls]->setText(QString::number(kMaxWalls));
    AddDimension(*any, 0, QStringLiteral("&Number of Walls:"), *txtAnyCompartment_[CompartmentData::kAnyWalls],
                 QString());
    any->addWidget(updAnyCompartment_, 0, 2);
    AddDimension(*any, 1, QStringLiteral("Floor &Area:"), *txtAnyCompartment_[CompartmentData::kAnyFloorArea],
                 QStringLiteral("m<sup>2</sup>"));
    AddDimension(*any, 2, QStringLiteral("&Height:"), *txtAnyCompartment_[CompartmentData::kAnyHeight],
                 QStringLiteral("m"));
    return anyFrame_;
}

void CompartmentPage::ConnectForm()
{
    // A change of option emits toggled twice, once for the button going off and once for the one
    // going on. Testing the new state runs the switch once for each change. The roof options below
    // follow the same pattern.
    for (int i = 0; i < 2; ++i)
        connect(optCompartment_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                FormSwitch(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(optFlat_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                RoofSwitch(i);
        });
    for (int i = 0; i < 4; ++i) {
        connect(txtRectCompartment_[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { RectDimensionChanged(i); });
        // The filter sends the box's focus events to eventFilter, which selects the whole text.
        txtRectCompartment_[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    for (int i = 0; i < 3; ++i) {
        connect(txtAnyCompartment_[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { AnyDimensionChanged(i); });
        txtAnyCompartment_[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    // Typing a number and stepping the up-down both end in WallCountChanged: the typed text passes
    // through AnyDimensionChanged, which sets the up-down. Setting a value it already has emits
    // nothing, so the two cannot keep triggering each other.
    connect(updAnyCompartment_, &QSpinBox::valueChanged, this, &CompartmentPage::WallCountChanged);
}

void CompartmentPage::BuildBoundaries()
{
    auto* frame =
        Named(new QGroupBox(QStringLiteral("Define Layers and Openings"), this), QStringLiteral("fraCompartment(2)"));
    auto* layout = new QGridLayout(frame);
    cboLayers_ = Named(new QComboBox(frame), QStringLiteral("cboLayers"));
    auto* select = new QLabel(QStringLiteral("&Select Wall:"), frame);
    select->setBuddy(cboLayers_);
    cmdDefine_ = Named(new QPushButton(QStringLiteral("&Define"), frame), QStringLiteral("cmdDefine"));
    cmdDefine_->setWhatsThis(QStringLiteral("Opens the layers and openings of the selected wall."));
    msgWalls_ = new WallsTable(frame);
    lstCopy_ = Named(new QListWidget(frame), QStringLiteral("lstCopy"));
    // In this mode a click switches one entry on or off and leaves the others as they are, so
    // several targets can be picked without holding a key.
    lstCopy_->setSelectionMode(QAbstractItemView::MultiSelection);
    lstCopy_->setWhatsThis(QStringLiteral("The walls that the build-up of the selected wall is copied to."));
    chkCopy_ = Named(new QCheckBox(QStringLiteral(" Copy Open&ings"), frame), QStringLiteral("chkCopy"));
    chkCopy_->setWhatsThis(QStringLiteral("Copies the openings of the selected wall as well."));
    cmdCopy_ = Named(new QPushButton(QStringLiteral("&Copy"), frame), QStringLiteral("cmdCopy"));
    cmdCopy_->setWhatsThis(QStringLiteral("Copies the build-up of the selected wall to the walls chosen in the list."));

    layout->addWidget(select, 0, 0);
    layout->addWidget(cboLayers_, 0, 1);
    layout->addWidget(cmdDefine_, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Defined Walls:"), frame), 1, 0, 1, 3);
    layout->addWidget(msgWalls_, 2, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("Select Walls to Copy to:"), frame), 0, 3);
    layout->addWidget(lstCopy_, 1, 3, 2, 1);
    layout->addWidget(chkCopy_, 3, 3);
    layout->addWidget(cmdCopy_, 4, 3);

    // The design state: every boundary selectable, every other one a copy target.
    for (int boundary : {kFloor, kCeiling, 1, 2, 3, 4})
        cboLayers_->addItem(BoundaryName(boundary));
    // The floor is missing here because it is the first entry of the selector and therefore the
    // current source, which is no target of its own copy.
    for (int boundary : {kCeiling, 1, 2, 3, 4})
        lstCopy_->addItem(BoundaryName(boundary));

    // Connected after the selector is filled, since adding the first item to an empty combo box
    // makes it current and emits currentIndexChanged.
    connect(cboLayers_, &QComboBox::currentIndexChanged, this, &CompartmentPage::BoundarySelected);
    connect(cmdDefine_, &QPushButton::clicked, this, &CompartmentPage::Define);
    connect(lstCopy_, &QListWidget::itemSelectionChanged, this, &CompartmentPage::CopySelectionChanged);
    connect(cmdCopy_, &QPushButton::clicked, this, &CompartmentPage::Copy);
}

void CompartmentPage::InitCompartment()
{
    // Laying out the tables is no edit of the page.
    const document::PageFlagPair flags = ChangeFlags();
    msgWalls_->Init();
    ventilation_->Init();
    // The saved pair is put back rather than cleared, so a change that was already pending before
    // this call stays marked.
    ChangeFlags() = flags;
}

document::PageFlagPair& CompartmentPage::ChangeFlags()
{
    return Host().Flags().Compartment;
}

bool CompartmentPage::IsRectangular() const
{
    return optCompartment_[0]->isChecked();
}

// The position of the checked option is the roof number: 0 flat, 1 single pitch, 2 double pitch.
// If none is checked, the roof counts as flat.
int CompartmentPage::Roof() const
{
    for (std::size_t i = 0; i < optFlat_.size(); ++i) {
        if (optFlat_[i]->isChecked())
            return static_cast<int>(i);
    }
    return 0;
}

int CompartmentPage::WallCount() const
{
    return IsRectangular() ? kMaxWalls : updAnyCompartment_->value();
}

QString CompartmentPage::SelectedBoundary() const
{
    return cboLayers_->currentText();
}

// The height comes from the box of the form in use, while depth, length and rise are read from the
// rectangular boxes whichever form is chosen. The floor area follows the form: 5 by 8 gives 40 for
// a rectangular floor, and an any-shaped compartment takes its typed area. If a needed box holds
// no valid number, the area keeps its initial 0.
CompartmentShape CompartmentPage::Shape() const
{
    CompartmentShape shape;
    shape.rectangular = IsRectangular();
    shape.flatRoof = optFlat_[0]->isChecked();
    shape.height = shape.rectangular ? txtRectCompartment_[CompartmentData::kRectHeight]->text()
                                     : txtAnyCompartment_[CompartmentData::kAnyHeight]->text();
    shape.depth = txtRectCompartment_[CompartmentData::kRectDepth]->text();
    shape.length = txtRectCompartment_[CompartmentData::kRectLength]->text();
    shape.roof = Roof();
    shape.rise = txtRectCompartment_[CompartmentData::kRectCeiling]->text();
    const QString& area = txtAnyCompartment_[CompartmentData::kAnyFloorArea]->text();
    if (!shape.rectangular && document::IsValidNumber(area))
        shape.floorArea = document::ParseNumber(area);
    else if (shape.rectangular && document::IsValidNumber(shape.depth) && document::IsValidNumber(shape.length))
        shape.floorArea = document::ParseNumber(shape.depth) * document::ParseNumber(shape.length);
    return shape;
}

// --- Loading and confirming

void CompartmentPage::Load(const document::ProjectData& project)
{
    // Filling the controls from the document is no edit of the page.
    const document::PageFlagPair flags = ChangeFlags();
    const document::CompartmentPage& c = project.compartment;
    // The stored roof number indexes three buttons, so a value outside 0 to 2 is brought to the
    // nearest end: 7 would select option 2. The roof is set before the form so that a form switch
    // already finds the loaded roof.
    optFlat_[static_cast<std::size_t>(std::clamp(c.optFlat, 0, 2))]->setChecked(true);
    optCompartment_[c.Rectangular() ? 0 : 1]->setChecked(true);
    for (std::size_t i = 0; i < txtRectCompartment_.size(); ++i)
        txtRectCompartment_[i]->setText(c.txtRectCompartment[i]);
    txtAnyCompartment_[CompartmentData::kAnyFloorArea]->setText(c.txtAnyCompartment[CompartmentData::kAnyFloorArea]);
    txtAnyCompartment_[CompartmentData::kAnyHeight]->setText(c.txtAnyCompartment[CompartmentData::kAnyHeight]);
    // The up-down is set first and its box afterwards, so that the box ends up with the stored
    // text. If that changes the text to a whole number from 1 to 4, AnyDimensionChanged moves the
    // up-down to it as well.
    updAnyCompartment_->setValue(c.updAnyCompartment);
    txtAnyCompartment_[CompartmentData::kAnyWalls]->setText(c.txtAnyCompartment[CompartmentData::kAnyWalls]);
    ventilation_->Load(c);
    // The form and roof derive the rest, whether or not the options changed.
    FormSwitch(IsRectangular() ? 0 : 1);
    // Setting an option that is already checked emits nothing, which is why both switches are
    // called directly here.
    RoofSwitch(Roof());
    msgWalls_->ClearMarks();
    // The types are numbered after the form and the wall count are in place, since WallCount
    // decides how many walls take part.
    NumberWallTypes(project.stores);
    for (int boundary = 1; boundary <= document::kBoundaryCount; ++boundary)
        msgWalls_->ShowOpenings(boundary, HasOpenings(project.stores, boundary));
    // FormSwitch has already filled the lengths from the host's document; this call takes them
    // from the project being loaded.
    UpdateWallLengths(project.stores);
    Recheck();
    ChangeFlags() = flags;
}

// Serves both Commit, which writes into the document, and CheckInputs, which writes into a local
// page. The boxes of both forms are stored, hidden ones included, so that values typed for the
// other form are kept.
void CompartmentPage::WriteShape(document::CompartmentPage& c) const
{
    c.optCompartment = IsRectangular() ? CompartmentData::kRectangularFloor : CompartmentData::kAnyCompartment;
    c.optFlat = Roof();
    for (std::size_t i = 0; i < txtRectCompartment_.size(); ++i)
        c.txtRectCompartment[i] = txtRectCompartment_[i]->text();
    for (std::size_t i = 0; i < txtAnyCompartment_.size(); ++i)
        c.txtAnyCompartment[i] = txtAnyCompartment_[i]->text();
    c.updAnyCompartment = updAnyCompartment_->value();
}

void CompartmentPage::Commit(document::ProjectData& project)
{
    document::CompartmentPage& c = project.compartment;
    // The old floor area has to be read before WriteShape overwrites the dimensions it is worked
    // out from. MaxFireAreaAfterOk needs the area before and after the OK, next to the text typed
    // on the fire page.
    const std::optional<float> floorBefore = document::FloorArea(c);
    WriteShape(c);
    ventilation_->Commit(c);

    const QString typed = project.fire.txtFireArea;
    const MaxFireArea area = MaxFireAreaAfterOk(typed, floorBefore, document::FloorArea(c).value_or(0.0F));
    // The message is kept for Confirmed to show. It is assigned on each commit, so one without a
    // reduction clears what an earlier commit left behind.
    reducedFireArea_ = area.reduced ? ReducedFireAreaMessage(typed, area.text) : QString();
    // The document is written and the signal emitted when the text differs, so an OK that leaves
    // the fire area as it was does not disturb the fire page.
    if (area.text != typed) {
        project.fire.txtFireArea = area.text;
        emit FireAreaWritten(area.text);
    }
    // A boundary confirmed on the layers page or copied to is an unsaved change of the compartment.
    if (Host().Flags().AnyWallChanged())
        ChangeFlags().Changed = true;
}

void CompartmentPage::Confirmed()
{
    // The exchange empties the stored message as it is passed on, so the same reduction is not
    // reported again by a later OK.
    if (!reducedFireArea_.isEmpty())
        platform::ShowMessage(std::exchange(reducedFireArea_, QString()), platform::msg::kInformation,
                              QStringLiteral("Warning"));
    // The marks in the walls table are read, and just for the walls in use. With two walls, an
    // opening still marked on wall 3 does not hold back the warning.
    const int walls = WallCount();
    bool anyOpening = false;
    for (int boundary : {kFloor, kCeiling})
        anyOpening = anyOpening || !msgWalls_->Openings(boundary).isEmpty();
    for (int wall = 1; wall <= walls; ++wall)
        anyOpening = anyOpening || !msgWalls_->Openings(wall).isEmpty();
    if (!anyOpening)
        platform::ShowMessage(QStringLiteral("There are no openings"), platform::msg::kInformation,
                              QStringLiteral("Warning"));
}

void CompartmentPage::CheckInputs(document::FieldCheck& check) const
{
    CompartmentCheckInput in;
    in.rectangular = IsRectangular();
    in.roof = Roof();
    for (std::size_t i = 0; i < in.rect.size(); ++i)
        in.rect[i] = txtRectCompartment_[i]->text();
    for (std::size_t i = 0; i < in.any.size(); ++i)
        in.any[i] = txtAnyCompartment_[i]->text();
    in.walls = updAnyCompartment_->value();
    // All six boundaries are gathered, even walls beyond the current number, and the wall count
    // passed along tells which rows matter. WallsTableRow counts from 1 and the arrays from 0,
    // hence the subtraction.
    for (int boundary = 1; boundary <= document::kBoundaryCount; ++boundary) {
        const auto row = static_cast<std::size_t>(WallsTableRow(boundary) - 1);
        in.types[row] = msgWalls_->Type(boundary);
        in.lengths[row] = msgWalls_->Length(boundary);
    }
    in.extractors = ventilation_->ExtractorsText();
    for (int k = 1; k <= VentilationFrame::kMaxExtractors; ++k)
        in.extractorRows[static_cast<std::size_t>(k - 1)] = ventilation_->ExtractorNumbers(k);
    CheckCompartment(in, check);
    // The openings the layers page holds must fit the compartment as shown: a lower height, a
    // pitched roof, a shorter wall or a smaller floor is refused here, in the layers page's words.
    document::CompartmentPage shown;
    WriteShape(shown);
    // The shape on screen is compared with the stores as they are in the document. Since it was
    // written into a local page, a refused input leaves the stored compartment untouched.
    CheckStoredOpenings(shown, Host().Document().stores, check);
}

void CompartmentPage::Prepare()
{
    // The first boundary is selected; its copy targets follow only once the selector is armed.
    {
        // Without the blocker, a change of index would already run BoundarySelected through its
        // signal.
        const QSignalBlocker quiet(cboLayers_);
        cboLayers_->setCurrentIndex(0);
    }
    // The direct call replaces the blocked signal. It also covers the case in which the first
    // entry was already current, where Qt would emit nothing and the copy targets would keep their
    // old selection.
    if (layersSelectArmed_)
        BoundarySelected();
    layersSelectArmed_ = true;
    defineArmed_ = true;
}

// --- Form, roof and dimensions

void CompartmentPage::FormSwitch(int index)
{
    // Clearing and refilling the selector emits currentIndexChanged. With the flags clear,
    // BoundarySelected returns at once instead of filling the copy targets from a list that is
    // half built.
    defineArmed_ = false;
    layersSelectArmed_ = false;
    const bool rectangular = index == 0;
    // The roof options are disabled but stay checked, so the chosen roof is back when the user
    // returns to the rectangular floor.
    for (QRadioButton* roof : optFlat_)
        roof->setEnabled(rectangular);
    rectFrame_->setHidden(!rectangular);
    anyFrame_->setHidden(rectangular);
    RebuildWallSelector();
    ShowPicture();
    msgWalls_->PaintRows(rectangular, WallCount());
    defineArmed_ = true;
    layersSelectArmed_ = true;
    Recheck();
    // The lengths change their source with the form, from the depth and length boxes to the stored
    // wall lengths or back, so the column is rewritten on each switch.
    UpdateWallLengths(Host().Document().stores);
    // Load and InitCompartment undo such a mark by restoring the flags they saved; a switch made
    // by the user keeps it.
    MarkChangedAlways();
}

void CompartmentPage::RoofSwitch(int index)
{
    ShowPicture();
    const bool pitched = index != 0;
    // The ceiling height is hidden, not cleared. Its text returns with the next pitched roof, and
    // it is still written by WriteShape in the meantime.
    ceilingLabel_->setVisible(pitched);
    ceilingUnit_->setVisible(pitched);
    txtRectCompartment_[CompartmentData::kRectCeiling]->setVisible(pitched);
    Recheck();
    MarkChangedAlways();
}

void CompartmentPage::ShowPicture()
{
    // Pictures 0, 2 and 3 show the roofs of a rectangular floor, picture 1 any other compartment.
    static constexpr std::array<std::size_t, 3> kRoofPicture{0, 2, 3};
    // The form is asked before the roof because a roof option stays checked for an any-shaped
    // compartment too. A rectangular floor with a double pitch roof (2) gives picture 3.
    const std::size_t shown = IsRectangular() ? kRoofPicture[static_cast<std::size_t>(Roof())] : 1;
    for (std::size_t i = 0; i < picCompartment_.size(); ++i)
        picCompartment_[i]->setHidden(i != shown);
}

void CompartmentPage::WallCountChanged()
{
    // The lists are rebuilt with the handlers disarmed, as in FormSwitch. Going from 4 walls to 3
    // takes wall 4 out of the selector and the copy targets, but its layers and openings stay in
    // the document's stores.
    defineArmed_ = false;
    layersSelectArmed_ = false;
    RebuildWallSelector();
    msgWalls_->PaintRows(IsRectangular(), WallCount());
    defineArmed_ = true;
    layersSelectArmed_ = true;
    Recheck();
}

void CompartmentPage::AnyDimensionChanged(int index)
{
    Recheck();
    if (index == static_cast<int>(CompartmentData::kAnyWalls)) {
        // Text that is not a count from 1 to 4, such as 7, leaves the up-down at its last value,
        // so the lists and the table keep showing that number of walls while the user types. A
        // valid new count moves the up-down, and WallCountChanged then checks the inputs once
        // more.
        if (const std::optional<int> walls =
                TypedCount(txtAnyCompartment_[CompartmentData::kAnyWalls]->text(), 1, kMaxWalls))
            updAnyCompartment_->setValue(*walls);
    }
    MarkChangedAlways();
}

void CompartmentPage::RectDimensionChanged(int)
{
    MarkChangedAlways();
    Recheck();
    UpdateWallLengths(Host().Document().stores);
}

void CompartmentPage::UpdateWallLengths(const document::BoundaryStores& stores)
{
    if (IsRectangular()) {
        // A valid number is shown exactly as typed, without being reformatted; anything else
        // leaves the cell blank.
        const auto asTyped = [](const QLineEdit* box) {
            return document::IsValidNumber(box->text()) ? box->text() : QString();
        };
        const QString depth = asTyped(txtRectCompartment_[CompartmentData::kRectDepth]);
        const QString length = asTyped(txtRectCompartment_[CompartmentData::kRectLength]);
        // Opposite walls are equally long: with a depth of 5 and a length of 8, walls 1 and 3 show
        // 5 and walls 2 and 4 show 8.
        for (int wall = 1; wall <= kMaxWalls; ++wall)
            msgWalls_->ShowLength(wall, wall % 2 == 1 ? depth : length);
        return;
    }
    // The rows of all four walls are rewritten, whatever the current number of walls, so a wall
    // that comes back into use already shows its stored length.
    for (int wall = 1; wall <= kMaxWalls; ++wall)
        msgWalls_->ShowLength(wall, WallLengthText(stores.WallLengths[static_cast<std::size_t>(wall - 1)]));
}

void CompartmentPage::NumberWallTypes(const document::BoundaryStores& stores)
{
    // The namespace prefix is needed because this member hides the free function of the same name;
    // without it the call would find the member and not compile.
    msgWalls_->ShowTypes(pages::NumberWallTypes(stores, WallCount()));
}

void CompartmentPage::BoundaryConfirmed(int boundary)
{
    const document::BoundaryStores& stores = Host().Document().stores;
    msgWalls_->ShowOpenings(boundary, HasOpenings(stores, boundary));
    // For a rectangular floor the lengths belong to the depth and length boxes, so the stored
    // length is shown for a wall of an any-shaped compartment alone. Floor and ceiling have no
    // entry in WallLengths, and the range test keeps the index within it.
    if (!IsRectangular() && boundary >= kFirstWall && boundary <= kLastWall)
        msgWalls_->ShowLength(boundary, WallLengthText(stores.WallLengths[static_cast<std::size_t>(boundary - 1)]));
    // All boundaries are renumbered, since one change can move the others. If floor, ceiling and
    // wall 1 have types 1, 2 and 3 and the ceiling takes on the floor's build-up, they become 1, 1
    // and 2.
    NumberWallTypes(stores);
}

// --- Boundary selection, Define and Copy

void CompartmentPage::RebuildWallSelector()
{
    // Callers clear layersSelectArmed_ first, because clearing and filling the selector emits
    // index changes. The order floor, ceiling, walls makes the floor the selection after each
    // rebuild.
    cboLayers_->clear();
    lstCopy_->clear();
    cmdCopy_->setEnabled(false);
    QStringList names{QString::fromLatin1(kFloorName), QString::fromLatin1(kCeilingName)};
    for (int wall = 1; wall <= WallCount(); ++wall)
        names << BoundaryName(wall);
    cboLayers_->addItems(names);
    cboLayers_->setCurrentIndex(0);
    // Called directly because BoundarySelected does nothing while the page is disarmed.
    FillCopyTargets();
}

void CompartmentPage::FillCopyTargets()
{
    lstCopy_->clear();
    // Refilling the list drops its selection, so Copy stays disabled until a target is picked and
    // CopySelectionChanged enables it again.
    cmdCopy_->setEnabled(false);
    const int selected = cboLayers_->currentIndex();
    // An empty selector has index -1; the list then stays empty and Copy disabled.
    if (selected < 0)
        return;
    // The source itself is left out: with two walls the selector has four entries and the list
    // three.
    for (int i = 0; i < cboLayers_->count(); ++i) {
        if (i != selected)
            lstCopy_->addItem(cboLayers_->itemText(i));
    }
    const int source = WallNumber(cboLayers_->currentText());
    // The option to copy openings is disabled while the floor or the ceiling is the source.
    chkCopy_->setEnabled(source != kFloor && source != kCeiling);
}

void CompartmentPage::BoundarySelected()
{
    if (!layersSelectArmed_)
        return;
    FillCopyTargets();
}

void CompartmentPage::Define()
{
    // The layers page is handed over later through SetLayersPage; until then the button has
    // nothing to open.
    if (!defineArmed_ || layers_ == nullptr)
        return;
    layers_->Open();
}

void CompartmentPage::CopySelectionChanged()
{
    const int source = WallNumber(cboLayers_->currentText());
    // A boundary counts as defined when the walls table shows a type for it. The number 0 stands
    // for no boundary and is tested first, so that it is not used to look up a row.
    const bool sourceDefined = source != 0 && !msgWalls_->Type(source).isEmpty();
    cmdCopy_->setEnabled(sourceDefined && !lstCopy_->selectedItems().isEmpty());
}

void CompartmentPage::Copy()
{
    const QString title = QString::fromLatin1(kCopyTitle);
    const int source = WallNumber(cboLayers_->currentText());
    // The source is tested again here although the button is disabled without one, because Copy is
    // public and can be called without the button.
    if (source == 0 || msgWalls_->Type(source).isEmpty()) {
        platform::ShowMessage(QString::fromLatin1(kNothingToCopy), platform::msg::kInformation, title);
        return;
    }
    // The list shows names in an order that depends on the source, so the targets are found by
    // their text and not by their row.
    std::vector<int> targets;
    for (int i = 0; i < lstCopy_->count(); ++i) {
        if (lstCopy_->item(i)->isSelected())
            targets.push_back(WallNumber(lstCopy_->item(i)->text()));
    }
    document::BoundaryStores& stores = Host().Document().stores;
    // The copy goes straight into the document's stores, not into a buffer of the page. The
    // outcome lists the targets whose openings were copied and the messages to show.
    const CopyOutcome outcome = CopyBuildUp(stores, Host().Flags(), source, targets, chkCopy_->isChecked());
    // Targets that received the openings take over the source's mark, whether it is set or empty;
    // the other targets keep theirs.
    for (const int target : outcome.openingsCopied)
        msgWalls_->ShowOpenings(target, !msgWalls_->Openings(source).isEmpty());
    for (const QString& message : outcome.messages)
        platform::ShowMessage(message, platform::msg::kInformation, title);
    // The types are renumbered before the check because CheckInputs reads them from the walls
    // table. A target that had no type until now can then pass.
    NumberWallTypes(stores);
    Recheck();
}

bool CompartmentPage::eventFilter(QObject* watched, QEvent* event)
{
    // The dimension boxes select their whole text when they gain the focus.
    if (event->type() == QEvent::FocusIn) {
        // The cast gives null for a watched object that is not a line edit, which is then left
        // alone.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->selectAll();
    }
    // The event is passed on after the selection, so the box still handles gaining the focus
    // itself.
    return pagekit::Page::eventFilter(watched, event);
}

} // namespace fyrel::pages
