/*
 * Edits the layers, openings and wall length of the boundary selected on the compartment page, and
 * for the ceiling its groups of horizontal openings. Prepare copies the stored values into the
 * grids and shows the sections that apply; edits are then rechecked and marked as changes until
 * Commit writes the grids back to the project's stores. The selected boundary is asked from the
 * compartment page at each use and not kept here, so loading, change flags and Commit agree only
 * while that selection stays the same.
 */
#include "app/pages/compartment/layers_page.h"

#include "app/document/locale_numbers.h"
#include "app/pagekit/grid_editor/combo_cell_editor.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/page_host.h"
#include "app/pages/compartment/calc/boundary_codes.h"
#include "app/pages/compartment/compartment_page.h"
#include "app/pages/compartment/control_names.h"
#include "app/pages/compartment/calc/count_text.h"
#include "app/pages/compartment/illustration.h"
#include "app/pages/compartment/calc/layers_check.h"
#include "app/pages/compartment/layers_grids.h"
#include "app/pages/compartment/row_commands.h"
#include "app/pages/compartment/up_down.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

namespace fyrel::pages {

namespace {

constexpr int kMaxGroups = document::kHorzGroups;
// Grid columns are one higher than the property's index in the stores, because column 0 holds the
// row labels: the material, property 0, is in column 1.
constexpr int kMaterialColumn = 1;
constexpr int kVariationColumn = 4;
constexpr int kAdiabaticColumn = 5;
constexpr int kGroupVariationColumn = 3;

// Indices into picLayers_; they must match the order of the kinds in Build.
constexpr int kPictureLayers = 0;
constexpr int kPictureOpenings = 1;
constexpr int kPictureHorizontal = 2;

pagekit::PageInfo LayersInfo(CompartmentPage& compartment)
{
    pagekit::PageInfo info;
    info.frameName = QStringLiteral("fraLayers");
    info.title = QStringLiteral("Layers");
    info.snapshotSlot = 2;
    info.parent = &compartment;
    info.parentTitle = QStringLiteral("Compartment");
    return info;
}

// Loops and grids count in int, the arrays in size_t. The index must not be negative: -1 would
// become the largest size_t.
std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

// The sections of "Fyrel.sys" that hold a listed material's properties, by grid column 3 to 7.
const std::array<QString, 5>& MaterialSections()
{
    // Built at the first call and shared by later ones. The order must follow the grid's columns,
    // since MaterialChosen writes entry i to the column i places after the unit mass.
    static const std::array<QString, 5> sections{document::sysdata::kMaterialUnitMass,
                                                 document::sysdata::kMaterialConductivity,
                                                 document::sysdata::kMaterialSpecificHeat,
                                                 document::sysdata::kHotEmissivity, document::sysdata::kColdEmissivity};
    return sections;
}

// A layer property as the layers page's OK stores it: a double-precision number read in the user's
// number format, or empty. A text that is no number is stored empty, as no reader could use it.
document::StoreCell LayerNumber(const QString& text)
{
    if (!document::IsValidNumber(text))
        return {};
    // The text goes through the file's number format and back, so the stored double is the one
    // that reading this format yields.
    return document::StoreCell::Double(document::ReadFileNumber(document::FormatFileNumber(text)));
}

} // namespace

LayersPage::LayersPage(pagekit::PageHost& host, CompartmentPage& compartment, const document::SystemData& systemData,
                       document::SystemDataFile definitions, QWidget* parent)
    : Page(host, LayersInfo(compartment), parent), compartment_(compartment), systemData_(systemData),
      definitions_(std::move(definitions)), cells_(host.IgnoreChange(), this)
{
    // Build creates the controls that ConnectEditors wires up and InitLayers fills, so these steps
    // cannot change places.
    Build();
    ConnectEditors();
    compartment_.SetLayersPage(*this);
    // The in-cell editors' texts belong to no value of the page.
    for (const char* editor : {"txtEdit", "txtEditO", "txtEditH"})
        Snapshot().KeepOnRestore(QString::fromLatin1(editor));
    // The signals are connected by now, so the texts set in InitLayers can reach handlers that
    // mark a change. Putting the flags back afterwards keeps the building of the page from
    // counting as an edit.
    const document::PageFlags flags = Host().Flags();
    InitLayers();
    Host().Flags() = flags;
}

void LayersPage::Build()
{
    auto* layout = new QGridLayout(this);
    // Two heading rows and one label column are added to the data: 4 layers with 7 properties need
    // 6 x 8, and 3 openings with 5 properties need 5 x 6.
    msgLayers_ = Named(new pagekit::Grid(6, 8, 2, 1, this), QStringLiteral("msgLayers"));
    msgOpenings_ = Named(new pagekit::Grid(5, 6, 2, 1, this), QStringLiteral("msgOpenings"));
    msgHorz_ = Named(new pagekit::Grid(kMaxGroups + 2, 4, 2, 1, this), QStringLiteral("msgHorz"));
    msgLayers_->setWhatsThis(QStringLiteral("The layers of the boundary, from the inside (Layer 1) outwards."));
    msgOpenings_->setWhatsThis(
        QStringLiteral("The openings of the wall: sill and soffit heights above the floor, width, "
                       "variation and whether the opening is adiabatic."));

    txtHorz_ = Named(new QLineEdit(this), QStringLiteral("txtHorz"));
    updHorz_ = new UpDown(QStringLiteral("updHorz"), *txtHorz_, 0, kMaxGroups, this);
    lblHorz_ = Named(new QLabel(QStringLiteral("Equal Diameter Groups:"), this), QStringLiteral("lblHorz"));
    lblHorz_->setBuddy(txtHorz_);

    txtWallLength_ = Named(new QLineEdit(this), QStringLiteral("txtWallLength"));
    // Label 1 is the caption and label 2 the unit. Label 0 starts empty and takes the length that
    // ApplySections derives for a rectangular compartment.
    const std::array<QString, 3> lengthTexts{QString(), QStringLiteral("&Wall Length:"), QStringLiteral("m")};
    for (int i = 0; i < 3; ++i)
        lblWallLength_[At(i)] = Named(new QLabel(lengthTexts[At(i)], this), Indexed("lblWallLength", i));
    lblWallLength_[1]->setBuddy(txtWallLength_);

    // The index belongs to the control's name and not to its place: hint 2 goes under the layers
    // grid, hint 0 below that and hint 1 under the openings.
    const std::array<QString, 3> hints{
        QStringLiteral("To delete or insert a row, right click on a row header and select the appropriate command from "
                       "the popup menu."),
        QStringLiteral("Define your openings if any (up to three openings in a single wall). Click in the desired cell "
                       "and input your values. Start from Opening 1."),
        QStringLiteral("Enter each layer on a single row in the table above (up to four layers). Just click in a cell "
                       "and edit it's value. If not found in the list of materials you can define your own material, "
                       "by filling in the apropriate cells. Define your layers starting from Layer 1 (Inside).")};
    std::array<QLabel*, 3> lblHints{};
    for (int i = 0; i < 3; ++i) {
        lblHints[At(i)] = Named(new QLabel(hints[At(i)], this), Indexed("lblHints", i));
        lblHints[At(i)]->setWordWrap(true);
    }

    auto* pictures = new QWidget(this);
    auto* pictureLayout = new QVBoxLayout(pictures);
    const std::array<IllustrationKind, 3> kinds{IllustrationKind::Layers, IllustrationKind::VerticalOpening,
                                                IllustrationKind::HorizontalOpenings};
    for (int i = 0; i < 3; ++i) {
        picLayers_[At(i)] = new Illustration(Indexed("picLayers", i), kinds[At(i)], pictures);
        pictureLayout->addWidget(picLayers_[At(i)]);
        // The layers picture is the one shown at first.
        picLayers_[At(i)]->setHidden(i != kPictureLayers);
    }

    // The in-cell editors lie over the grids; the combo boxes each in a clipping frame of its own.
    txtEdit_ = Named(new QLineEdit(this), QStringLiteral("txtEdit"));
    txtEditO_ = Named(new QLineEdit(this), QStringLiteral("txtEditO"));
    txtEditH_ = Named(new QLineEdit(this), QStringLiteral("txtEditH"));
    cboEdit_ = new pagekit::ComboCellEditor(QStringLiteral("fraEdit"), QStringLiteral("cboEdit"), this);
    cboEditO_ = new pagekit::ComboCellEditor(QStringLiteral("fraEditO"), QStringLiteral("cboEditO"), this);
    cboEditO1_ = new pagekit::ComboCellEditor(QStringLiteral("fraEditO1"), QStringLiteral("cboEditO1"), this);

    auto* ok = Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdLayers"));
    auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cmdEscLayers"));
    ok->setWhatsThis(QStringLiteral("Keeps the layers and openings of this wall and returns to the compartment."));
    cancel->setWhatsThis(QStringLiteral("Returns to the compartment without keeping the changes of this wall."));
    SetButtons(ok, cancel);

    layout->addWidget(msgLayers_, 0, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lblHints[2], 1, 0, 1, 3);
    layout->addWidget(lblHints[0], 2, 0, 1, 3);
    layout->addWidget(msgOpenings_, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lblHints[1], 4, 0, 1, 2);
    auto* horz = new QHBoxLayout;
    horz->addWidget(lblHorz_);
    horz->addWidget(txtHorz_);
    horz->addWidget(updHorz_);
    horz->addStretch();
    layout->addLayout(horz, 5, 0, 1, 2);
    layout->addWidget(msgHorz_, 6, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    auto* length = new QHBoxLayout;
    length->addWidget(lblWallLength_[1]);
    length->addWidget(txtWallLength_);
    // Shares the line with the box. ApplySections sees to it that at most one of the two has a
    // length to show.
    length->addWidget(lblWallLength_[0]);
    length->addWidget(lblWallLength_[2]);
    length->addStretch();
    layout->addLayout(length, 7, 0, 1, 2);
    // Takes rows 3 to 7 of the third column, beside the openings, groups and wall length, which
    // end at the second.
    layout->addWidget(pictures, 3, 2, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 8, 0, 1, 3);
}

void LayersPage::ConnectEditors()
{
    // Free text is allowed here, so the user can name a material that is not in the list.
    cboEdit_->SetEditable(true);
    // The letters are paired with item indices, so the pairs must keep to the order of
    // VariationTexts.
    cboEditO_->SetItems(VariationTexts(),
                        {{QLatin1Char('C'), 0}, {QLatin1Char('T'), 1}, {QLatin1Char('S'), 2}, {QLatin1Char('L'), 3}});
    // Yes is item 0 and No is item 1, as the two pairs below expect.
    cboEditO1_->SetItems({QString::fromLatin1(kAdiabaticYes), QString::fromLatin1(kAdiabaticNo)},
                         {{QLatin1Char('Y'), 0}, {QLatin1Char('N'), 1}});
    cells_.AddGrid(*msgLayers_, pagekit::GridRules{false, false, true, false}, *txtEdit_);
    cells_.SetComboEditor(*msgLayers_, kMaterialColumn, *cboEdit_);
    cells_.AddGrid(*msgOpenings_, pagekit::GridRules{false, false, true, false}, *txtEditO_);
    cells_.SetComboEditor(*msgOpenings_, kVariationColumn, *cboEditO_);
    cells_.SetComboEditor(*msgOpenings_, kAdiabaticColumn, *cboEditO1_);
    cells_.AddGrid(*msgHorz_, pagekit::GridRules{true, true, false, false}, *txtEditH_);
    cells_.SetComboEditor(*msgHorz_, kGroupVariationColumn, *cboEditO_);
    pagekit::ConnectToPage(cells_, *this);

    // Serves the edits that need no more than a check and a mark, and is handed to the row
    // commands as well.
    const auto checkAndMark = [this] {
        Recheck();
        MarkChanged();
    };
    connect(txtEdit_, &QLineEdit::textChanged, this, checkAndMark);
    connect(&cboEdit_->Combo(), &QComboBox::editTextChanged, this, checkAndMark);
    // This signal comes from the user's choice of an item, not from code that changes the current
    // index, so refilling the list does not overwrite property cells.
    connect(&cboEdit_->Combo(), &QComboBox::activated, this, &LayersPage::MaterialChosen);
    connect(&cboEditO_->Combo(), &QComboBox::currentIndexChanged, this, checkAndMark);
    connect(&cboEditO1_->Combo(), &QComboBox::currentIndexChanged, this, checkAndMark);
    connect(txtEditO_, &QLineEdit::textChanged, this, &LayersPage::OpeningNumberEdited);
    connect(txtEditH_, &QLineEdit::textChanged, this, &LayersPage::GroupNumberEdited);
    // The length is stored by OK: a changed length is a change of the boundary.
    connect(txtWallLength_, &QLineEdit::textChanged, this, checkAndMark);
    // Has a handler of its own because a new count also greys and empties rows of the groups grid.
    connect(txtHorz_, &QLineEdit::textChanged, this, &LayersPage::GroupCountChanged);

    // The picture of the section that has the focus: the grid the editor is open on, since the
    // openings and the horizontal groups share the editor of their variation column.
    connect(&cells_, &pagekit::GridCellEditor::EditorFocused, this, [this] {
        const auto open = cells_.Open();
        if (!open)
            return;
        if (open->grid == msgLayers_)
            ShowLayersPicture(kPictureLayers);
        else if (open->grid == msgOpenings_)
            ShowLayersPicture(kPictureOpenings);
        else if (open->grid == msgHorz_)
            ShowLayersPicture(kPictureHorizontal);
    });
    // The grids report focus themselves too, so the picture follows even when no cell editor is
    // open.
    connect(msgLayers_, &pagekit::Grid::GotFocus, this, [this] { ShowLayersPicture(kPictureLayers); });
    connect(msgOpenings_, &pagekit::Grid::GotFocus, this, [this] { ShowLayersPicture(kPictureOpenings); });
    connect(msgHorz_, &pagekit::Grid::GotFocus, this, [this] { ShowLayersPicture(kPictureHorizontal); });
    // eventFilter watches these two for focus, since they belong to no grid and would otherwise
    // not change the picture.
    txtHorz_->installEventFilter(this);
    updHorz_->installEventFilter(this);

    rows_ = new RowCommands(cells_, checkAndMark, *this);
    // The groups grid is left out: its rows in use are ruled by the count in txtHorz_, not by
    // inserting and deleting.
    rows_->AddGrid(*msgLayers_, kLayersLastColumn);
    rows_->AddGrid(*msgOpenings_, kOpeningsLastColumn);
}

void LayersPage::InitLayers()
{
    LayoutLayersGrid(*msgLayers_);
    LayoutOpeningsGrid(*msgOpenings_);
    LayoutHorzGrid(*msgHorz_);
    msgLayers_->Clear();
    updHorz_->setValue(0);
    txtHorz_->setText(QStringLiteral("0"));
}

// A result of 0 stands for no selected boundary, and callers have to test for it before using wall
// - 1 as an index.
int LayersPage::Boundary() const
{
    return WallNumber(compartment_.SelectedBoundary());
}

// With no boundary selected, a change lands in a pair of flags of the page's own and leaves the
// flags of the walls alone.
document::PageFlagPair& LayersPage::ChangeFlags()
{
    const int wall = Boundary();
    return wall == 0 ? noBoundary_ : Host().Flags().Wall(wall);
}

// A number outside the pictures changes nothing; otherwise picture n is the only one left showing.
void LayersPage::ShowLayersPicture(int n)
{
    if (n < 0 || n >= static_cast<int>(picLayers_.size()))
        return;
    for (int i = 0; i < static_cast<int>(picLayers_.size()); ++i)
        picLayers_[At(i)]->setHidden(i != n);
}

// --- Loading

void LayersPage::Load(const document::ProjectData&)
{
    // A new or read analysis shows the page empty, with no groups; the boundary's values are loaded
    // when the page opens. This is no edit of any boundary.
    const document::PageFlags flags = Host().Flags();
    // The cell is left before the grids are emptied, so that no editor stays open over a cleared
    // cell.
    cells_.LeaveCell();
    msgLayers_->Clear();
    msgOpenings_->Clear();
    msgHorz_->Clear();
    updHorz_->setValue(0);
    txtHorz_->setText(QStringLiteral("0"));
    Host().Flags() = flags;
}

// Fills the grids from one boundary's stores. Walls count from 1 and the stores from 0, so wall 2
// is read from index 1. A number outside the range leaves the page as it is.
void LayersPage::LayersLoad(int wall)
{
    if (wall < 1 || wall > document::kBoundaryCount)
        return;
    const document::BoundaryStores& stores = Host().Document().stores;
    {
        // Refilling the list is no edit: the editor takes its text from the cell when it opens.
        QComboBox& materials = cboEdit_->Combo();
        // Without the blocker, clear and addItems could emit editTextChanged and so run
        // checkAndMark. It ends with this scope.
        const QSignalBlocker quiet(materials);
        materials.clear();
        materials.addItems(systemData_.WallMaterialNames);
    }

    const auto& layers = stores.WallLayers[At(wall - 1)];
    for (int l = 0; l < document::kLayersPerBoundary; ++l) {
        for (int p = 0; p < document::kLayerProperties; ++p)
            msgLayers_->SetTextMatrix(kFirstDataRow + l, p + 1, layers[At(l)][At(p)].DisplayText());
    }
    const auto& openings = stores.WallOpenings[At(wall - 1)];
    for (int o = 0; o < document::kOpeningsPerBoundary; ++o) {
        const int row = kFirstDataRow + o;
        const document::OpeningCells& opening = openings[At(o)];
        for (int p = 0; p < document::kOpeningProperties; ++p)
            msgOpenings_->SetTextMatrix(row, p + 1, opening[At(p)].DisplayText());
        // An opening counts as present if its sill is a number. The loop above has written the
        // properties as stored, codes included; the two code columns are now replaced by their
        // texts, or emptied when there is no opening.
        const bool exists = document::IsValidNumber(opening[document::opening::kSill].DisplayText());
        msgOpenings_->SetTextMatrix(row, kVariationColumn,
                                    exists ? VariationText(opening[document::opening::kVariation]) : QString());
        msgOpenings_->SetTextMatrix(row, kAdiabaticColumn,
                                    exists ? AdiabaticText(opening[document::opening::kAdiabatic]) : QString());
    }
    // The groups belong to the ceiling, and the floor shows them empty. A wall needs neither, as
    // ApplySections hides the section for it.
    if (wall == kCeiling) {
        updHorz_->setValue(stores.HorzGroupCount);
        // The count goes in before the cells: a changed text runs GroupCountChanged, which empties
        // the rows beyond the count and would wipe cells filled earlier.
        txtHorz_->setText(QString::number(stores.HorzGroupCount));
        for (int g = 0; g < document::kHorzGroups; ++g) {
            const int row = kFirstDataRow + g;
            const document::HorzCells& group = stores.HorzOpenings[At(g)];
            msgHorz_->SetTextMatrix(row, 1, group[document::horz::kDiameter].DisplayText());
            msgHorz_->SetTextMatrix(row, 2, group[document::horz::kNumber].DisplayText());
            // A group without a code gets an empty cell and not a default variation.
            const document::StoreCell& code = group[document::horz::kVariation];
            msgHorz_->SetTextMatrix(row, kGroupVariationColumn,
                                    document::IsValidNumber(code.DisplayText()) ? VariationText(code) : QString());
        }
    } else if (wall == kFloor) {
        updHorz_->setValue(0);
        txtHorz_->setText(QStringLiteral("0"));
        msgHorz_->Clear();
    }
}

// Turns the page to the selected boundary: caption, values, then the sections that apply. With no
// boundary selected LayersLoad does nothing, and the grids keep what they held.
void LayersPage::Prepare()
{
    const int wall = Boundary();
    const bool isWall = wall >= kFirstWall && wall <= kLastWall;
    const QString prefix = isWall ? QStringLiteral("Layers and Openings ") : QStringLiteral("Layers ");
    Host().SetCaption(
        pagekit::CaptionWithProject(prefix + compartment_.SelectedBoundary(), Host().Document().ProjectName));
    LayersLoad(wall);
    ApplySections(wall);
}

// Fits the page to the boundary. A wall shows its openings and hides the groups; any other
// boundary hides the openings and shows the groups, which are active only for a ceiling whose
// floor shape and roof allow openings.
void LayersPage::ApplySections(int wall)
{
    const CompartmentShape shape = compartment_.Shape();
    const bool isWall = wall >= kFirstWall && wall <= kLastWall;
    msgOpenings_->setHidden(!isWall);
    if (isWall)
        SetHorzSection(HorzSection::Hidden);
    else if (wall == kCeiling && CeilingTakesOpenings(shape.rectangular, shape.roof))
        SetHorzSection(HorzSection::Active);
    else
        SetHorzSection(HorzSection::Greyed);

    // The picture last shown stays while it belongs to this boundary: vertical openings are a
    // wall's and horizontal ones the ceiling's; another boundary shows its layers instead.
    const bool keepsPicture = (picLayers_[kPictureOpenings]->isHidden() || isWall)
                              && (picLayers_[kPictureHorizontal]->isHidden() || wall == kCeiling);
    // Going from a wall with its openings picture to the ceiling, for example, falls back to the
    // layers.
    if (!keepsPicture)
        ShowLayersPicture(kPictureLayers);

    // Only a wall of a compartment that is not rectangular has a length of its own to type in.
    const bool lengthBox = isWall && !shape.rectangular;
    lblWallLength_[1]->setVisible(isWall);
    lblWallLength_[2]->setVisible(isWall);
    txtWallLength_->setVisible(lengthBox);
    // A rectangular compartment's wall takes its length from the depth (walls 1 and 3) or length.
    lblWallLength_[0]->setText(isWall && shape.rectangular ? (wall % 2 == 1 ? shape.depth : shape.length) : QString());
    if (lengthBox) {
        bool& ignore = Host().IgnoreChange();
        // The flag is shared with the cell editor and the host, so its earlier value is put back
        // and not simply false; a caller that had already raised it still finds it raised.
        const bool was = ignore;
        ignore = true;
        txtWallLength_->setText(WallLengthText(Host().Document().stores.WallLengths[At(wall - 1)]));
        ignore = was;
    }
}

void LayersPage::SetHorzSection(HorzSection section)
{
    const bool shown = section != HorzSection::Hidden;
    const bool active = section == HorzSection::Active;
    for (QWidget* control : std::initializer_list<QWidget*>{msgHorz_, txtHorz_, updHorz_, lblHorz_}) {
        control->setVisible(shown);
        if (shown)
            control->setEnabled(active);
    }
    // A greyed grid shows its cells on the button face, in grey text.
    QPalette colours = msgHorz_->palette();
    // Only the disabled colours change, so the grid has its usual look again once it is enabled.
    colours.setColor(QPalette::Disabled, QPalette::Base, colours.color(QPalette::Active, QPalette::Button));
    msgHorz_->setPalette(colours);
}

// --- Handlers

void LayersPage::GroupCountChanged(const QString& text)
{
    // Text that is no number from 0 to kMaxGroups, such as an empty box while typing, leaves the
    // rows alone, but is still checked and marked below.
    if (const std::optional<int> count = TypedCount(text, 0, kMaxGroups)) {
        updHorz_->setValue(*count);
        // With a count of 1, group 1 is open for input, and groups 2 and 3 are greyed and emptied.
        for (int g = 1; g <= kMaxGroups; ++g) {
            const int row = kFirstDataRow + g - 1;
            for (int col = 1; col <= kHorzLastColumn; ++col)
                msgHorz_->SetCellGreyed(row, col, g > *count);
            // What stood in the row is lost: lowering the count from 3 to 1 and raising it again
            // brings back empty rows.
            if (g > *count)
                ClearRow(*msgHorz_, row, kHorzLastColumn);
        }
    }
    Recheck();
    // A count reset while no boundary is selected is no change of any boundary.
    if (Boundary() != 0)
        MarkChangedAlways();
}

// Replaces the five listed properties of the current layer with those of the chosen material. The
// thickness stays as typed, since it belongs to the layer and not to the material.
void LayersPage::MaterialChosen(int index)
{
    const QString name = cboEdit_->Combo().itemText(index);
    const int row = msgLayers_->Row();
    for (std::size_t i = 0; i < MaterialSections().size(); ++i) {
        // A property missing from the file reads as 0.
        const double value = document::ReadFileNumber(definitions_.ReadValue(MaterialSections()[i], name));
        // The unit mass sits in column 3, so i 0 goes there and i 4, the cold emissivity, to
        // column 7.
        msgLayers_->SetTextMatrix(row, document::layer::kUnitMass + 1 + static_cast<int>(i),
                                  document::FormatGeneral(value));
    }
    Recheck();
    MarkChanged();
}

void LayersPage::OpeningNumberEdited(const QString& text)
{
    // Also while the editor copies its cell: an opening gets its usual variation and flag at once.
    if (document::IsValidNumber(text)) {
        const int row = msgOpenings_->Row();
        // Only an empty cell is filled, so a variation or flag chosen earlier survives a new
        // number.
        if (msgOpenings_->TextMatrix(row, kVariationColumn).isEmpty())
            msgOpenings_->SetTextMatrix(row, kVariationColumn, VariationTexts().at(0));
        if (msgOpenings_->TextMatrix(row, kAdiabaticColumn).isEmpty())
            msgOpenings_->SetTextMatrix(row, kAdiabaticColumn, QString::fromLatin1(kAdiabaticNo));
    }
    // Reached for text that is no number as well, so emptying a cell is checked and marked too.
    Recheck();
    MarkChanged();
}

void LayersPage::GroupNumberEdited(const QString& text)
{
    if (document::IsValidNumber(text)) {
        const int row = msgHorz_->Row();
        // A number in either the diameter or the count cell is enough to give the group the first
        // variation, unless it already has one.
        if (msgHorz_->TextMatrix(row, kGroupVariationColumn).isEmpty())
            msgHorz_->SetTextMatrix(row, kGroupVariationColumn, VariationTexts().at(0));
    }
    Recheck();
    MarkChanged();
}

bool LayersPage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it goes on to the base class in either case, so the focus change
    // itself takes its normal course.
    if (event->type() == QEvent::FocusIn && (watched == txtHorz_ || watched == updHorz_)) {
        ShowLayersPicture(kPictureHorizontal);
        // With the whole count selected, the next digit typed replaces it.
        if (watched == txtHorz_)
            txtHorz_->selectAll();
    }
    return pagekit::Page::eventFilter(watched, event);
}

// --- Check, OK

void LayersPage::CheckInputs(document::FieldCheck& check) const
{
    // Cell values are handed over as texts and not as numbers, so the check can tell an empty cell
    // from a mistyped one.
    LayersCheckInput in;
    for (int l = 0; l < document::kLayersPerBoundary; ++l) {
        for (int p = 0; p < document::kLayerProperties; ++p)
            in.layers[At(l)][At(p)] = cells_.CellText(*msgLayers_, kFirstDataRow + l, p + 1);
    }
    for (int o = 0; o < document::kOpeningsPerBoundary; ++o) {
        // Sill, soffit and width only; variation and adiabatic are picked from lists.
        for (int p = 0; p < 3; ++p)
            in.openings[At(o)][At(p)] = cells_.CellText(*msgOpenings_, kFirstDataRow + o, p + 1);
    }
    for (int g = 0; g < document::kHorzGroups; ++g) {
        // Diameter and number of openings; the variation is again picked from a list.
        for (int p = 0; p < 2; ++p)
            in.groups[At(g)][At(p)] = cells_.CellText(*msgHorz_, kFirstDataRow + g, p + 1);
    }
    in.horzEnabled = msgHorz_->isEnabled();
    // GroupCountChanged sets this value only for text that is a count, so it may lag behind the
    // box. The text is passed along to show what is really typed.
    in.groupCount = updHorz_->value();
    in.groupCountText = txtHorz_->text();
    const CompartmentShape shape = compartment_.Shape();
    in.height = shape.height;
    const int wall = Boundary();
    // The outline exists only for a wall with a numeric height; otherwise the input keeps its
    // default. A rise that is no number counts as 0.
    if (wall >= kFirstWall && wall <= kLastWall && document::IsValidNumber(shape.height))
        in.outline =
            WallOutlineOf(shape.roof, shape.rectangular, document::ParseNumber(shape.height),
                          document::IsValidNumber(shape.rise) ? document::ParseNumber(shape.rise) : 0.0f, wall);
    in.floorArea = shape.floorArea;
    // isHidden asks for the box's own state, whereas isVisible would also be false whenever the
    // page itself is not on screen.
    in.wallLengthBoxShown = !txtWallLength_->isHidden();
    // Without the box the label is used, which holds the depth or length of a rectangular
    // compartment and is empty for a ceiling or floor.
    in.wallLength = in.wallLengthBoxShown ? txtWallLength_->text() : lblWallLength_[0]->text();
    in.wallName = compartment_.SelectedBoundary();
    CheckLayers(in, check);
}

// Writes the page to the stores of the selected boundary. The values come from the grids
// themselves, not from the in-cell editors. With no boundary selected nothing is written.
void LayersPage::Commit(document::ProjectData& project)
{
    const int wall = Boundary();
    if (wall == 0)
        return;
    document::BoundaryStores& stores = project.stores;
    // The project holds a single set of groups, not one for each boundary, so confirming a wall or
    // the floor must not touch it.
    if (wall == kCeiling) {
        stores.HorzGroupCount = static_cast<std::int16_t>(updHorz_->value());
        // Rows beyond the count are written too. GroupCountChanged has emptied them, so no earlier
        // group stays behind in the stores.
        for (int g = 0; g < document::kHorzGroups; ++g) {
            const int row = kFirstDataRow + g;
            document::HorzCells& group = stores.HorzOpenings[At(g)];
            // Diameter and number are stored as the text typed, unlike the numbers of a layer,
            // which LayerNumber converts.
            group[document::horz::kDiameter] = document::StoreCell::Text(msgHorz_->TextMatrix(row, 1));
            group[document::horz::kNumber] = document::StoreCell::Text(msgHorz_->TextMatrix(row, 2));
            const auto code = VariationCode(msgHorz_->TextMatrix(row, kGroupVariationColumn));
            // A text without a variation code is stored as an empty cell.
            group[document::horz::kVariation] = code ? document::StoreCell::Integer(*code) : document::StoreCell();
        }
    }
    for (int l = 0; l < document::kLayersPerBoundary; ++l) {
        document::LayerCells& layer = stores.WallLayers[At(wall - 1)][At(l)];
        const int row = kFirstDataRow + l;
        // The material name stays text; the properties after it become doubles or empty cells.
        layer[document::layer::kMaterial] = document::StoreCell::Text(msgLayers_->TextMatrix(row, kMaterialColumn));
        for (int p = document::layer::kThickness; p < document::kLayerProperties; ++p)
            layer[At(p)] = LayerNumber(msgLayers_->TextMatrix(row, p + 1));
    }
    for (int o = 0; o < document::kOpeningsPerBoundary; ++o) {
        document::OpeningCells& opening = stores.WallOpenings[At(wall - 1)][At(o)];
        const int row = kFirstDataRow + o;
        for (int p = document::opening::kSill; p <= document::opening::kWidth; ++p) {
            const QString text = msgOpenings_->TextMatrix(row, p + 1);
            // There are three outcomes: an empty text empties the stored cell, a number is stored
            // in single precision, and any other text leaves the stored value as it was.
            if (text.isEmpty())
                opening[At(p)] = document::StoreCell();
            else if (document::IsValidNumber(text))
                opening[At(p)] = document::StoreCell::Single(document::ParseNumber(text));
        }
        const auto variation = VariationCode(msgOpenings_->TextMatrix(row, kVariationColumn));
        opening[document::opening::kVariation] =
            variation ? document::StoreCell::Integer(*variation) : document::StoreCell();
        // Unlike the variation, a text without a code leaves the stored flag unchanged. LayersLoad
        // does not show that flag while the sill is no number.
        if (const auto adiabatic = AdiabaticCode(msgOpenings_->TextMatrix(row, kAdiabaticColumn)))
            opening[document::opening::kAdiabatic] = document::StoreCell::Integer(*adiabatic);
    }
    // The box is shown only for a wall of a compartment that is not rectangular. In a rectangular
    // one the length follows from depth or length and is not written here.
    if (!txtWallLength_->isHidden())
        stores.WallLengths[At(wall - 1)] = document::ParseNumber(txtWallLength_->text());
}

void LayersPage::Confirmed()
{
    // The compartment page is told which boundary was confirmed; without a selection there is none
    // to report.
    if (const int wall = Boundary(); wall != 0)
        compartment_.BoundaryConfirmed(wall);
}

} // namespace fyrel::pages
