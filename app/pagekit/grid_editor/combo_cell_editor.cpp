#include "app/pagekit/grid_editor/combo_cell_editor.h"

#include "app/pagekit/grid_editor/grid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

#include <algorithm>

namespace fyrel::pagekit {

namespace {

// The combo box lies 30 twips up and left of its frame's corner, so that the frame clips its
// border, and is 60 twips wider than the frame.
constexpr int kComboInsetTwips = 30;
// The frame's place over the cell: 30 twips in from the cell's left, 10 twips down from its top.
constexpr int kFrameLeftTwips = 30;
constexpr int kFrameTopTwips = 10;

// A combo laid over a cell is as narrow as the cell; its list is as wide as its longest item.
class CellCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QAbstractItemView& list = *view();
        list.setMinimumWidth(list.sizeHintForColumn(0) + list.verticalScrollBar()->sizeHint().width()
                             + 2 * list.frameWidth());
        QComboBox::showPopup();
    }
};

} // namespace

ComboCellEditor::ComboCellEditor(const QString& frameName, const QString& comboName, QWidget* parent)
    : QFrame(parent), combo_(new CellCombo(this))
{
    setObjectName(frameName);
    setFrameShape(QFrame::NoFrame);
    combo_->setObjectName(comboName);
    combo_->move(-platform::Pixels(kComboInsetTwips), -platform::Pixels(kComboInsetTwips));
    hide();
}

void ComboCellEditor::SetItems(const QStringList& items, const Letters& letters)
{
    combo_->clear();
    combo_->addItems(items);
    // A list starts with nothing selected; later it keeps what it showed last.
    combo_->setCurrentIndex(-1);
    letters_ = letters;
}

void ComboCellEditor::SetEditable(bool editable)
{
    combo_->setEditable(editable);
    if (editable) {
        // The text is what the user types or picks: nothing is completed or added to the list.
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setCompleter(nullptr);
    }
}

bool ComboCellEditor::IsEditable() const
{
    return combo_->isEditable();
}

int ComboCellEditor::IndexForLetter(QChar letter) const
{
    const QChar upper = letter.toUpper();
    const auto found = std::find_if(letters_.begin(), letters_.end(),
                                    [upper](const QPair<QChar, int>& entry) { return entry.first.toUpper() == upper; });
    return found == letters_.end() ? -1 : found->second;
}

QString ComboCellEditor::Text() const
{
    if (combo_->isEditable())
        return combo_->currentText();
    return combo_->currentIndex() < 0 ? QString() : combo_->itemText(combo_->currentIndex());
}

void ComboCellEditor::PlaceOver(const QRect& cell)
{
    const int left = platform::Pixels(kFrameLeftTwips);
    const int top = platform::Pixels(kFrameTopTwips);
    setGeometry(cell.left() + left, cell.top() + top, std::max(cell.width() - left, 1),
                std::max(cell.height() - top, 1));
    const int inset = platform::Pixels(kComboInsetTwips);
    combo_->setGeometry(-inset, -inset, width() + 2 * inset, std::max(combo_->sizeHint().height(), height() + inset));
}

} // namespace fyrel::pagekit
