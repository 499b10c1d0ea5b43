/*
 * Keeps a count box, its arrows and a table of extractors in step, and moves them to and from the
 * compartment's stored data. The text of the count box drives the rest: typing, the arrows, Init
 * and Load all change it, and ExtractorsChanged then sets the up-down value and greys or frees the
 * rows. Edits in the table's number cells go through NumberEdited, which may fill in the
 * direction. Both handlers have the page recheck itself and mark it as changed.
 */
#include "app/pages/compartment/ventilation_frame.h"

#include "app/document/locale_numbers.h"
#include "app/pagekit/grid_editor/combo_cell_editor.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/page.h"
#include "app/pages/compartment/calc/count_text.h"
#include "app/pages/compartment/up_down.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace fyrel::pages {

namespace {

constexpr int kFixedRows = 2;
constexpr int kRows = kFixedRows + document::kExtractors; // an extractor a row
constexpr int kColumns = 5;
constexpr int kColumnTwips = 1370;
constexpr int kDirectionColumn = 4;

// Extractors count from 1 and follow the two fixed rows 0 and 1, so extractor 1 is in row 2. The
// offset holds only while kFixedRows is 2.
int RowOf(int extractor)
{
    return extractor + 1;
}

} // namespace

// The members are initialised in the order the header declares them; txtExtractors_ has to stay
// ahead of updExtractors_, which takes it as its buddy.
VentilationFrame::VentilationFrame(pagekit::Page& page, bool& ignoreChange, QWidget* parent)
    : QGroupBox(QStringLiteral("Forced Ventilation"), parent), page_(page), txtExtractors_(new QLineEdit(this)),
      updExtractors_(new UpDown(QStringLiteral("updExtractors"), *txtExtractors_, 0, kMaxExtractors, this)),
      msgVentilation_(new pagekit::Grid(kRows, kColumns, kFixedRows, 1, this)), txtEditV_(new QLineEdit(this)),
      cboEditV_(new pagekit::ComboCellEditor(QStringLiteral("fraEditV"), QStringLiteral("cboEditV"), this)),
      cells_(ignoreChange, this)
{
    setObjectName(QStringLiteral("fraCompartment(3)"));
    txtExtractors_->setObjectName(QStringLiteral("txtExtractors"));
    msgVentilation_->setObjectName(QStringLiteral("msgVentilation"));
    txtEditV_->setObjectName(QStringLiteral("txtEditV"));

    auto* label = new QLabel(QStringLiteral("Smoke Extractors:"), this);
    label->setObjectName(QStringLiteral("lblExtractors"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(txtExtractors_, 0, 1);
    layout->addWidget(updExtractors_, 0, 2);
    layout->setColumnStretch(3, 1);
    layout->addWidget(msgVentilation_, 1, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);

    cboEditV_->SetItems({QStringLiteral("in"), QStringLiteral("out")}, {{QLatin1Char('I'), 0}, {QLatin1Char('O'), 1}});
    // A click anywhere opens the editor over the current cell, which must not be greyed.
    cells_.AddGrid(*msgVentilation_, pagekit::GridRules{true, true, false, false}, *txtEditV_);
    cells_.SetComboEditor(*msgVentilation_, kDirectionColumn, *cboEditV_);
    pagekit::ConnectToPage(cells_, page_);

    connect(txtExtractors_, &QLineEdit::textChanged, this, &VentilationFrame::ExtractorsChanged);
    // The signal also comes when ExtractorsChanged or Load sets a new value, so the visibility
    // test keeps a hidden page from claiming the focus.
    connect(updExtractors_, &QSpinBox::valueChanged, this, [this] {
        // The rows follow through the text change the arrows make in the buddy box.
        if (txtExtractors_->isVisible())
            txtExtractors_->setFocus(Qt::OtherFocusReason);
    });
    connect(txtEditV_, &QLineEdit::textChanged, this, &VentilationFrame::NumberEdited);
    // Choosing a direction marks the page but does not recheck it, unlike a typed number.
    connect(&cboEditV_->Combo(), &QComboBox::currentIndexChanged, &page_, &pagekit::Page::MarkChanged);
}

void VentilationFrame::Init()
{
    for (int col = 0; col < kColumns; ++col)
        msgVentilation_->SetColWidth(col, kColumnTwips);
    const QStringList headings{QStringLiteral("Height"), QStringLiteral("Diameter"), QStringLiteral("Volume"),
                               QStringLiteral("In/Out")};
    const QStringList units{QStringLiteral("m"), QStringLiteral("m"), QStringLiteral("m³/sec"), QString()};
    for (int col = 1; col < kColumns; ++col) {
        msgVentilation_->SetTextMatrix(0, col, headings.at(col - 1));
        msgVentilation_->SetTextMatrix(1, col, units.at(col - 1));
    }
    for (int k = 1; k <= kMaxExtractors; ++k)
        msgVentilation_->SetTextMatrix(RowOf(k), 0, QStringLiteral("Extractor %1").arg(k));
    msgVentilation_->FitToCells();
    updExtractors_->setValue(0);
    // The box starts out empty, so the first call is a text change: ExtractorsChanged runs with 0
    // and greys and empties every extractor row.
    txtExtractors_->setText(QStringLiteral("0"));
}

// Setting the text comes before the filling, because its change handler frees the rows in use and
// empties the rest. If the box already shows the same count, no signal comes and the rows keep the
// state they had. The second loop bound keeps a stored count above kMaxExtractors from reading
// past the table.
void VentilationFrame::Load(const document::CompartmentPage& compartment)
{
    updExtractors_->setValue(compartment.updExtractors);
    txtExtractors_->setText(QString::number(compartment.updExtractors));
    // Only the rows in use hold values: the others are grey and empty.
    for (int k = 1; k <= compartment.updExtractors && k <= kMaxExtractors; ++k) {
        const auto& row = compartment.msgVentilation[static_cast<std::size_t>(k - 1)];
        for (int col = 1; col < kColumns; ++col)
            msgVentilation_->SetTextMatrix(RowOf(k), col, row[static_cast<std::size_t>(col - 1)]);
    }
}

// The count comes from the up-down, not the text box, so a text that is no valid count leaves the
// last accepted one to be stored. All rows are written, also the unused ones, so that values of
// dropped extractors do not stay behind in the stored data. Column 0 holds the row name, hence the
// shift: the diameter of extractor 2, grid row 3 and column 2, goes to row 1, entry 1.
void VentilationFrame::Commit(document::CompartmentPage& compartment) const
{
    compartment.updExtractors = updExtractors_->value();
    for (int k = 1; k <= kMaxExtractors; ++k) {
        auto& row = compartment.msgVentilation[static_cast<std::size_t>(k - 1)];
        for (int col = 1; col < kColumns; ++col)
            row[static_cast<std::size_t>(col - 1)] = msgVentilation_->TextMatrix(RowOf(k), col);
    }
}

QString VentilationFrame::ExtractorsText() const
{
    return txtExtractors_->text();
}

// Gives the cell texts as they are, without parsing; k must lie within 1 to kMaxExtractors, as
// nothing is checked here.
std::array<QString, 3> VentilationFrame::ExtractorNumbers(int k) const
{
    return {msgVentilation_->TextMatrix(RowOf(k), 1), msgVentilation_->TextMatrix(RowOf(k), 2),
            msgVentilation_->TextMatrix(RowOf(k), 3)};
}

void VentilationFrame::ExtractorsChanged(const QString& text)
{
    // Without an accepted count the up-down and the rows stay as they were, but the page is still
    // rechecked and marked. With a count of 2, extractors 1 and 2 are freed with their texts kept,
    // and extractor 3 in row 4 is greyed and emptied. Setting the value here does not write the
    // box again, since only stepBy does that, so the two cannot call each other endlessly.
    if (const std::optional<int> count = TypedCount(text, 0, kMaxExtractors)) {
        updExtractors_->setValue(*count);
        for (int k = 1; k <= kMaxExtractors; ++k) {
            const bool inUse = k <= *count;
            for (int col = 1; col < kColumns; ++col) {
                msgVentilation_->SetCellGreyed(RowOf(k), col, !inUse);
                if (!inUse)
                    msgVentilation_->SetTextMatrix(RowOf(k), col, QString());
            }
        }
    }
    page_.Recheck();
    page_.MarkChangedAlways();
}

// Relies on the grid's current row being the one under the editor. Only an empty direction is
// filled, so a chosen "in" survives later edits of the numbers.
void VentilationFrame::NumberEdited(const QString& text)
{
    const int row = msgVentilation_->Row();
    if (document::IsValidNumber(text) && msgVentilation_->TextMatrix(row, kDirectionColumn).isEmpty())
        msgVentilation_->SetTextMatrix(row, kDirectionColumn, QStringLiteral("out"));
    page_.Recheck();
    page_.MarkChanged();
}

} // namespace fyrel::pages
