#include "app/pagekit/grid_editor/grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace fyrel::pagekit {

namespace {

// Marks a greyed cell apart from its colour, which follows the palette.
constexpr int kGreyedRole = Qt::UserRole + 1;
// A row's height beyond its line of text.
constexpr int kRowPaddingPixels = 10;

// Keys that move the current cell; the table handles them itself.
bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

} // namespace

Grid::Grid(int rows, int cols, int fixedRows, int fixedCols, QWidget* parent)
    : QTableWidget(std::max(rows - fixedRows, 0), std::max(cols - fixedCols, 0), parent), fixedRows_(fixedRows),
      fixedCols_(fixedCols),
      fixedRowTexts_(static_cast<std::size_t>(fixedRows), std::vector<QString>(static_cast<std::size_t>(cols))),
      fixedColTexts_(static_cast<std::size_t>(fixedCols), std::vector<QString>(static_cast<std::size_t>(rows))),
      askedWidths_(static_cast<std::size_t>(std::max(cols, 0)), 0)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab reaches keyPressEvent, which moves within the grid and leaves it past its ends.
    setTabKeyNavigation(true);
    setCornerButtonEnabled(false);
    horizontalHeader()->setVisible(fixedRows_ > 0);
    verticalHeader()->setVisible(fixedCols_ > 0);
    // Rows as high as a line of text with room for the in-cell editor, as a grid's rows are, not
    // as high as the style's default section.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPaddingPixels);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->viewport()->installEventFilter(this);
    }
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col)
            Item(row + fixedRows_, col + fixedCols_);
    for (int col = fixedCols_; col < Cols(); ++col)
        UpdateHeader(col);
    for (int row = fixedRows_; row < Rows(); ++row)
        UpdateRowHeader(row);
    if (rowCount() > 0 && columnCount() > 0)
        setCurrentCell(0, 0);
}

void Grid::SetRows(int rows)
{
    const int oldRows = Rows();
    setRowCount(std::max(rows - fixedRows_, 0));
    for (auto& texts : fixedColTexts_)
        texts.resize(static_cast<std::size_t>(std::max(rows, fixedRows_)));
    for (int row = oldRows; row < Rows(); ++row) {
        for (int col = fixedCols_; col < Cols(); ++col)
            Item(row, col);
        UpdateRowHeader(row);
    }
    Refit();
}

QString Grid::TextMatrix(int row, int col) const
{
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return {};
    if (row < fixedRows_)
        return fixedRowTexts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (col < fixedCols_)
        return fixedColTexts_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
    const QTableWidgetItem* cell = item(row - fixedRows_, col - fixedCols_);
    return cell != nullptr ? cell->text() : QString();
}

void Grid::SetTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols())
        return;
    if (row < fixedRows_) {
        fixedRowTexts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
        if (col >= fixedCols_)
            UpdateHeader(col);
    } else if (col < fixedCols_) {
        fixedColTexts_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = text;
        UpdateRowHeader(row);
    } else {
        Item(row, col).setText(text);
    }
}

int Grid::Row() const
{
    return std::max(currentRow(), 0) + fixedRows_;
}

int Grid::Col() const
{
    return std::max(currentColumn(), 0) + fixedCols_;
}

void Grid::SetCol(int col)
{
    SetCurrent(Row(), col);
}

void Grid::SetCurrent(int row, int col)
{
    if (row < fixedRows_ || col < fixedCols_ || row >= Rows() || col >= Cols())
        return;
    setCurrentCell(row - fixedRows_, col - fixedCols_);
}

void Grid::TabFrom(int row, int col, int key, Qt::KeyboardModifiers modifiers)
{
    const bool forward = key == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier);
    if (!modifiers.testFlag(Qt::ControlModifier)) {
        if (const auto next = NextTabCell(row, col, forward)) {
            SetCurrent(next->first, next->second);
            return;
        }
    }
    // Past the last editable cell, before the first, or with Ctrl: on along the page's focus chain,
    // as a Tab from a control that does not keep it would go.
    QAbstractScrollArea::focusNextPrevChild(forward);
}

std::optional<std::pair<int, int>> Grid::NextTabCell(int row, int col, bool forward) const
{
    const int dataCols = Cols() - fixedCols_;
    if (dataCols <= 0)
        return std::nullopt;
    // Data cells numbered in reading order; greyed cells take no value and are passed over.
    const int last = (Rows() - fixedRows_) * dataCols - 1;
    const int step = forward ? 1 : -1;
    for (int at = (row - fixedRows_) * dataCols + (col - fixedCols_) + step; at >= 0 && at <= last; at += step) {
        const int r = at / dataCols + fixedRows_;
        const int c = at % dataCols + fixedCols_;
        if (!IsCellGreyed(r, c))
            return std::make_pair(r, c);
    }
    return std::nullopt;
}

void Grid::SetCellGreyed(int row, int col, bool greyed)
{
    if (row < fixedRows_ || col < fixedCols_ || row >= Rows() || col >= Cols())
        return;
    QTableWidgetItem& cell = Item(row, col);
    cell.setData(kGreyedRole, greyed);
    cell.setBackground(greyed ? palette().brush(QPalette::Button) : QBrush());
}

bool Grid::IsCellGreyed(int row, int col) const
{
    if (row < fixedRows_ || col < fixedCols_ || row >= Rows() || col >= Cols())
        return false;
    const QTableWidgetItem* cell = item(row - fixedRows_, col - fixedCols_);
    return cell != nullptr && cell->data(kGreyedRole).toBool();
}

void Grid::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        return;
    askedWidths_[static_cast<std::size_t>(col)] = platform::Pixels(twips);
    ApplyColWidth(col);
}

int Grid::ColWidth(int col) const
{
    if (col >= fixedCols_ && col < Cols())
        return columnWidth(col - fixedCols_) * platform::kTwipsPerPixel;
    if (col >= 0 && col < fixedCols_)
        return LabelWidth() * platform::kTwipsPerPixel;
    return 0;
}

int Grid::LabelWidth() const
{
    // As the table places its row labels: never narrower than their header wants.
    const QHeaderView& labels = *verticalHeader();
    return labels.isHidden() ? 0 : std::max(labels.minimumWidth(), labels.sizeHint().width());
}

void Grid::ApplyColWidth(int col)
{
    const int asked = askedWidths_[static_cast<std::size_t>(col)];
    if (col >= fixedCols_) {
        const int section = col - fixedCols_;
        if (asked > 0 || horizontalHeader()->sectionSizeHint(section) > columnWidth(section))
            setColumnWidth(section, std::max(asked, horizontalHeader()->sectionSizeHint(section)));
    } else if (fixedCols_ == 1 && asked > 0) {
        verticalHeader()->setFixedWidth(std::max(asked, verticalHeader()->sizeHint().width()));
    }
    Refit();
}

void Grid::FitToCells()
{
    fitted_ = true;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Refit();
}

void Grid::Refit()
{
    if (!fitted_)
        return;
    const int frame = 2 * frameWidth();
    const QHeaderView& headings = *horizontalHeader();
    const int headingHeight =
        headings.isHidden() ? 0 : std::max(headings.minimumHeight(), headings.sizeHint().height());
    setFixedSize(frame + LabelWidth() + headings.length(), frame + headingHeight + verticalHeader()->length());
}

void Grid::Clear()
{
    for (int row = fixedRows_; row < Rows(); ++row)
        for (int col = fixedCols_; col < Cols(); ++col)
            Item(row, col).setText(QString());
}

QRect Grid::CellRect(int row, int col) const
{
    if (row < fixedRows_ || col < fixedCols_ || row >= Rows() || col >= Cols())
        return {};
    return visualRect(model()->index(row - fixedRows_, col - fixedCols_));
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    emit KeyDown(key);
    // Enter and Esc belong to the page's OK and Cancel.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        TabFrom(Row(), Col(), key, event->modifiers());
        event->accept();
        return;
    }
    if (IsNavigationKey(key)) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // A typed character (control characters included) goes to the in-cell editor; Delete types
    // nothing, whatever text the platform gives it.
    const QString text = event->text();
    if (key != Qt::Key_Delete && !text.isEmpty()) {
        event->accept();
        emit KeyPressed(text.at(0).unicode(), text);
        return;
    }
    event->ignore();
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const int col = columnAt(at.x());
    emit Clicked(row < 0 ? -1 : row + fixedRows_, col < 0 ? -1 : col + fixedCols_);
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // The window coming back to the front or a closing popup is no move of the user's focus.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit GotFocus();
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton && watched == horizontalHeader()->viewport()) {
            // The fixed rows share the column headers, one line each.
            const int height = std::max(horizontalHeader()->height(), 1);
            const int row = std::clamp(at.y() * fixedRows_ / height, 0, fixedRows_ - 1);
            const int col = horizontalHeader()->logicalIndexAt(at.x());
            emit Clicked(row, col < 0 ? -1 : col + fixedCols_);
        } else if (mouse->button() == Qt::LeftButton && watched == verticalHeader()->viewport()) {
            const int width = std::max(verticalHeader()->width(), 1);
            const int col = std::clamp(at.x() * fixedCols_ / width, 0, fixedCols_ - 1);
            const int row = verticalHeader()->logicalIndexAt(at.y());
            emit Clicked(row < 0 ? -1 : row + fixedRows_, col);
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

QTableWidgetItem& Grid::Item(int row, int col)
{
    QTableWidgetItem* cell = item(row - fixedRows_, col - fixedCols_);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row - fixedRows_, col - fixedCols_, cell);
    }
    return *cell;
}

void Grid::UpdateHeader(int col)
{
    QStringList lines;
    for (const auto& texts : fixedRowTexts_)
        lines.append(texts[static_cast<std::size_t>(col)]);
    setHorizontalHeaderItem(col - fixedCols_, new QTableWidgetItem(lines.join(QLatin1Char('\n'))));
    ApplyColWidth(col);
}

void Grid::UpdateRowHeader(int row)
{
    QStringList labels;
    for (const auto& texts : fixedColTexts_)
        labels.append(texts[static_cast<std::size_t>(row)]);
    setVerticalHeaderItem(row - fixedRows_, new QTableWidgetItem(labels.join(QLatin1Char(' '))));
    if (fixedCols_ == 1)
        ApplyColWidth(0);
}

} // namespace fyrel::pagekit
