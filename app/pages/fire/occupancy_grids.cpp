#include "app/pages/fire/occupancy_grids.h"

#include "app/document/locale_numbers.h"
#include "app/document/project_data.h"
#include "app/pagekit/grid_editor/combo_cell_editor.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pages/fire/design_fire_load_frames.h"
#include "app/pages/fire/fire_page.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace fyrel::pages {

namespace {

constexpr int kDataRow = 2; // the one data row of the occupancy grid
constexpr int kFirstValue = 1;
constexpr int kGrowthRate = 1;
constexpr int kLastValue = 4;
constexpr int kFireLoad = 3;
constexpr int kDanger = 4;
// Column widths of both grids in twips, so that each description stands under its value.
constexpr int kWidths[] = {1900, 1600, 3545, 1900, 1900};

// The definition data sections that give an occupancy's values, by column.
const QString* const kSections[] = {nullptr, &document::sysdata::kFireGrowthRate, &document::sysdata::kRhrf,
                                    &document::sysdata::kFireLoad, &document::sysdata::kDangerOfFireActivation};

struct Description {
    int col;
    const char* text;
    const char* value; // "." as decimal point; shown in the user's format
};

// The descriptions of the user-defined design fire and the values behind them (the fire loads of
// column 3 are those of the occupancies of the definition data): t_alpha in s, RHRf in kW/m2, dq2.
constexpr Description kDescriptions[] = {
    {1, "Slow", "600"},
    {1, "Medium", "300"},
    {1, "Fast", "150"},
    {1, "Ultra Fast", "75"},
    {2, "Stacked wood pallets of height 0.5 m", "1250"},
    {2, "Stacked wood pallets of height 3.0 m", "6000"},
    {2, "Plastic bottles in cartons, stacked of 4.6 m", "4320"},
    {2, "PS insulation board, rigid foam, stacked of 4.3 m", "2900"},
    {2, "Building use is retail", "500"},
    {2, "Building use is offices", "250"},
    {4, "Low", "0.85"},
    {4, "Medium", "1"},
    {4, "High", "1.2"},
    {4, "Very High", "1.4"},
    {4, "Ultra High", "1.6"},
};

// The descriptions offered for column col, in the table's order.
QStringList DescriptionsOf(int col)
{
    QStringList items;
    for (const Description& d : kDescriptions) {
        if (d.col == col)
            items << QString::fromLatin1(d.text);
    }
    return items;
}

} // namespace

OccupancyGrids::OccupancyGrids(FirePage& page) : QObject(&page), page_(page)
{
    msgFireCurve1 = new pagekit::Grid(3, 5, 2, 0, &page);
    msgFireCurve1->setObjectName(QStringLiteral("msgFireCurve1"));
    const QString headings[] = {QStringLiteral("Occupancy"), QStringLiteral("Fire Growth Rate"), QStringLiteral("RHRf"),
                                QStringLiteral("Fire Load qf,k"), QStringLiteral("Danger of Fire Activation")};
    for (int col = 0; col < 5; ++col)
        msgFireCurve1->SetTextMatrix(0, col, headings[col]);
    msgFireCurve1->SetTextMatrix(1, 2, QStringLiteral("[kW/m\u00b2]"));
    msgFireCurve1->SetTextMatrix(1, 3, QStringLiteral("80% Fractile [MJ/m\u00b2]      "));
    msgFireCurve2 = new pagekit::Grid(1, 5, 0, 1, &page);
    msgFireCurve2->setObjectName(QStringLiteral("msgFireCurve2"));
    msgFireCurve2->SetTextMatrix(0, 0, QStringLiteral("Description"));
    for (int col = 0; col < 5; ++col)
        msgFireCurve1->SetColWidth(col, kWidths[col]);
    // The headings may have widened a column: each description still stands under its value.
    for (int col = 0; col < 5; ++col)
        msgFireCurve2->SetColWidth(col, msgFireCurve1->ColWidth(col));
    msgFireCurve1->FitToCells();
    msgFireCurve2->FitToCells();
    SetValueCellsGreyed(true);

    txtEdit1 = new QLineEdit(&page);
    txtEdit1->setObjectName(QStringLiteral("txtEdit1"));
    cboEdit1 = new pagekit::ComboCellEditor(QStringLiteral("fraEdit1"), QStringLiteral("cboEdit1"), &page);
    cboEdit2 = new pagekit::ComboCellEditor(QStringLiteral("fraEdit2"), QStringLiteral("cboEdit2"), &page);
    cboEdit1->SetEditable(true);
    cboEdit2->SetEditable(true);

    pagekit::GridCellEditor& cells = page.Cells();
    // The editor of the cell being opened is chosen and its list filled before it opens.
    connect(&cells, &pagekit::GridCellEditor::Opening, this, [this](pagekit::Grid* grid) {
        if (grid == msgFireCurve1)
            ChooseEditor1();
        else if (grid == msgFireCurve2)
            FillList2(msgFireCurve2->Col());
    });
    pagekit::GridRules rules;
    rules.greyedCellsLocked = true;
    cells.AddGrid(*msgFireCurve1, rules, *txtEdit1);
    cells.SetComboEditor(*msgFireCurve1, 0, *cboEdit1);
    // Every data column of the description grid is edited by its list; the text editor is never used.
    cells.AddGrid(*msgFireCurve2, pagekit::GridRules{}, *txtEdit1);
    for (int col = kFirstValue; col <= kLastValue; ++col)
        cells.SetComboEditor(*msgFireCurve2, col, *cboEdit2);
    // Installed after the grid editor's, so these filters see the keys first.
    for (QObject* editor : {static_cast<QObject*>(txtEdit1), static_cast<QObject*>(&cboEdit1->Combo()),
                            static_cast<QObject*>(&cboEdit2->Combo())})
        editor->installEventFilter(this);

    connect(&cboEdit1->Combo(), &QComboBox::currentIndexChanged, this, &OccupancyGrids::OccupancyChosen);
    connect(&cboEdit2->Combo(), &QComboBox::currentIndexChanged, this, &OccupancyGrids::DescriptionPicked);
    connect(&cboEdit1->Combo(), &QComboBox::editTextChanged, this, &OccupancyGrids::ComboTyped);
    connect(&cboEdit2->Combo(), &QComboBox::editTextChanged, this, &OccupancyGrids::ComboTyped);
    connect(txtEdit1, &QLineEdit::textChanged, this, &OccupancyGrids::ValueTyped);
}

QString OccupancyGrids::Cell(int col) const
{
    return msgFireCurve1->TextMatrix(kDataRow, col);
}

std::array<QString, 5> OccupancyGrids::RowForCheck() const
{
    std::array<QString, 5> row;
    for (int col = 0; col < 5; ++col)
        row[static_cast<std::size_t>(col)] = Cell(col);
    const auto open = page_.Cells().Open();
    if (open && open->grid == msgFireCurve1 && open->col >= kFirstValue) {
        row[static_cast<std::size_t>(open->col)] =
            open->editor == txtEdit1 ? document::FormatGeneral(document::ParseNumber(txtEdit1->text()))
                                     : cboEdit1->Text();
    }
    return row;
}

void OccupancyGrids::ShowForOccupancy()
{
    const bool userDefined = UserDefined();
    msgFireCurve2->setVisible(userDefined);
    SetValueCellsGreyed(!userDefined);
}

QString OccupancyGrids::RetrieveValues(int col, const QString& description) const
{
    if (col == kFireLoad)
        return page_.DefinitionFile().ReadValue(document::sysdata::kFireLoad, description);
    for (const Description& d : kDescriptions) {
        if (d.col == col && description == QLatin1String(d.text))
            return document::FormatGeneral(document::ParseNumber(QString::fromLatin1(d.value)));
    }
    return {};
}

bool OccupancyGrids::CommitEdits()
{
    const bool first = !msgFireCurve1->isHidden() && page_.Cells().LeaveCell(*msgFireCurve1);
    const bool second = !msgFireCurve2->isHidden() && page_.Cells().LeaveCell(*msgFireCurve2);
    return first || second;
}

void OccupancyGrids::ChooseEditor1()
{
    // Without the description grid the growth rate is a word of the list; with it, a time typed.
    const int col = msgFireCurve1->Col();
    const bool growthList = col == kGrowthRate && msgFireCurve2->isHidden();
    if (growthList)
        page_.Cells().SetComboEditor(*msgFireCurve1, kGrowthRate, *cboEdit1);
    else
        page_.Cells().ClearComboEditor(*msgFireCurve1, kGrowthRate);
    if (col == 0)
        FillList1(0);
    else if (growthList)
        FillList1(kGrowthRate);
}

void OccupancyGrids::FillList1(int list)
{
    FirePage::QuietScope quiet(page_);
    QStringList items;
    if (list == 0)
        items << page_.Definitions().OccupancyNames << kUserDefined;
    else if (list == kGrowthRate)
        items = DescriptionsOf(kGrowthRate); // the growth words, "Slow" to "Ultra Fast"
    cboEdit1->SetItems(items);
}

void OccupancyGrids::FillList2(int list)
{
    FirePage::QuietScope quiet(page_);
    cboEdit2->SetItems(list == kFireLoad ? page_.Definitions().OccupancyNames : DescriptionsOf(list));
}

void OccupancyGrids::OccupancyChosen(int index)
{
    if (page_.Quiet() || index < 0)
        return;
    DesignFireLoad& measures = page_.Measures();
    if (msgFireCurve1->Col() == 0) {
        const QString name = cboEdit1->Combo().itemText(index);
        if (name != kUserDefined) {
            SetValueCellsGreyed(true);
            page_.LockCombustionFields(true);
            measures.txtFRArea->setText(page_.txtFireArea->text());
            page_.WriteCombustionDefaults();
            msgFireCurve2->hide();
        } else {
            msgFireCurve2->show();
            for (int col = kFirstValue; col <= kLastValue; ++col)
                msgFireCurve2->SetTextMatrix(0, col, QString());
            SetValueCellsGreyed(false);
            page_.LockCombustionFields(false);
        }
        // The definition data hold no entry for "User Defined": its cells are emptied.
        for (int col = kFirstValue; col <= kLastValue; ++col)
            msgFireCurve1->SetTextMatrix(kDataRow, col, page_.DefinitionFile().ReadValue(*kSections[col], name));
        measures.ResetForOccupancy();
    }
    if (!Cell(kDanger).isEmpty())
        measures.SetDeltaQ2(document::FormatGeneral(document::ParseNumber(Cell(kDanger))));
    page_.ApplyFireCheck();
    page_.MarkChanged();
}

void OccupancyGrids::DescriptionPicked(int index)
{
    if (page_.Quiet() || index < 0)
        return;
    const int col = msgFireCurve2->Col();
    msgFireCurve1->SetTextMatrix(kDataRow, col, RetrieveValues(col, cboEdit2->Combo().itemText(index)));
    page_.ApplyFireCheck();
    if (col == kDanger)
        page_.Measures().SetDeltaQ2(Cell(kDanger));
    else
        page_.Measures().UpdateDesignFireLoad();
    page_.MarkChanged();
}

void OccupancyGrids::ValueTyped(const QString& text)
{
    if (page_.Quiet() || page_.Cells().EditingGrid() != msgFireCurve1)
        return;
    page_.ApplyFireCheck();
    const int col = msgFireCurve1->Col();
    if (col == kFireLoad && document::IsValidNumber(text)) {
        KeepDescriptionOnlyFor(kFireLoad, text);
        page_.Measures().UpdateDesignFireLoad(text);
    } else if (col == kDanger && document::IsValidNumber(text)) {
        KeepDescriptionOnlyFor(kDanger, text);
        page_.Measures().SetDeltaQ2(document::FormatGeneral(document::ParseNumber(text)));
    }
    page_.MarkChanged();
}

void OccupancyGrids::ComboTyped()
{
    if (page_.Quiet())
        return;
    page_.ApplyFireCheck();
    page_.MarkChanged();
}

void OccupancyGrids::KeepDescriptionOnlyFor(int col, const QString& text)
{
    if (text != RetrieveValues(col, msgFireCurve2->TextMatrix(0, col)))
        msgFireCurve2->SetTextMatrix(0, col, QString());
}

void OccupancyGrids::SetValueCellsGreyed(bool greyed)
{
    for (int col = kFirstValue; col <= kLastValue; ++col)
        msgFireCurve1->SetCellGreyed(kDataRow, col, greyed);
}

bool OccupancyGrids::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const auto open = page_.Cells().Open();
    if (!open)
        return false;
    if (key == Qt::Key_Escape && watched != txtEdit1) {
        // A choice made in a list stays: Esc commits as Enter does.
        pagekit::Grid& grid = *open->grid;
        page_.Cells().LeaveCell(grid);
        grid.setFocus(Qt::OtherFocusReason);
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && watched == txtEdit1 && open->grid == msgFireCurve1
        && !msgFireCurve2->isHidden()) {
        // From a value to its description beneath.
        const int col = open->col;
        page_.Cells().LeaveCell(*msgFireCurve1);
        msgFireCurve2->SetCol(col);
        msgFireCurve2->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void OccupancyGrids::Load(const document::FirePage& fire)
{
    for (int col = 0; col < 5; ++col)
        msgFireCurve1->SetTextMatrix(kDataRow, col, fire.msgFireCurve1[static_cast<std::size_t>(col)]);
    for (int col = kFirstValue; col <= kLastValue; ++col)
        msgFireCurve2->SetTextMatrix(0, col, fire.msgFireCurve2[static_cast<std::size_t>(col)]);
    SetValueCellsGreyed(!UserDefined());
}

void OccupancyGrids::Commit(document::FirePage& fire) const
{
    for (int col = 0; col < 5; ++col) {
        fire.msgFireCurve1[static_cast<std::size_t>(col)] = Cell(col);
        fire.msgFireCurve2[static_cast<std::size_t>(col)] = msgFireCurve2->TextMatrix(0, col);
    }
}

} // namespace fyrel::pages
