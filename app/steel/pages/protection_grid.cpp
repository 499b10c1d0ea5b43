#include "app/steel/pages/protection_grid.h"

#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "platform/files/general_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <array>

namespace fyrel::steel {

namespace {

constexpr int kFixedRows = 2;
constexpr int kFirstDataRow = 2;
constexpr int kColumns = document::kProtectionColumns;
constexpr int kSingleRowGrid = kFixedRows + 1;
constexpr int kTableGrid = kFixedRows + document::kProtectionRows;

// Columns 0 to 2 are 1500 twips wide; the last one takes the rest of the grid.
constexpr int kColumnTwips = 1500;
// The grid's width on the page, at the least: the three columns and a conductivity column of the
// same size.
constexpr int kGridTwips = 4 * kColumnTwips + 400;
constexpr int kGridHeightTwips = 2400;

int ScrollBarTwips(const QWidget& grid)
{
    return static_cast<int>(platform::RoundHalfEven(double{platform::kTwipsPerPixel}
                                                    * grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
}

const std::array<const char*, kColumns> kHeadings{"Temperature", "Unit Mass", "Specific Heat", "Thermal Conductivity"};
const std::array<const char*, kColumns> kUnits{"[\u00B0C]", "[kg/m\u00B3]", "[J/kgK]", "[W/mK]"};

pagekit::GridRules ProtectionRules()
{
    pagekit::GridRules rules;
    rules.greyedCellsLocked = true;
    // Plus, comma, minus and full stop open the cell's own text, as Delete does.
    rules.lastCopyingCode = 46;
    rules.deleteOpensEditor = true;
    return rules;
}

} // namespace

ProtectionGrid::ProtectionGrid(QWidget& frame, bool& ignoreChange, QObject& owner)
    : grid_(new pagekit::Grid(kSingleRowGrid, kColumns, kFixedRows, 0, &frame)), editor_(new QLineEdit(&frame)),
      cells_(new pagekit::GridCellEditor(ignoreChange, &owner))
{
    grid_->setObjectName(QStringLiteral("msgProtection"));
    editor_->setObjectName(QStringLiteral("txtEditp"));
    grid_->setFixedHeight(platform::Pixels(kGridHeightTwips));
    cells_->AddGrid(*grid_, ProtectionRules(), *editor_);
    // Scrolling the grid commits an open editor, as leaving its cell does.
    QObject::connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, &owner,
                     [this] { cells_->LeaveCell(*grid_); });
}

void ProtectionGrid::LayOut()
{
    for (int col = 0; col < kColumns; ++col) {
        grid_->SetTextMatrix(0, col, QString::fromUtf8(kHeadings[static_cast<std::size_t>(col)]));
        grid_->SetTextMatrix(1, col, QString::fromUtf8(kUnits[static_cast<std::size_t>(col)]));
    }
    grid_->SetRows(kSingleRowGrid);
    // Wide enough for the last column to show its heading beside the table's scroll bar.
    grid_->SetColWidth(kColumns - 1, kColumnTwips);
    const int needed =
        3 * kColumnTwips + grid_->ColWidth(kColumns - 1) + ScrollBarTwips(*grid_) + platform::kTwipsPerPixel;
    grid_->setFixedWidth(std::max(platform::Pixels(kGridTwips), platform::Pixels(needed) + 2 * grid_->frameWidth()));
    SetWidths();
}

void ProtectionGrid::SetMode(int option)
{
    const bool table = option == document::SteelPage::kProtectionTemperatureDependent;
    grid_->SetRows(table ? kTableGrid : kSingleRowGrid);
    grid_->setEnabled(option != 0);
    // Only the temperature of the table is typed: a single row of constant values has none.
    grid_->SetCellGreyed(kFirstDataRow, 0, !table);
    SetWidths();
    grid_->SetCurrent(kFirstDataRow, 0);
}

void ProtectionGrid::SetWidths()
{
    // With p twips to the pixel and s the width of a vertical scroll bar: the last column fills
    // the grid inside its border less half a pixel, and leaves room for the scroll bar when the
    // table scrolls.
    const double p = platform::kTwipsPerPixel;
    const int s = ScrollBarTwips(*grid_);
    const double width = (grid_->width() - 2 * grid_->frameWidth()) * p;
    const int d = static_cast<int>(platform::RoundHalfEven(width - s - 3 * kColumnTwips - p / 2));
    for (int col = 0; col < kColumns - 1; ++col)
        grid_->SetColWidth(col, kColumnTwips);
    grid_->SetColWidth(kColumns - 1, grid_->Rows() == kSingleRowGrid ? d + s : d);
}

void ProtectionGrid::SetSectionEnabling(bool protectedSection)
{
    grid_->setEnabled(protectedSection);
    const QPalette standard = QApplication::palette(grid_);
    const QColor text = protectedSection ? standard.color(QPalette::Active, QPalette::ButtonText)
                                         : standard.color(QPalette::Disabled, QPalette::Text);
    for (QWidget* part : {static_cast<QWidget*>(grid_), static_cast<QWidget*>(grid_->horizontalHeader())}) {
        QPalette palette = part->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Text, text);
            palette.setColor(group, QPalette::ButtonText, text);
        }
        part->setPalette(palette);
    }
}

void ProtectionGrid::FillCatalogueRow(const QString& unitMass, const QString& specificHeat, const QString& conductivity)
{
    // The data file holds "." numbers; the cell shows them as the user writes numbers.
    const auto shown = [](const QString& value) { return document::FormatGeneral(document::ReadFileNumber(value)); };
    grid_->SetTextMatrix(kFirstDataRow, 0, QString());
    grid_->SetTextMatrix(kFirstDataRow, 1, shown(unitMass));
    grid_->SetTextMatrix(kFirstDataRow, 2, shown(specificHeat));
    grid_->SetTextMatrix(kFirstDataRow, 3, shown(conductivity));
}

void ProtectionGrid::CheckRows(bool temperatureDependent, document::FieldCheck& check) const
{
    const auto rowEmpty = [this](int row) {
        for (int col = 0; col < kColumns; ++col)
            if (!cells_->CellText(*grid_, row, col).isEmpty())
                return false;
        return true;
    };
    int last = kFirstDataRow - 1;
    while (last + 1 < grid_->Rows() && !rowEmpty(last + 1))
        ++last;
    // A row being typed below an empty row is examined as well.
    if (const auto open = cells_->Open(); open && open->grid == grid_)
        last = std::max(last, open->row);

    // Every cell the heating reads must be a number in the user's format from end to end: a text
    // such as "12a", or "2,5" where "." is the separator, would be read as its leading digits.
    // Density, specific heat and conductivity are positive; so are the temperatures of a table,
    // while a single row of constant values has no temperature (its greyed cell is not read).
    for (int row = kFirstDataRow; row <= last; ++row) {
        if (rowEmpty(row))
            continue;
        for (int col = temperatureDependent ? 0 : 1; col < kColumns; ++col) {
            const auto at = static_cast<std::size_t>(col);
            check.Typed(QStringLiteral("Protection, row %1, %2")
                            .arg(row - kFirstDataRow + 1)
                            .arg(QString::fromLatin1(kHeadings[at])),
                        cells_->CellText(*grid_, row, col), document::range::kProtectionRanges[at]);
        }
    }
}

void ProtectionGrid::Load(const document::SteelPage& steel)
{
    for (int row = kFirstDataRow; row < grid_->Rows(); ++row)
        for (int col = 0; col < kColumns; ++col)
            grid_->SetTextMatrix(
                row, col,
                steel.msgProtection[static_cast<std::size_t>(row - kFirstDataRow)][static_cast<std::size_t>(col)]);
}

void ProtectionGrid::Commit(document::SteelPage& steel) const
{
    for (int row = 0; row < document::kProtectionRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            steel.msgProtection[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] =
                grid_->TextMatrix(row + kFirstDataRow, col);
}

} // namespace fyrel::steel
