#pragma once

#include "app/pages/fire/calc/user_fire_table.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollBar;

namespace fyrel::document {
class FieldCheck;
struct FirePage;
} // namespace fyrel::document

// The user fire table of the fire page: the working copy of up to 5120 points of time (s), rate of
// heat release (MW), pyrolysis rate (kg/s) and fire area (m2) that the page edits, its point count,
// the window msgUserFire of 22 rows on it that the scroll bar fsbUserFire moves, the column modes
// (which of RHR and mf are typed, whether the fire area is typed) and the derivation of the columns
// that are not typed. The committed table is the document's; OK commits the working copy into it.
//
// The zone model reads at most 5000 points: typing, inserting or loading beyond them is refused
// with a message, and the table stays as it was.

namespace fyrel::pagekit {
class Grid;
} // namespace fyrel::pagekit

namespace fyrel::pages {

class FirePage;

class UserFireGrid : public QObject {
    Q_OBJECT

public:
    explicit UserFireGrid(FirePage& page);

    QGroupBox* columnsFrame = nullptr; // fraFire(4) "User Defined Fire Columns"
    std::array<QRadioButton*, 3> optUser{};
    QCheckBox* chkUser = nullptr;
    pagekit::Grid* msgUserFire = nullptr;
    QScrollBar* fsbUserFire = nullptr;
    QLineEdit* txtEdit3 = nullptr;
    QMenu* mnuFlexGrid = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuInsert = nullptr;

    const fire::UserFireTable& Work() const { return work_; }
    int Points() const { return points_; }
    fire::UserFireModes Modes() const;
    // The page check of every typed column of every point: a time from the start, rates and a fire
    // area in the bounds the zone model takes. An open editor's text counts as its cell's.
    void CheckInputs(document::FieldCheck& check) const;

    // The colours of the columns by the column modes, and the page's fields that the modes enable:
    // the combustion boxes (not needed while both RHR and mf are typed) and the maximum fire area
    // (not needed while the area is typed).
    void ApplyColumnMode();
    void ApplyAreaMode();
    // FillCombustionList: the combustion models a user fire offers; selects `index` (0 unless the
    // document's choice is being loaded).
    void FillCombustionList(int index = 0);

    // RecomputeUserFire: recounts the points and derives the columns that are not typed; the
    // editor's pending text counts as its cell's. A table beyond 5000 points is refused with the
    // message; false then.
    bool Recompute(const std::optional<fire::UserFireEdit>& edit = std::nullopt);
    // The derived columns of the working copy as it was loaded, quietly: a page loaded from the
    // document judges, shows and commits what the run will take.
    void Derive();
    // ShowUserFireRows: the 22 rows of the window from the working table.
    void ShowUserFireRows();
    // A loaded ".udf" file: its table and modes become the page's.
    void TakeFile(const fire::UserFireTable& table, const fire::UserFireModes& modes);

    // The row popup of a row heading (a data row of the grid), and its two commands.
    void RowPopup(int gridRow, const QPoint& globalPos);
    void InsertRow();
    void DeleteRow();
    // How the popup menu is shown; tests choose an item instead.
    void SetPopupRunner(std::function<void(QMenu&, const QPoint&)> runner) { popup_ = std::move(runner); }

    // The committed table of the document becomes the working copy (the page's opening, Cancel).
    void LoadTable(const document::FirePage& fire);
    void Load(const document::FirePage& fire);
    void Commit(document::FirePage& fire) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ColourColumns();
    fire::UserFireFactors Factors() const;
    void ColumnModeClicked(bool checked);
    void AreaModeClicked();
    void EditorChanged(const QString& text);
    void CellCommitted(int row, int col);
    void KeyDown(int key);
    void Scrolled(int value);
    int TableRow(int gridRow) const { return scroll_ + gridRow - 1; }

    FirePage& page_;
    fire::UserFireTable work_;
    int points_ = 0;
    int scroll_ = 0; // the scroll value the grid shows
    int popupRow_ = 0;
    std::function<void(QMenu&, const QPoint&)> popup_;
};

} // namespace fyrel::pages
