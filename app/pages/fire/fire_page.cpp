/*
 * Builds the fire page, checks what is typed on it and carries its values to and from the project
 * document. The page holds two kinds of fire, the design fire and the user's own table, and
 * DesignFireSelected decides which one is shown and checked. An edit reaches a change handler,
 * which recomputes what depends on the value, runs ApplyFireCheck to enable or grey OK, and marks
 * the page changed. The handlers pass over changes made in a QuietScope, which is how Load fills
 * the controls without counting as an edit. Two methods, MaxFireAreaWritten and CombustionWritten,
 * bring in values that were set outside the page.
 */
#include "app/pages/fire/fire_page.h"

#include "app/document/floor_area.h"
#include "app/document/locale_numbers.h"
#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pagekit/help_texts.h"
#include "app/pagekit/page_host.h"
#include "app/pages/fire/calc/design_fire_check.h"
#include "app/pages/fire/calc/fire_info_check.h"
#include "app/pages/fire/design_fire_load_frames.h"
#include "app/pages/fire/fire_area.h"
#include "app/pages/fire/fire_widgets.h"
#include "app/pages/fire/occupancy_grids.h"
#include "app/pages/fire/user_fire_files.h"
#include "app/pages/fire/user_fire_grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace fyrel::pages {

namespace {

using document::parameter::kEfficiency;
using document::parameter::kHeatOfCombustion;
using document::parameter::kStoichiometric;
// The order is shared with boxLabels in BuildCombustionFrame and with CombustionBoxes, which are
// matched to it by position.
constexpr std::array<std::size_t, 3> kCombustionBoxes = {kHeatOfCombustion, kEfficiency, kStoichiometric};

// These two are positions in the list of models that ShowKindOfFire fills for a design fire, so
// they must change with the order of that list.
constexpr int kExtendedFireDuration = 2;
constexpr int kNoCombustionModel = 0;

template <typename Control>
Control* Named(const QString& name, Control* control)
{
    control->setObjectName(name);
    return control;
}

// The index becomes part of the object name, such as "fraFire(6)", and matches the frame's place
// in fraFire_.
QGroupBox* NewFrame(int index, const QString& caption, QWidget* page)
{
    return Named(QStringLiteral("fraFire(%1)").arg(index), new QGroupBox(caption, page));
}

} // namespace

FirePage::FirePage(pagekit::PageHost& host, const document::SystemData& definitions,
                   document::SystemDataFile definitionFile, QWidget* parent)
    : Page(host, Info(), parent), definitions_(definitions), definitionFile_(std::move(definitionFile))
{
    // The grids of the page work with this one cell editor, so its signals are connected here once
    // and not per grid.
    cells_ = new pagekit::GridCellEditor(host.IgnoreChange(), this);
    cells_->SetCheck([this] { ApplyFireCheck(); });
    connect(cells_, &pagekit::GridCellEditor::EditorFocusChanged, this,
            [this](bool editorHasFocus) { SetDefaultButtonsActive(!editorHasFocus); });
    // A value put into a cell is an edit of the page, whichever grid holds it.
    connect(cells_, &pagekit::GridCellEditor::CellEdited, this, [this] {
        if (!Quiet())
            MarkChanged();
    });
    BuildFrames();
}

// Called while the base class is being constructed, before any member of the page exists, so it
// must not use members.
pagekit::PageInfo FirePage::Info()
{
    pagekit::PageInfo info;
    info.frameName = QStringLiteral("fraFire(0)");
    info.title = QStringLiteral("Fire");
    info.snapshotSlot = 3;
    info.stepMarkPanel = 4;
    info.panelText = QStringLiteral("Fire");
    return info;
}

// The order matters: LayOut places frames made by the steps before it, and ConnectInfo needs the
// boxes and the list of models to exist.
void FirePage::BuildFrames()
{
    BuildCurveFrame();
    BuildInfoFrame();
    BuildCombustionFrame();
    BuildParts();
    LayOut();
    ConnectInfo();
    SetHelp();
}

void FirePage::BuildCurveFrame()
{
    fraFire_[6] = NewFrame(6, QStringLiteral("Fire Curve"), this);
    auto* curve = new QVBoxLayout(fraFire_[6]);
    const QString kinds[] = {QStringLiteral("E&N 1991 - 1 - 2"), QStringLiteral("&User Defined Fire")};
    for (int i = 0; i < 2; ++i) {
        optFireCurve[i] = Named(QStringLiteral("optFireCurve(%1)").arg(i), new QRadioButton(kinds[i], fraFire_[6]));
        curve->addWidget(optFireCurve[i]);
        // A switch toggles both buttons; KindOfFireClicked passes over the one that goes off.
        connect(optFireCurve[i], &QRadioButton::toggled, this,
                [this, i](bool checked) { KindOfFireClicked(i, checked); });
    }
}

void FirePage::BuildInfoFrame()
{
    fraFire_[7] = NewFrame(7, QStringLiteral("Fire Info"), this);
    auto* info = new QGridLayout(fraFire_[7]);
    txtFireArea = Named(QStringLiteral("txtFireArea"), new QLineEdit(fraFire_[7]));
    txtFireElevation = Named(QStringLiteral("txtFireElevation"), new QLineEdit(fraFire_[7]));
    txtFuelHeight = Named(QStringLiteral("txtFuelHeight"), new QLineEdit(fraFire_[7]));
    // EnableFireAreaLabels goes through the whole of lblFire_, so each of its elements must be set
    // here. The other labels of the frame are not greyed and stay local.
    lblFire_[0] = Named(QStringLiteral("lblFire(0)"), new QLabel(QStringLiteral("Max Fire &Area:"), fraFire_[7]));
    lblFire_[1] = Named(QStringLiteral("lblFire(1)"), new QLabel(QStringLiteral("m\u00b2"), fraFire_[7]));
    auto* elevation = Named(QStringLiteral("lblFire(3)"), new QLabel(QStringLiteral("Fire &Elevation:"), fraFire_[7]));
    // The "&" of a caption is the access key of the box beside it.
    lblFire_[0]->setBuddy(txtFireArea);
    elevation->setBuddy(txtFireElevation);
    info->addWidget(lblFire_[0], 0, 0);
    info->addWidget(txtFireArea, 0, 1);
    info->addWidget(lblFire_[1], 0, 2);
    info->addWidget(elevation, 1, 0);
    info->addWidget(txtFireElevation, 1, 1);
    info->addWidget(new QLabel(QStringLiteral("m"), fraFire_[7]), 1, 2);
    info->addWidget(Named(QStringLiteral("lblFire(6)"), new QLabel(QStringLiteral("Fuel Height:"), fraFire_[7])), 2, 0);
    info->addWidget(txtFuelHeight, 2, 1);
    info->addWidget(new QLabel(QStringLiteral("m"), fraFire_[7]), 2, 2);
}

void FirePage::BuildCombustionFrame()
{
    fraFire_[2] = NewFrame(2, QStringLiteral("Combustion"), this);
    auto* combustion = new QGridLayout(fraFire_[2]);
    // The numbers are label indices, which differ from the indices of the boxes. The rows follow
    // kCombustionBoxes.
    const std::pair<int, QString> boxLabels[] = {{2, QStringLiteral("Combustion &Heat of Fuel:")},
                                                 {23, QStringLiteral("&Combustion Efficiency Factor:")},
                                                 {30, QStringLiteral("Stoichiomet&ric Coefficient:")}};
    for (int row = 0; row < 3; ++row) {
        const std::size_t index = kCombustionBoxes[static_cast<std::size_t>(row)];
        const auto [labelIndex, caption] = boxLabels[row];
        auto* box = Named(QStringLiteral("txtParameters(%1)").arg(index), new QLineEdit(fraFire_[2]));
        auto* label = Named(QStringLiteral("lblParameters(%1)").arg(labelIndex), new QLabel(caption, fraFire_[2]));
        label->setBuddy(box);
        lblParameters_[static_cast<std::size_t>(labelIndex)] = label;
        txtParameters_[index] = box;
        combustion->addWidget(label, row, 0);
        combustion->addWidget(box, row, 1);
        // The index is captured by value, so each box tells the handler which parameter it holds.
        connect(box, &QLineEdit::textChanged, this, [this, index] { ParametersChanged(index); });
        SelectAllOnFocus(*box);
    }
    // The unit is kept with the captions because EnableCombustionLabels greys it together with
    // them.
    lblParameters_[21] = Named(QStringLiteral("lblParameters(21)"), new QLabel(QStringLiteral("MJ/kg"), fraFire_[2]));
    combustion->addWidget(lblParameters_[21], 0, 2);
    // Left empty here: the entries depend on the kind of fire and are filled in when that is
    // shown.
    cboCombustion = Named(QStringLiteral("cboCombustion"), new QComboBox(fraFire_[2]));
    auto* model =
        Named(QStringLiteral("lblParameters(3)"), new QLabel(QStringLiteral("Combustion &Model:"), fraFire_[2]));
    model->setBuddy(cboCombustion);
    combustion->addWidget(model, 3, 0);
    combustion->addWidget(cboCombustion, 3, 1, 1, 2);
}

// The design fire's frames, the occupancy grids, the user fire table and its files, and the buttons.
void FirePage::BuildParts()
{
    // The parts make their own frames, and the page takes them into fraFire_ so that LayOut and
    // ShowKindOfFire can treat the seven frames alike. The user fire grid comes before the files,
    // which are given a reference to it.
    measures_ = new DesignFireLoad(*this);
    fraFire_[1] = measures_->measuresFrame;
    fraFire_[3] = measures_->loadFrame;
    occupancy_ = new OccupancyGrids(*this);
    userFire_ = new UserFireGrid(*this);
    fraFire_[4] = userFire_->columnsFrame;
    files_ = new UserFireFiles(*this, *userFire_);
    fraFire_[5] = files_->dataPointsFrame;
    lblFire7 = Named(QStringLiteral("lblFire(7)"),
                     new QLabel(QStringLiteral("To delete or insert a row, right click on a row header and select the "
                                               "appropriate command from the popup menu."),
                                this));
    cmdFire = Named(QStringLiteral("cmdFire"), new QPushButton(QStringLiteral("OK"), this));
    cmdEscFire = Named(QStringLiteral("cmdEscFire"), new QPushButton(QStringLiteral("Cancel"), this));
    SetButtons(cmdFire, cmdEscFire);
}

void FirePage::LayOut()
{
    // The controls of both kinds of fire go into the same column. ShowKindOfFire hides one set,
    // and a hidden widget takes no room in a Qt layout.
    auto* page = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    for (int i : {6, 7, 2})
        top->addWidget(fraFire_[static_cast<std::size_t>(i)]);
    page->addLayout(top);
    auto* design = new QHBoxLayout;
    design->addWidget(fraFire_[1]);
    design->addWidget(fraFire_[3]);
    page->addLayout(design);
    page->addWidget(occupancy_->msgFireCurve1, 0, Qt::AlignLeft);
    page->addWidget(occupancy_->msgFireCurve2, 0, Qt::AlignLeft);
    // The user fire: its table at the left, as high as its 22 rows, the column choice, the files
    // and the hint beside it.
    auto* table = new QHBoxLayout;
    table->setSpacing(0);
    table->addWidget(userFire_->msgUserFire);
    table->addWidget(userFire_->fsbUserFire);
    // The scroll bar is as high as the table, not as the column beside it.
    userFire_->fsbUserFire->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    table->setAlignment(Qt::AlignTop);
    auto* user = new QHBoxLayout;
    user->addLayout(table);
    auto* userSide = new QVBoxLayout;
    userSide->addWidget(fraFire_[4]);
    userSide->addWidget(fraFire_[5]);
    lblFire7->setWordWrap(true);
    userSide->addWidget(lblFire7);
    userSide->addStretch();
    user->addLayout(userSide, 1);
    page->addLayout(user);
    page->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdFire);
    buttons->addWidget(cmdEscFire);
    page->addLayout(buttons);
}

void FirePage::ConnectInfo()
{
    // Filling or clearing the list also changes its index, so this handler runs for such changes
    // too unless the page is quiet.
    connect(cboCombustion, &QComboBox::currentIndexChanged, this, &FirePage::CombustionChanged);
    connect(txtFireArea, &QLineEdit::textChanged, this, &FirePage::FireAreaChanged);
    // Neither the user table nor the design fire load is recomputed for the elevation, so the
    // check is enough.
    connect(txtFireElevation, &QLineEdit::textChanged, this, [this] {
        if (Quiet())
            return;
        MarkChangedAlways();
        ApplyFireCheck();
    });
    connect(txtFuelHeight, &QLineEdit::textChanged, this, &FirePage::FuelHeightChanged);
    SelectAllOnFocus(*txtFireArea);
    SelectAllOnFocus(*txtFuelHeight);
}

void FirePage::SetHelp()
{
    // The texts are keyed by the object names given when the controls were built, so renaming a
    // control means changing its key here.
    pagekit::SetHelpTexts(
        *this,
        {
            {"cmdFire",
             "Confirms the fire and returns to the flow chart. Greyed while a value the fire needs is missing, "
             "not a number or outside the range the zone model takes."},
            {"cmdEscFire", "Returns to the flow chart with the fire as last confirmed."},
            {"optFireCurve(0)",
             "The design fire of EN 1991-1-2 Annex E, built from the occupancy, its fire load and the "
             "active fire fighting measures."},
            {"optFireCurve(1)",
             "A fire of your own: a table of the rate of heat release, the pyrolysis rate and the fire "
             "area against time."},
            {"txtFireArea", "The largest area the fire reaches, in m\u00b2."},
            {"txtFireElevation", "The elevation of the fire's base above the floor, in m."},
            {"txtFuelHeight", "The height of the fuel, in m."},
            {"txtParameters(9)", "The heat of combustion of the fuel, in MJ/kg."},
            {"txtParameters(10)", "The combustion efficiency factor m, between 0 and 1."},
            {"txtParameters(13)",
             "The stoichiometric coefficient: kilograms of oxygen that one kilogram of fuel burns."},
            {"cboCombustion",
             "The combustion model of the zone run: none, external flaming or an extended fire duration."},
            {"msgFireCurve1",
             "The occupancy and its fire growth rate, rate of heat release density, fire load and danger "
             "of fire activation. Choose \"User Defined\" to type values of your own."},
            {"msgFireCurve2",
             "Descriptions of the values of a user-defined occupancy: choose one to fill the value above "
             "it."},
            {"txtFRArea", "The fire risk area, in m\u00b2: it gives the factor \u03b4q1."},
            {"msgUserFire",
             "The user fire table: time in s, rate of heat release in MW, pyrolysis rate in kg/s and fire "
             "area in m\u00b2, one point a row. Greyed columns are computed."},
            {"fsbUserFire", "Scrolls the user fire table."},
            {"optUser(0)", "The table gives both the rate of heat release and the pyrolysis rate."},
            {"optUser(1)", "The table gives the rate of heat release; the pyrolysis rate follows from it."},
            {"optUser(2)", "The table gives the pyrolysis rate; the rate of heat release follows from it."},
            {"chkUser", "The table gives the fire area of every point; otherwise the maximum fire area applies."},
            {"cmdLoad", "Reads the user fire table from a file."},
            {"cmdSave", "Writes the user fire table to a file."},
        });
}

// Only the three indices in kCombustionBoxes are given a box, so no other index may be asked for.
QLineEdit& FirePage::txtParameters(std::size_t index) const
{
    return *txtParameters_.at(index);
}

// Must keep the order of kCombustionBoxes: CheckInputs takes the caption and range of a box from
// the same position in that array.
std::array<QLineEdit*, 3> FirePage::CombustionBoxes() const
{
    return {txtParameters_[kHeatOfCombustion], txtParameters_[kEfficiency], txtParameters_[kStoichiometric]};
}

void FirePage::EnableCombustionLabels(bool enabled)
{
    for (int label : {2, 21, 23, 30})
        lblParameters_[static_cast<std::size_t>(label)]->setEnabled(enabled);
}

void FirePage::EnableFireAreaLabels(bool enabled)
{
    for (QLabel* label : lblFire_)
        label->setEnabled(enabled);
}

// Covers the fire risk area as well as the combustion fields.
void FirePage::LockCombustionFields(bool locked)
{
    QWidget* fields[] = {measures_->txtFRArea, txtParameters_[kHeatOfCombustion], txtParameters_[kEfficiency],
                         txtParameters_[kStoichiometric], cboCombustion};
    for (QWidget* field : fields) {
        SetGreyed(*field, locked);
        SetLocked(*field, locked);
        // A locked field stays enabled in Qt's sense. CheckInputs skips disabled boxes, so
        // disabling them here would take the locked values out of the check.
        field->setEnabled(true);
    }
}

// ShowKindOfFire calls this once the boxes are greyed, which makes ParametersChanged pass over the
// three texts. The change of model is not covered by that and still reaches CombustionChanged.
void FirePage::WriteCombustionDefaults()
{
    txtParameters(kHeatOfCombustion).setText(Shown("17.5"));
    txtParameters(kEfficiency).setText(Shown("0.8"));
    txtParameters(kStoichiometric).setText(Shown("1.27"));
    cboCombustion->setCurrentIndex(kExtendedFireDuration);
}

// Asks about the user fire's button, so a page with neither button checked counts as a design
// fire.
bool FirePage::DesignFireSelected() const
{
    return !optFireCurve[1]->isChecked();
}

document::PageFlagPair& FirePage::ChangeFlags()
{
    return Host().Flags().Fire;
}

// Judges the values as the controls show them, not those in the document. The common fields come
// first, then those of the selected kind of fire only, so a fault in the hidden kind does not
// block OK.
void FirePage::CheckInputs(document::FieldCheck& check) const
{
    namespace range = document::range;
    const document::CompartmentPage& compartment = Host().Document().compartment;
    // isEnabledTo looks at the box and its parents below the page. A box greyed by its mode is
    // skipped, while the state of the page itself plays no part.
    if (txtFireArea->isEnabledTo(this)) {
        fire::CheckMaxFireArea(txtFireArea->text(), compartment, check);
    }
    fire::CheckFireElevation(txtFireElevation->text(), compartment, check);
    check.Typed(QStringLiteral("Fuel Height"), txtFuelHeight->text(), range::kElevation);
    for (std::size_t i = 0; i < kCombustionBoxes.size(); ++i) {
        QLineEdit* box = CombustionBoxes()[i];
        if (box->isEnabledTo(this)) {
            // Heat of combustion (MJ/kg), combustion efficiency factor, stoichiometric coefficient.
            const document::range::NamedRange& field = document::range::kParameterFields[kCombustionBoxes[i]];
            check.Typed(QString::fromUtf8(field.caption), box->text(), field.values);
        }
    }
    if (DesignFireSelected()) {
        fire::DesignFireFields fields;
        // The row is kept in the fields because the curve check further down needs the same one.
        fields.row = occupancy_->RowForCheck();
        fire::CheckDesignFireRow(fields.row, check);
        measures_->CheckDeltaQ1(check);
        // The curve the run takes, computed from the values as shown.
        if (check.Ok()) {
            fields.fireArea = txtFireArea->text();
            fields.riskArea = measures_->txtFRArea->text();
            fields.heatOfCombustion = txtParameters(kHeatOfCombustion).text();
            fields.efficiency = txtParameters(kEfficiency).text();
            fields.deltaN = measures_->DeltaN();
            fire::CheckDesignFireCurve(fields, check);
        }
    } else {
        userFire_->CheckInputs(check);
    }
}

// Handlers call this after their recomputation, since the check reads derived values such as dn
// and the user fire's computed columns.
void FirePage::ApplyFireCheck()
{
    Recheck();
    EnableFireCommands(Check());
}

// One result governs OK, saving the table and, when a callback has been set, the items behind
// fireDataItems_.
void FirePage::EnableFireCommands(bool ok)
{
    cmdFire->setEnabled(ok);
    files_->cmdSave->setEnabled(ok);
    if (fireDataItems_)
        fireDataItems_(ok);
}

void FirePage::CommitGridEdits()
{
    occupancy_->CommitEdits();
    // isHidden asks whether the grid itself was hidden, not whether it is on screen, so an open
    // edit is also taken while the page around the grid is not showing.
    if (!userFire_->msgUserFire->isHidden())
        cells_->LeaveCell(*userFire_->msgUserFire);
}

// Shows the controls of the selected fire and hides the others. With byUser set it also writes
// starting values for the combustion, as a new choice calls for. Load passes false, so the loaded
// parameters stay, and selects the stored model itself afterwards.
void FirePage::ShowKindOfFire(bool byUser)
{
    const bool design = DesignFireSelected();
    if (design) {
        occupancy_->msgFireCurve1->show();
        // Outside a quiet scope, emptying and refilling the list can run CombustionChanged, and
        // with it the check, while the switch is half done. KindOfFireClicked therefore checks
        // again at the end.
        cboCombustion->clear();
        cboCombustion->addItems({QStringLiteral("No combustion model"), QStringLiteral("External flaming"),
                                 QStringLiteral("Extended fire duration")});
        const bool userDefined = occupancy_->UserDefined();
        occupancy_->msgFireCurve2->setVisible(userDefined);
        // The greying comes first, so that the change handler passes over the values written.
        LockCombustionFields(!userDefined);
        // A listed occupancy gets the fixed values and the extended fire duration; a user-defined
        // one keeps its numbers and only goes back to no combustion model.
        if (byUser && !userDefined)
            WriteCombustionDefaults();
        else if (byUser)
            cboCombustion->setCurrentIndex(kNoCombustionModel);
        // The curve check takes the maximum fire area, so the box is made available whatever state
        // the user fire's modes left it in.
        txtFireArea->setEnabled(true);
        SetGreyed(*txtFireArea, false);
        EnableFireAreaLabels(true);
        EnableCombustionLabels(true);
    } else {
        occupancy_->msgFireCurve1->hide();
        occupancy_->msgFireCurve2->hide();
        // Comes before the two modes, because it enables each of its fields and would undo a
        // greying that they set.
        LockCombustionFields(false);
        userFire_->ApplyColumnMode();
        userFire_->ApplyAreaMode();
        // On loading, the list is filled by Load instead, which passes the stored model.
        if (byUser)
            userFire_->FillCombustionList();
    }
    // The grids and frames are switched last, from the same flag, so exactly one kind of fire
    // remains visible.
    userFire_->msgUserFire->setVisible(!design);
    userFire_->fsbUserFire->setVisible(!design);
    lblFire7->setVisible(!design);
    fraFire_[1]->setVisible(design);
    fraFire_[3]->setVisible(design);
    fraFire_[4]->setVisible(!design);
    fraFire_[5]->setVisible(!design);
}

void FirePage::KindOfFireClicked(int index, bool checked)
{
    if (!checked || Quiet())
        return;
    Q_UNUSED(index);
    ShowKindOfFire(true);
    // Runs after the controls have switched, because the check chooses its fields by the selected
    // kind and by what is enabled.
    ApplyFireCheck();
    MarkChangedAlways();
}

void FirePage::CombustionChanged(int)
{
    if (Quiet())
        return;
    // The extended fire duration asks more of a user fire than the other models.
    ApplyFireCheck();
    MarkChangedAlways();
}

void FirePage::ParametersChanged(std::size_t index)
{
    // Values the program writes into a greyed box are no edit.
    if (Quiet() || IsGreyed(txtParameters(index)))
        return;
    // The design fire load contains the combustion efficiency, so its label is brought up to date
    // before the check.
    measures_->UpdateDesignFireLoad();
    FireInputEdited();
}

// Writing the fire risk area below fires its own handler, which updates dq1 and the design fire
// load before the check here runs. The occupancy alone decides this, so the risk area also follows
// while a user fire is shown.
void FirePage::FireAreaChanged()
{
    if (Quiet())
        return;
    // The fire risk area follows the maximum fire area unless the occupancy is typed by the user.
    if (!occupancy_->UserDefined())
        measures_->txtFRArea->setText(txtFireArea->text());
    FireInputEdited();
}

// The common end of an edit to the area or a combustion value. With Hc = 17.5 and m = 0.8, a typed
// 7 MW gives 7 / 17.5 / 0.8 = 0.5 kg/s; changing m to 0.4 makes it 1 kg/s, which may leave the
// permitted range although the table was not touched.
void FirePage::FireInputEdited()
{
    // The derived columns of a user fire scale with the fire area, Hc and m: the check judges them
    // as the run will take them.
    if (!DesignFireSelected())
        userFire_->Recompute();
    ApplyFireCheck();
    MarkChangedAlways();
}

// The order counts: the committed table is loaded, the new area rescales it, the result is stored,
// and only then is the snapshot taken.
void FirePage::MaxFireAreaWritten(const QString& area)
{
    document::FirePage& fire = Host().Document().fire;
    // The page is closed: its controls hold what was last confirmed, its table the committed one.
    // Writing the box runs the page's change handling as an edit would (the fire risk area, the
    // user fire's derived columns, the fire marked changed); what follows is the document's at
    // once, and the snapshot's, so that a run, a save and a later Cancel of this page all see it.
    userFire_->LoadTable(fire);
    // Must not run in a quiet scope, or the handlers that do the recomputing would return at once.
    // A text equal to the present one sends no signal.
    txtFireArea->setText(area);
    // Applies to the document the rule that FireAreaChanged has just applied to the boxes.
    SetMaxFireArea(fire, area);
    // Stores the table after the new area has gone through its derived columns; earlier, the
    // document would keep the old ones.
    userFire_->Commit(fire);
    SaveWindow();
}

void FirePage::CombustionWritten()
{
    document::FirePage& fire = Host().Document().fire;
    // The new values are in the document already, so the whole page is read again and anything
    // unconfirmed in its controls is replaced.
    Load(Host().Document());
    if (!DesignFireSelected()) {
        // Load derives the columns on the page only. They are recomputed and committed here so
        // that the document's table agrees with the new combustion values, and then checked once
        // more.
        userFire_->Recompute();
        userFire_->Commit(fire);
        ApplyFireCheck();
    }
    // Taken last, so that the snapshot includes the recomputed table.
    SaveWindow();
    // The values written may fail this page's check (a derived rate out of its range): the page
    // answers at once rather than the run.
    Host().JudgeConfirmedPages(nullptr);
}

// Nothing shown on the page is derived from the fuel height, so there is no recomputation before
// the check.
void FirePage::FuelHeightChanged()
{
    if (Quiet())
        return;
    ApplyFireCheck();
    MarkChangedAlways();
}

// Fills the page from the document without marking it changed. Confirmed data, a cancelled edit
// and combustion values written elsewhere come in this way.
void FirePage::Load(const document::ProjectData& project)
{
    const document::FirePage& fire = project.fire;
    {
        QuietScope quiet(*this);
        // Closes an open cell edit first, so that its pending text cannot end up in the rows
        // loaded below.
        CommitGridEdits();
        // A stored value other than 1 selects the design fire.
        SelectOption({optFireCurve[0], optFireCurve[1]}, fire.optFireCurve == 1 ? 1 : 0);
        txtFireArea->setText(fire.txtFireArea);
        txtFireElevation->setText(fire.txtFireElevation);
        txtFuelHeight->setText(fire.txtFuelHeight);
        // Loaded before the measures, whose design fire load reads the efficiency from its box.
        for (std::size_t index : kCombustionBoxes)
            txtParameters(index).setText(project.parameters.txtParameters[index]);
        // The occupancy row first: the design fire load density reads its fire load.
        occupancy_->Load(fire);
        measures_->Load(fire);
        userFire_->Load(fire);
        // Needs the occupancy and the selected button, and refills the list of models, so the
        // stored model can only be chosen after it.
        ShowKindOfFire(false);
        // The check judges, and OK commits, the derived cells that the loaded values give.
        if (!DesignFireSelected())
            userFire_->Derive();
        // A stored index outside the list falls back to no combustion model: with three entries, 0
        // to 2 are taken, while -1 or 3 becomes 0.
        if (DesignFireSelected())
            cboCombustion->setCurrentIndex(fire.cboCombustion >= 0 && fire.cboCombustion < cboCombustion->count()
                                               ? fire.cboCombustion
                                               : kNoCombustionModel);
        else
            userFire_->FillCombustionList(fire.cboCombustion);
    }
    // Runs once the quiet scope has ended, on the complete set of loaded values.
    ApplyFireCheck();
}

void FirePage::Commit(document::ProjectData& project)
{
    // Takes the text still being typed in a cell, which would otherwise be missing from what is
    // stored.
    CommitGridEdits();
    document::FirePage& fire = project.fire;
    fire.optFireCurve = DesignFireSelected() ? 0 : 1;
    fire.txtFireArea = txtFireArea->text();
    fire.txtFireElevation = txtFireElevation->text();
    fire.txtFuelHeight = txtFuelHeight->text();
    // Stored as a position in the list shown at the moment, so it has to be read together with the
    // kind of fire.
    fire.cboCombustion = cboCombustion->currentIndex();
    for (std::size_t index : kCombustionBoxes)
        project.parameters.txtParameters[index] = txtParameters(index).text();
    // The parts are stored whichever kind of fire is selected, so the data of the hidden kind is
    // kept for a later switch.
    measures_->Commit(fire);
    occupancy_->Commit(fire);
    userFire_->Commit(fire);
}

void FirePage::Prepare()
{
    const document::FirePage& fire = Host().Document().fire;
    // A maximum fire area that reached the document without the page.
    if (txtFireArea->text() != fire.txtFireArea)
        txtFireArea->setText(fire.txtFireArea);
    // Comes after the area has been brought in line, since the fire risk area may follow it.
    if (DesignFireSelected())
        occupancy_->ShowForOccupancy();
    // Done for both kinds of fire, so that the table is the document's even if the user only
    // switches to it later.
    userFire_->LoadTable(fire);
}

void FirePage::Opened()
{
    ApplyFireCheck();
}

// The callback is optional; without one, confirming does nothing more here.
void FirePage::Confirmed()
{
    if (chartLoad_)
        chartLoad_();
}

void FirePage::Cancelled()
{
    // Every field, the user fire table and the labels derived from them return to what the
    // document holds: the state of the last OK.
    Load(Host().Document());
    // Cleared after the reload, so that nothing done on the way leaves the page marked. The other
    // flag of the pair is not touched.
    ChangeFlags().Changed = false;
}

} // namespace fyrel::pages
