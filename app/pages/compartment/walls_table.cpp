#include "app/pages/compartment/walls_table.h"

#include <QHeaderView>

namespace fyrel::pages {

namespace {

constexpr int kRows = 7;
constexpr int kColumns = 4;
constexpr int kColumnTwips = 800;
constexpr int kCeilingRow = 2;

} // namespace

WallsTable::WallsTable(QWidget* parent) : pagekit::Grid(kRows, kColumns, 1, 0, parent)
{
    setObjectName(QStringLiteral("msgWalls"));
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
}

void WallsTable::Init()
{
    const QStringList headings{QStringLiteral("Wall"), QStringLiteral("Type"), QStringLiteral("Openings"),
                               QStringLiteral("Length")};
    for (int col = 0; col < kColumns; ++col) {
        SetColWidth(col, kColumnTwips);
        SetTextMatrix(0, col, headings.at(col));
        horizontalHeaderItem(col)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (int boundary : {kFloor, kCeiling, 1, 2, 3, 4})
        SetTextMatrix(WallsTableRow(boundary), 0, BoundaryName(boundary));
    for (int row = 1; row <= kCeilingRow; ++row)
        SetCellGreyed(row, kLengthColumn, true);
    FitToCells();
}

void WallsTable::PaintRows(bool rectangular, int walls)
{
    const int lastInUse = rectangular ? kLastRow : walls + 2;
    for (int row = 1; row <= kLastRow; ++row) {
        for (int col = 0; col < kColumns; ++col)
            SetCellGreyed(row, col, row > lastInUse);
    }
    for (int row = 1; row <= kCeilingRow; ++row)
        SetCellGreyed(row, kLengthColumn, true);
}

void WallsTable::ShowTypes(const WallTypeNumbers& numbers)
{
    for (int boundary = 1; boundary < static_cast<int>(numbers.size()); ++boundary) {
        const int number = numbers[static_cast<std::size_t>(boundary)];
        if (number != 0)
            SetTextMatrix(WallsTableRow(boundary), kTypeColumn, QStringLiteral(" %1").arg(number));
    }
}

void WallsTable::ShowOpenings(int boundary, bool hasOpenings)
{
    SetTextMatrix(WallsTableRow(boundary), kOpeningsColumn, hasOpenings ? QStringLiteral(" yes") : QString());
}

void WallsTable::ShowLength(int boundary, const QString& text)
{
    SetTextMatrix(WallsTableRow(boundary), kLengthColumn, text);
}

void WallsTable::ClearMarks()
{
    for (int row = 1; row <= kLastRow; ++row) {
        SetTextMatrix(row, kTypeColumn, QString());
        SetTextMatrix(row, kOpeningsColumn, QString());
    }
}

} // namespace fyrel::pages
