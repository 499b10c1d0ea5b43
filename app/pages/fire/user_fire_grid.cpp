/*
 * Edits a long table of fire points through a small grid that shows 22 of its rows at a time. The
 * numbers live in work_; the grid holds display text, and TableRow turns a grid row and the scroll
 * position into a table row, so an open editor must be closed before the window or the rows move.
 * Typing, deleting, inserting, loading a file and switching modes go through Recompute, which
 * recounts points_ and refills the untyped columns. Load fills the widgets and work_, Derive
 * completes the columns, and Commit copies the result into the document.
 */
#include "app/pages/fire/user_fire_grid.h"

#include "app/document/floor_area.h"
#include "app/document/locale_numbers.h"
#include "app/document/project_data.h"
#include "app/document/run_time_error.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/page_host.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pages/fire/fire_page.h"
#include "app/pages/fire/calc/user_fire_check.h"
#include "app/pages/fire/calc/user_fire_derivation.h"
#include "app/pages/fire/fire_widgets.h"
#include "platform/services/message_box.h"
#include "platform/services/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace fyrel::pages {

namespace {

constexpr int kGridRows = 24; // two heading rows and 22 data rows
constexpr int kFirstRow = 2;
constexpr int kShownRows = kGridRows - kFirstRow;
constexpr int kAreaColumn = 4;
constexpr int kColumnTwips = 1100;
const QString kWidestNumber = QStringLiteral("0.01142857142");
constexpr int kCellPadding = 8; // pixels beside the text of a cell

const QString kNoCombustion = QStringLiteral("No combustion model");

} // namespace

UserFireGrid::UserFireGrid(FirePage& page) : QObject(&page), page_(page)
{
    columnsFrame = new QGroupBox(QStringLiteral("User Defined Fire Columns"), &page);
    columnsFrame->setObjectName(QStringLiteral("fraFire(4)"));
    auto* modes = new QHBoxLayout(columnsFrame);
    const QString captions[] = {QStringLiteral("RHR and mf"), QStringLiteral("Only RHR"), QStringLiteral("Only mf")};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i], columnsFrame);
        option->setObjectName(QStringLiteral("optUser(%1)").arg(i));
        optUser[static_cast<std::size_t>(i)] = option;
        modes->addWidget(option);
        connect(option, &QRadioButton::toggled, this, &UserFireGrid::ColumnModeClicked);
    }
    chkUser = new QCheckBox(QStringLiteral("Fire Area"), columnsFrame);
    chkUser->setObjectName(QStringLiteral("chkUser"));
    modes->addWidget(chkUser);
    connect(chkUser, &QCheckBox::stateChanged, this, &UserFireGrid::AreaModeClicked);

    msgUserFire = new pagekit::Grid(kGridRows, 5, kFirstRow, 1, &page);
    msgUserFire->setObjectName(QStringLiteral("msgUserFire"));
    const QString headings[] = {QStringLiteral("Point"), QStringLiteral("Time"), QStringLiteral("RHR"),
                                QStringLiteral("mf"), QStringLiteral("Fire Area")};
    const QString units[] = {QString(), QStringLiteral("[sec]"), QStringLiteral("[MW]"), QStringLiteral("[kg/s]"),
                             QStringLiteral("[m\u00b2]")};
    // A cell shows its number with every digit the run takes (up to 15 significant ones): a data
    // column holds such a number of a few hundredths whole.
    const int numberTwips = platform::Twips(msgUserFire->fontMetrics().horizontalAdvance(kWidestNumber) + kCellPadding);
    for (int col = 0; col < 5; ++col) {
        msgUserFire->SetTextMatrix(0, col, headings[col]);
        msgUserFire->SetTextMatrix(1, col, units[col]);
        msgUserFire->SetColWidth(col, col == 0 ? kColumnTwips : std::max(kColumnTwips, numberTwips));
    }
    // The grid shows 22 rows of the table, every one whole; the scroll bar moves them.
    msgUserFire->FitToCells();
    fsbUserFire = new QScrollBar(Qt::Vertical, &page);
    fsbUserFire->setObjectName(QStringLiteral("fsbUserFire"));
    // The value is the number of table rows hidden above the window. With 5120 table rows the
    // largest is 5120 - 22 = 5098, which puts table row 5098 + 23 - 1 = 5120 in the last grid row.
    fsbUserFire->setRange(0, fire::kUserFireRows - kShownRows);
    fsbUserFire->setSingleStep(1);
    fsbUserFire->setPageStep(kShownRows);
    connect(fsbUserFire, &QScrollBar::valueChanged, this, &UserFireGrid::Scrolled);

    txtEdit3 = new QLineEdit(&page);
    txtEdit3->setObjectName(QStringLiteral("txtEdit3"));
    pagekit::GridRules rules;
    // Greying a cell is therefore also what keeps the user from typing into a derived column;
    // ColourColumns relies on it.
    rules.greyedCellsLocked = true;
    rules.caretAwareArrows = true;
    page.Cells().AddGrid(*msgUserFire, rules, *txtEdit3);
    connect(txtEdit3, &QLineEdit::textChanged, this, &UserFireGrid::EditorChanged);
    // The signal comes from the page's cell editor and names its grid, so commits in another grid
    // are dropped here.
    connect(&page.Cells(), &pagekit::GridCellEditor::CellEdited, this, [this](pagekit::Grid* grid, int row, int col) {
        if (grid == msgUserFire)
            CellCommitted(row, col);
    });
    connect(msgUserFire, &pagekit::Grid::KeyDown, this, &UserFireGrid::KeyDown);

    mnuFlexGrid = new QMenu(&page);
    mnuFlexGrid->setObjectName(QStringLiteral("mnuFlexGrid"));
    mnuDelete = mnuFlexGrid->addAction(QStringLiteral("Delete Row"), this, &UserFireGrid::DeleteRow);
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    mnuInsert = mnuFlexGrid->addAction(QStringLiteral("Insert Row"), this, &UserFireGrid::InsertRow);
    mnuInsert->setObjectName(QStringLiteral("mnuInsert"));
    popup_ = [](QMenu& menu, const QPoint& at) { menu.exec(at); };
    msgUserFire->verticalHeader()->viewport()->installEventFilter(this);
}

// With no column option selected this still answers OnlyRhr, so a derivation has a mode to work
// with, while ColourColumns and ApplyColumnMode treat that state as no choice.
fire::UserFireModes UserFireGrid::Modes() const
{
    fire::UserFireModes modes;
    modes.columns = optUser[0]->isChecked()   ? fire::UserFireColumns::RhrAndMf
                    : optUser[2]->isChecked() ? fire::UserFireColumns::OnlyMf
                                              : fire::UserFireColumns::OnlyRhr;
    modes.areaInput = chkUser->isChecked();
    return modes;
}

// Column 2 (RHR) is greyed under "Only mf" and column 3 (mf) under "Only RHR"; under "RHR and mf"
// neither is. The colours belong to grid rows, not table rows, so scrolling needs no recolouring.
void UserFireGrid::ColourColumns()
{
    // With no column mode selected the RHR and mf columns keep their colours.
    const bool any = optUser[0]->isChecked() || optUser[1]->isChecked() || optUser[2]->isChecked();
    for (int row = kFirstRow; row < kGridRows; ++row) {
        if (any) {
            msgUserFire->SetCellGreyed(row, 2, optUser[2]->isChecked());
            msgUserFire->SetCellGreyed(row, 3, optUser[1]->isChecked());
        }
        msgUserFire->SetCellGreyed(row, kAreaColumn, !chkUser->isChecked());
    }
}

void UserFireGrid::ApplyColumnMode()
{
    ColourColumns();
    if (!(optUser[0]->isChecked() || optUser[1]->isChecked() || optUser[2]->isChecked()))
        return;
    // With both RHR and mf typed, the heat of combustion and the efficiency derive nothing.
    const bool combustion = !optUser[0]->isChecked();
    for (QLineEdit* box : page_.CombustionBoxes()) {
        box->setEnabled(combustion);
        SetGreyed(*box, !combustion);
    }
    page_.EnableCombustionLabels(combustion);
}

void UserFireGrid::ApplyAreaMode()
{
    ColourColumns();
    const bool areaTyped = chkUser->isChecked();
    page_.txtFireArea->setEnabled(!areaTyped);
    SetGreyed(*page_.txtFireArea, areaTyped);
    page_.EnableFireAreaLabels(!areaTyped);
}

// An index the shortened list lacks falls back to 0: with "Only RHR" and the area typed there are
// two entries, so index 2 becomes 0. CheckInputs passes the position on as the combustion model,
// so the order of the entries has a meaning.
void UserFireGrid::FillCombustionList(int index)
{
    QComboBox& list = *page_.cboCombustion;
    list.clear();
    list.addItem(kNoCombustion);
    if (!optUser[0]->isChecked()) {
        list.addItem(QStringLiteral("External flaming"));
        // A fire area taken from the table leaves no room for the extended fire duration.
        if (!chkUser->isChecked())
            list.addItem(QStringLiteral("Extended fire duration"));
    }
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : 0);
}

fire::UserFireFactors UserFireGrid::Factors() const
{
    return fire::UserFireFactorsOf(page_.txtFireArea->text(),
                                   page_.txtParameters(document::parameter::kHeatOfCombustion).text(),
                                   page_.txtParameters(document::parameter::kEfficiency).text());
}

// Returns false only for a refusal, after showing its message. A table without points returns true
// but leaves the grid undrawn; callers that need it redrawn even then call ShowUserFireRows
// themselves.
bool UserFireGrid::Recompute(const std::optional<fire::UserFireEdit>& edit)
{
    const fire::UserFireRecompute result = fire::RecomputeUserFire(work_, points_, Modes(), Factors(), edit);
    if (result.outcome == fire::UserFireOutcome::Refused) {
        platform::ShowMessage(QString::fromStdString(result.message), platform::msg::kExclamation,
                              document::kApplicationTitle);
        return false;
    }
    if (result.outcome != fire::UserFireOutcome::NoPoints)
        ShowUserFireRows();
    return true;
}

// Rewrites the row numbers as well as the cells, since both depend on scroll_: at scroll value
// 100, grid row 2 shows table row 100 + 2 - 1 = 101.
void UserFireGrid::ShowUserFireRows()
{
    const char separator = DecimalSeparatorChar();
    for (int gridRow = kFirstRow; gridRow < kGridRows; ++gridRow) {
        const int row = TableRow(gridRow);
        msgUserFire->SetTextMatrix(gridRow, 0, QString::number(row));
        for (int col = 1; col <= 4; ++col)
            msgUserFire->SetTextMatrix(gridRow, col, QString::fromStdString(work_.DisplayText(row, col, separator)));
    }
}

// The column mode serves as an index into optUser, so the values of UserFireColumns must keep the
// order of the buttons: RhrAndMf 0, OnlyRhr 1, OnlyMf 2.
void UserFireGrid::TakeFile(const fire::UserFireTable& table, const fire::UserFireModes& modes)
{
    work_ = table;
    // The old count belongs to the replaced table; Recompute finds the new one.
    points_ = 0;
    // Setting the modes runs their switches, as a user's choice does.
    optUser[static_cast<std::size_t>(modes.columns)]->setChecked(true);
    chkUser->setChecked(modes.areaInput);
    // A button or box already in the wanted state emits no signal, so the derivation cannot be
    // left to the switches.
    Recompute();
    // The window shows the loaded table even where nothing could be derived.
    ShowUserFireRows();
    page_.MarkChangedAlways();
}

void UserFireGrid::ColumnModeClicked(bool checked)
{
    // Changing the option fires toggled twice, once for the button going off; acting only on the
    // one going on does the work once.
    if (!checked || page_.Quiet())
        return;
    ApplyColumnMode();
    // Called without an index, so a mode switch puts the choice back to "No combustion model".
    FillCombustionList();
    // The column that became derived follows the one that became typed at once, so that the grid
    // and the check show what OK keeps and the run takes. The newly typed column keeps every digit
    // it was derived with: the values the user typed come back from it unchanged.
    Recompute();
    ShowUserFireRows();
    page_.ApplyFireCheck();
    page_.MarkChangedAlways();
}

void UserFireGrid::AreaModeClicked()
{
    if (page_.Quiet())
        return;
    ApplyAreaMode();
    FillCombustionList();
    Recompute();
    page_.MarkChangedAlways();
}

void UserFireGrid::EditorChanged(const QString& text)
{
    if (page_.Quiet())
        return;
    // The program filling the editor from its cell, or a snapshot restore, derives nothing. The
    // derived cells follow the typing before the check judges them.
    if (!page_.IgnoreChange()) {
        const fire::UserFireEdit edit{TableRow(msgUserFire->Row()), msgUserFire->Col(), text.toStdString()};
        if (!Recompute(edit)) {
            // The refused text goes: the cell keeps what it held.
            {
                // Without the quiet scope setText would raise textChanged and enter this method
                // again with the old text.
                FirePage::QuietScope quiet(page_);
                txtEdit3->setText(msgUserFire->Text());
            }
            page_.Cells().LeaveCell(*msgUserFire);
            page_.ApplyFireCheck();
            return;
        }
    }
    page_.ApplyFireCheck();
    page_.MarkChanged();
}

// Stores the cell's text in the working table, an empty one as monostate, the mark of a cell
// without a value. The store happens even while the page is quiet; only the derivation and the
// check are held back.
void UserFireGrid::CellCommitted(int row, int col)
{
    const QString text = msgUserFire->TextMatrix(row, col);
    fire::UserFireCell& cell = work_.Cell(TableRow(row), col);
    if (text.isEmpty())
        cell = std::monostate{};
    else
        cell = text.toStdString();
    if (page_.Quiet())
        return;
    // A row emptied below the last point stops being one.
    Recompute();
    page_.ApplyFireCheck();
}

void UserFireGrid::KeyDown(int key)
{
    // The writes below go straight to the grid and the table, past the editor and its lock, so a
    // greyed cell has to be turned away here.
    if (key != Qt::Key_Delete || msgUserFire->IsCellGreyed(msgUserFire->Row(), msgUserFire->Col()))
        return;
    // Delete empties the current cell only, as an empty editor text committed would.
    const bool hadText = !msgUserFire->Text().isEmpty();
    msgUserFire->SetText(QString());
    work_.Cell(TableRow(msgUserFire->Row()), msgUserFire->Col()) = std::monostate{};
    Recompute();
    page_.ApplyFireCheck();
    if (hadText)
        page_.MarkChanged();
}

void UserFireGrid::Scrolled(int value)
{
    // An open editor goes into the row it was opened on, before the window moves.
    page_.Cells().LeaveCell(*msgUserFire);
    // CellCommitted maps its grid row with scroll_, so changing this first would store the text in
    // the wrong place: an editor opened on grid row 5 at scroll 0 belongs to table row 4, but at
    // scroll 10 it would write to row 14.
    scroll_ = value;
    ShowUserFireRows();
}

void UserFireGrid::RowPopup(int gridRow, const QPoint& globalPos)
{
    if (gridRow < kFirstRow || gridRow >= kGridRows)
        return;
    // Both menu commands shift rows, so an editor left open could commit into a row that has
    // moved. The menu actions pass no argument, which is why the clicked row is kept in popupRow_
    // for them.
    page_.Cells().LeaveCell(*msgUserFire);
    popupRow_ = gridRow;
    msgUserFire->SetCurrent(gridRow, 1);
    popup_(*mnuFlexGrid, globalPos);
}

void UserFireGrid::InsertRow()
{
    if (const auto refused = fire::InsertUserFireRow(work_, points_, TableRow(popupRow_))) {
        platform::ShowMessage(QString::fromStdString(*refused), platform::msg::kExclamation,
                              document::kApplicationTitle);
        return;
    }
    Recompute();
    ShowUserFireRows();
    page_.MarkChanged();
}

void UserFireGrid::DeleteRow()
{
    fire::DeleteUserFireRow(work_, points_, TableRow(popupRow_));
    Recompute();
    // Deleting the only remaining point leaves none, and Recompute then draws nothing, so the
    // window is refreshed here.
    ShowUserFireRows();
    page_.MarkChanged();
}

bool UserFireGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The filter sits on the header's viewport, so the position is already in the
            // coordinates logicalIndexAt expects. Section 0 stands for the first data row, grid
            // row 2; a click below the last section gives -1.
            const int row = msgUserFire->verticalHeader()->logicalIndexAt(mouse->position().toPoint().y());
            if (row >= 0)
                RowPopup(row + kFirstRow, mouse->globalPosition().toPoint());
        }
    }
    return QObject::eventFilter(watched, event);
}

// Table rows and columns count from 1, the document's arrays from 0. The stored point count is
// taken over as it is, and no column is derived here.
void UserFireGrid::LoadTable(const document::FirePage& fire)
{
    for (int row = 1; row <= fire::kUserFireRows; ++row) {
        const document::UserFireRow& cells = fire.UserFireData[static_cast<std::size_t>(row - 1)];
        for (int col = 1; col <= 4; ++col)
            work_.Cell(row, col) = fire::ToUserFireCell(cells[static_cast<std::size_t>(col - 1)]);
    }
    points_ = fire.UserFirePoints;
    ShowUserFireRows();
}

void UserFireGrid::Load(const document::FirePage& fire)
{
    SelectOption({optUser[0], optUser[1], optUser[2]}, fire.optUser);
    chkUser->setCheckState(fire.chkUser == 0 ? Qt::Unchecked : Qt::Checked);
    // While the page is quiet the handlers of these widgets return at once, so the colours have to
    // be set here.
    ColourColumns();
    LoadTable(fire);
}

// Calls the derivation directly instead of through Recompute, so a refusal shows no message. The
// modes and factors come from the widgets, which must be filled first.
void UserFireGrid::Derive()
{
    // A table beyond 5000 points stays as it is: the check names it.
    fire::RecomputeUserFire(work_, points_, Modes(), Factors(), std::nullopt);
    ShowUserFireRows();
}

void UserFireGrid::Commit(document::FirePage& fire) const
{
    for (int row = 1; row <= fire::kUserFireRows; ++row) {
        document::UserFireRow& cells = fire.UserFireData[static_cast<std::size_t>(row - 1)];
        for (int col = 1; col <= 4; ++col)
            cells[static_cast<std::size_t>(col - 1)] = fire::ToStoreCell(work_.Cell(row, col));
    }
    fire.UserFirePoints = static_cast<std::int16_t>(points_);
    // The value is the index of the selected option, or -1 when none is selected.
    fire.optUser = optUser[0]->isChecked() ? 0 : optUser[1]->isChecked() ? 1 : optUser[2]->isChecked() ? 2 : -1;
    fire.chkUser = chkUser->isChecked() ? 1 : 0;
}

void UserFireGrid::CheckInputs(document::FieldCheck& check) const
{
    const auto open = page_.Cells().Open();
    const fire::UserFireTable* table = &work_;
    // Declared outside the branch because input.table may point to it until CheckUserFire returns.
    // The pending text goes into this copy, and work_ stays unaltered.
    fire::UserFireTable shown;
    if (open && open->grid == msgUserFire) {
        // The text being typed counts as its cell's.
        shown = work_;
        const QString text = page_.Cells().EditorText();
        fire::UserFireCell& cell = shown.Cell(TableRow(open->row), open->col);
        cell = text.isEmpty() ? fire::UserFireCell{} : fire::UserFireCell{text.toStdString()};
        table = &shown;
    }
    fire::UserFireCheckInput input;
    input.table = table;
    input.points = points_;
    input.modes = Modes();
    input.combustionModel = page_.cboCombustion->currentIndex();
    input.decimalSeparator = DecimalSeparatorChar();
    input.floorArea = document::FloorArea(page_.Host().Document().compartment);
    fire::CheckUserFire(input, check);
}

} // namespace fyrel::pages
