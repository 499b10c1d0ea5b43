#pragma once

#include <QObject>
#include <QString>

#include <array>

class QLineEdit;

namespace fyrel::document {
struct FirePage;
}

// The two grids of the design fire (EN 1991-1-2 Annex E). The occupancy grid msgFireCurve1 has one
// data row: occupancy, fire growth rate, rate of heat release density RHRf (kW/m2), fire load
// q_f,k (MJ/m2) and the factor dq2 of the danger of fire activation. Choosing an occupancy of the
// definition data fills and locks the four values; "User Defined" frees them and shows the
// description grid msgFireCurve2 beneath, where each value can be picked by a description.
//
// Both grids are edited in place by the page's grid editor: the occupancy by the list editor
// cboEdit1, the values by the text editor txtEdit1, the descriptions by the list editor cboEdit2.
// While the description grid is hidden the growth rate takes a word of a list, in cboEdit1 too.
// A choice from a list takes effect at once; the chosen text reaches its cell when the editor
// commits. Esc in a list editor keeps the choice, as Enter does.

namespace fyrel::pagekit {
class ComboCellEditor;
class Grid;
} // namespace fyrel::pagekit

namespace fyrel::pages {

class FirePage;

class OccupancyGrids : public QObject {
    Q_OBJECT

public:
    explicit OccupancyGrids(FirePage& page);

    pagekit::Grid* msgFireCurve1 = nullptr;
    pagekit::Grid* msgFireCurve2 = nullptr;
    QLineEdit* txtEdit1 = nullptr;
    pagekit::ComboCellEditor* cboEdit1 = nullptr;
    pagekit::ComboCellEditor* cboEdit2 = nullptr;

    // Cell (2, col) of the occupancy grid.
    QString Cell(int col) const;
    bool UserDefined() const { return Cell(0) == QStringLiteral("User Defined"); }
    // The occupancy row as the page's check reads it: cells 1 to 4, with a text editor open over
    // one of them standing for its cell by the number it holds.
    std::array<QString, 5> RowForCheck() const;

    // The description grid and the cell colours follow the occupancy: "User Defined" shows the
    // description grid and frees cells 1 to 4; any other hides it and greys them.
    void ShowForOccupancy();
    // The value behind a description of column 1 to 4; "" for one the column does not hold.
    QString RetrieveValues(int col, const QString& description) const;

    // Commits an open editor of either grid; true when one was open.
    bool CommitEdits();

    void Load(const document::FirePage& fire);
    void Commit(document::FirePage& fire) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Picks the editor of the occupancy grid's current cell and fills the list it needs.
    void ChooseEditor1();
    // The list of cboEdit1: 0 the occupancies and "User Defined", 1 the growth words.
    void FillList1(int list);
    void FillList2(int list);
    void OccupancyChosen(int index);
    void DescriptionPicked(int index);
    void ValueTyped(const QString& text);
    void ComboTyped();
    void SetValueCellsGreyed(bool greyed);
    // Empties the description of column col when text is not the value behind it.
    void KeepDescriptionOnlyFor(int col, const QString& text);

    FirePage& page_;
};

} // namespace fyrel::pages
