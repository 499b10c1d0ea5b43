#include "app/pages/parameters/material_editor.h"

#include "app/document/page_flags.h"
#include "app/document/run_time_error.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pages/parameters/material_editor_host.h"
#include "platform/services/message_box.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace fyrel::pages {
namespace {

constexpr int kFixedRows = 2;
constexpr int kNameColumn = 1;
constexpr int kLabelTwips = 1100;
constexpr int kNameTwips = 3600;
// From this many grid rows on the grid shows its vertical scroll bar, which the name column makes
// room for.
constexpr int kRowsWithScrollBar = 27;
// The selection of a popup row reaches column 4.
constexpr int kLastSelectedColumn = 4;

const QString kGridName = QStringLiteral("msgMaterials");

} // namespace

MaterialEditor::MaterialEditor(MaterialEditorHost& host, const QString& systemDataPath, QWidget* parent)
    : QWidget(parent), host_(host), file_(systemDataPath)
{
    setObjectName(QStringLiteral("fraMaterials"));
    auto* layout = new QVBoxLayout(this);
    // One grid per table, so that each keeps its own columns; the table being edited is shown.
    wallGrid_ = new pagekit::Grid(
        kFixedRows + 1, static_cast<int>(parameters::LayoutOf(parameters::MaterialTableKind::Wall).columns.size()) + 2,
        kFixedRows, 1, this);
    steelGrid_ = new pagekit::Grid(
        kFixedRows + 1, static_cast<int>(parameters::LayoutOf(parameters::MaterialTableKind::Steel).columns.size()) + 2,
        kFixedRows, 1, this);
    layout->addWidget(wallGrid_, 1);
    layout->addWidget(steelGrid_, 1);
    lblMaterials_ = new QLabel(
        QStringLiteral("To delete or insert a row, right click on a row header and select Delete Row or Insert Row "
                       "from the popup menu. To add a row  at the end of the database, select Add Row. To sort the "
                       "database select Sort Ascending or Sort Descending"),
        this);
    lblMaterials_->setObjectName(QStringLiteral("lblMaterials"));
    lblMaterials_->setWordWrap(true);
    layout->addWidget(lblMaterials_);
    auto* buttons = new QHBoxLayout;
    // A greyed OK says why.
    lblRefusal_ = new QLabel(this);
    lblRefusal_->setObjectName(QStringLiteral("lblRefusal"));
    buttons->addWidget(lblRefusal_, 1);
    cmdMaterials_ = new QPushButton(QStringLiteral("OK"), this);
    cmdMaterials_->setObjectName(QStringLiteral("cmdMaterials"));
    cmdEscMaterials_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdEscMaterials_->setObjectName(QStringLiteral("cmdEscMaterials"));
    cmdMaterials_->setWhatsThis(
        QStringLiteral("Saves the table into the definition data file and closes Fyrel: the "
                       "table takes effect at the next start. Without changes it only returns."));
    cmdEscMaterials_->setWhatsThis(QStringLiteral("Drops the changes of the table and returns."));
    buttons->addWidget(cmdMaterials_);
    buttons->addWidget(cmdEscMaterials_);
    layout->addLayout(buttons);
    connect(cmdMaterials_, &QPushButton::clicked, this, &MaterialEditor::Ok);
    connect(cmdEscMaterials_, &QPushButton::clicked, this, &MaterialEditor::Cancel);

    // One text editor serves the name and the value columns of both tables; Left and Right move
    // the caret before they leave the cell.
    txtEditm_ = new QLineEdit(this);
    txtEditm_->setObjectName(QStringLiteral("txtEditm"));
    cells_ = new pagekit::GridCellEditor(host_.IgnoreChange(), this);
    const pagekit::GridRules rules{false, false, false, true};
    for (pagekit::Grid* grid : {wallGrid_, steelGrid_}) {
        cells_->AddGrid(*grid, rules, *txtEditm_);
        grid->verticalHeader()->viewport()->installEventFilter(this);
    }
    cells_->SetCheck([this] { Recheck(); });
    connect(cells_, &pagekit::GridCellEditor::CellEdited, this, [this] {
        if (!host_.IgnoreChange()) {
            MarkChanged();
        }
    });
    connect(txtEditm_, &QLineEdit::textChanged, this, [this] {
        Recheck();
        if (!host_.IgnoreChange()) {
            MarkChanged();
        }
    });

    mnuFlexGridMaterials_ = new QMenu(this);
    mnuFlexGridMaterials_->setObjectName(QStringLiteral("mnuFlexGridMaterials"));
    const auto item = [this](const char* name, const QString& caption, auto command) {
        QAction* action = mnuFlexGridMaterials_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    item("mnuAddRowM", QStringLiteral("Add Row"), [this] { AddRow(); });
    mnuDeleteRowM_ = item("mnuDeleteRowM", QStringLiteral("Delete Row"), [this] { DeleteRow(); });
    item("mnuInsertRowM", QStringLiteral("Insert Row"), [this] { InsertRow(); });
    item("mnuSortAscending", QStringLiteral("Sort Ascending"), [this] { SortRows(true); });
    item("mnuSortDescending", QStringLiteral("Sort Descending"), [this] { SortRows(false); });

    grid_ = wallGrid_;
    steelGrid_->hide();
    grid_->setObjectName(kGridName);
    hide();
}

MaterialEditor::~MaterialEditor() = default;

void MaterialEditor::Open(parameters::MaterialTableKind kind)
{
    if (host_.Cover() != this) {
        // Over the chart page the caption it saved stays; over a page or the flow chart the
        // caption shown is kept for the return.
        if (host_.Cover() == nullptr) {
            host_.SetSavedCaption(host_.Caption());
        }
        host_.ShowCover(*this);
    }
    host_.SetCaption(parameters::LayoutOf(kind).caption);
    LoadTableMaterial(kind);
}

void MaterialEditor::LoadTableMaterial(parameters::MaterialTableKind kind)
{
    // An edit left open belongs to the table being replaced.
    const bool ignoring = host_.IgnoreChange();
    host_.IgnoreChange() = true;
    cells_->LeaveCell();
    host_.IgnoreChange() = ignoring;

    kind_ = kind;
    grid_->setObjectName(QString());
    grid_->hide();
    grid_ = GridOf(kind);
    grid_->setObjectName(kGridName);
    grid_->show();
    const parameters::MaterialTableLayout& layout = parameters::LayoutOf(kind);
    grid_->SetTextMatrix(0, kNameColumn, QStringLiteral("Material"));
    grid_->SetTextMatrix(1, kNameColumn, QString());
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        const int col = kNameColumn + 1 + static_cast<int>(c);
        grid_->SetTextMatrix(0, col, layout.columns[c].heading);
        grid_->SetTextMatrix(1, col, layout.columns[c].unit);
    }
    ShowRows(parameters::ReadMaterialTable(file_, kind));
    Recheck();
}

QString MaterialEditor::Refusal() const
{
    std::vector<parameters::MaterialRow> rows = Rows();
    if (const std::optional<pagekit::GridCellEditor::OpenEditor> open = cells_->Open(); open && open->grid == grid_) {
        parameters::MaterialRow& row = rows.at(static_cast<std::size_t>(open->row - kFixedRows));
        QString& cell = open->col == kNameColumn ? row.name : row.values[open->col - kNameColumn - 1];
        cell = cells_->EditorText();
    }
    document::FieldCheck check;
    parameters::CheckMaterials(kind_, rows, check);
    return check.Refusal();
}

void MaterialEditor::Ok()
{
    document::PageFlagPair& flags = host_.MaterialsFlags();
    flags.Confirm();
    if (flags.Dirty) {
        WriteMaterials();
        return;
    }
    Return();
}

void MaterialEditor::Cancel()
{
    Return();
    host_.MaterialsFlags().Changed = false;
}

bool MaterialEditor::ShowRowPopup(int row, const QPoint& where)
{
    if (row < kFixedRows || row >= grid_->Rows()) {
        return false;
    }
    cells_->LeaveCell(*grid_);
    popupRow_ = row;
    grid_->SetCurrent(row, kNameColumn);
    grid_->clearSelection();
    const int lastColumn = std::min(kLastSelectedColumn, grid_->Cols() - 1);
    grid_->setRangeSelected(QTableWidgetSelectionRange(row - kFixedRows, 0, row - kFixedRows, lastColumn - 1), true);
    // The table keeps at least one material.
    mnuDeleteRowM_->setEnabled(grid_->Rows() > kFixedRows + 1);
    mnuFlexGridMaterials_->popup(where);
    return true;
}

void MaterialEditor::AddRow()
{
    std::vector<parameters::MaterialRow> rows = Rows();
    rows.push_back({QString(), QStringList(parameters::LayoutOf(kind_).columns.size(), QString())});
    ShowRows(rows);
    Recheck();
    MarkChanged();
}

void MaterialEditor::InsertRow()
{
    std::vector<parameters::MaterialRow> rows = Rows();
    const auto at = std::min(static_cast<std::size_t>(std::max(popupRow_ - kFixedRows, 0)), rows.size());
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at),
                parameters::MaterialRow{QString(), QStringList(parameters::LayoutOf(kind_).columns.size(), QString())});
    ShowRows(rows);
    Recheck();
    MarkChanged();
}

void MaterialEditor::DeleteRow()
{
    std::vector<parameters::MaterialRow> rows = Rows();
    const int index = popupRow_ - kFixedRows;
    if (rows.size() <= 1 || index < 0 || index >= static_cast<int>(rows.size())) {
        return;
    }
    const parameters::MaterialTableLayout& layout = parameters::LayoutOf(kind_);
    const int answer = platform::ShowMessage(layout.deleteQuestion, platform::msg::kExclamation + platform::msg::kYesNo,
                                             layout.deleteTitle);
    if (answer != platform::msg::kResultYes) {
        return;
    }
    rows.erase(rows.begin() + index);
    ShowRows(rows);
    Recheck();
    MarkChanged();
}

void MaterialEditor::SortRows(bool ascending)
{
    cells_->LeaveCell(*grid_);
    grid_->SetCol(kNameColumn);
    std::vector<parameters::MaterialRow> rows = Rows();
    const std::vector<parameters::MaterialRow> before = rows;
    parameters::SortMaterialRows(rows, ascending);
    ShowRows(rows);
    // A new order is a new table: the list is written in it.
    if (rows != before) {
        MarkChanged();
    }
}

std::vector<parameters::MaterialRow> MaterialEditor::Rows() const
{
    std::vector<parameters::MaterialRow> rows;
    for (int row = kFixedRows; row < grid_->Rows(); ++row) {
        parameters::MaterialRow material;
        material.name = grid_->TextMatrix(row, kNameColumn);
        for (int col = kNameColumn + 1; col < grid_->Cols(); ++col) {
            material.values << grid_->TextMatrix(row, col);
        }
        rows.push_back(material);
    }
    return rows;
}

void MaterialEditor::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool esc = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    if (!enter && !esc) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Enter on a button presses that button.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (esc) {
        cmdEscMaterials_->click();
    } else if (focused != nullptr && isAncestorOf(focused)) {
        focused->click();
    } else {
        cmdMaterials_->click();
    }
}

bool MaterialEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == grid_->verticalHeader()->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const int row = grid_->verticalHeader()->logicalIndexAt(mouse->position().toPoint().y());
            if (row >= 0) {
                ShowRowPopup(row + kFixedRows, mouse->globalPosition().toPoint());
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

pagekit::Grid* MaterialEditor::GridOf(parameters::MaterialTableKind kind) const
{
    return kind == parameters::MaterialTableKind::Wall ? wallGrid_ : steelGrid_;
}

void MaterialEditor::ShowRows(const std::vector<parameters::MaterialRow>& rows)
{
    const int count = std::max(static_cast<int>(rows.size()), 1);
    grid_->SetRows(kFixedRows + count);
    for (int k = 0; k < count; ++k) {
        const int row = kFixedRows + k;
        const parameters::MaterialRow material =
            k < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(k)] : parameters::MaterialRow();
        grid_->SetTextMatrix(row, 0, QStringLiteral("Material ") + QString::number(k + 1));
        grid_->SetTextMatrix(row, kNameColumn, material.name);
        for (int col = kNameColumn + 1; col < grid_->Cols(); ++col) {
            grid_->SetTextMatrix(row, col, material.values.value(col - kNameColumn - 1));
        }
    }
    grid_->SetColWidth(0, kLabelTwips);
    const int scrollBar = grid_->Rows() >= kRowsWithScrollBar ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    grid_->setColumnWidth(kNameColumn - 1, platform::Pixels(kNameTwips) - scrollBar);
    for (int col = kNameColumn + 1; col < grid_->Cols(); ++col) {
        grid_->SetColWidth(col, parameters::LayoutOf(kind_).valueWidthTwips);
    }
}

void MaterialEditor::Recheck()
{
    const QString refusal = Refusal();
    cmdMaterials_->setEnabled(refusal.isEmpty());
    lblRefusal_->setText(refusal);
}

void MaterialEditor::MarkChanged()
{
    host_.MaterialsFlags().Changed = true;
}

void MaterialEditor::Return()
{
    host_.HideCover();
    host_.SetCaption(host_.SavedCaption());
}

void MaterialEditor::WriteMaterials()
{
    platform::ShowMessage(QStringLiteral("The changes will take effect after you restart Fyrel. Press OK to close "
                                         "Fyrel and save the current table."),
                          platform::msg::kInformation + platform::msg::kOk, QStringLiteral("Add Insulation/ Material"));
    QString problem;
    if (!parameters::WriteMaterialTable(file_, kind_, Rows(), &problem)) {
        platform::ShowMessage(
            document::FailureText(QStringLiteral("Error Save File "), document::runtime::PathFileAccess(problem)),
            platform::msg::kCritical + platform::msg::kOk, document::kApplicationTitle);
        return;
    }
    host_.CloseProgram();
}

} // namespace fyrel::pages
