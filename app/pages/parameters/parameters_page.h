#pragma once

#include "app/document/project_data.h"
#include "app/pagekit/page.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace fyrel::document {
struct ParametersPage;
} // namespace fyrel::document

// fraParameters(0): the calculation parameters of the zone model: the initial state of the
// compartment, the convection coefficients of the boundaries, the opening laws (radiation through
// closed openings, Bernoulli coefficient, the temperature- and time-dependent laws of the openings
// in three tables), the air entrainment model, the end of calculation with the printing and the
// maximum time steps, "Extended Results" and the partial safety factor of the steel in fire.
//
// The page holds txtParameters 0 to 8, 11 and 12; boxes 9, 10 and 13 and the combustion model lie
// on the fire page and reach this page through the document: its check tests the committed heat of
// combustion (box 9), "&Default" saves the committed combustion values with the page's own, and
// "Rest&ore" puts the program's combustion values straight into the document (the fire page shows
// them when told by CombustionRestored; a Cancel of this page does not take them back).
//
// The text boxes and the list mark the page changed whatever IgnoreChange says; "Extended Results"
// marks nothing (its state is kept by OK all the same); the in-cell editor txtEdit4 and the cells
// it writes mark the page changed unless IgnoreChange is set.

namespace fyrel::pagekit {
class Grid;
class GridCellEditor;
} // namespace fyrel::pagekit

namespace fyrel::pages {

class ParametersPage : public pagekit::Page {
    Q_OBJECT

public:
    ParametersPage(pagekit::PageHost& host, QWidget* parent = nullptr);
    ~ParametersPage() override;

    // fraParameters(0), "Parameters", snapshot slot 8, no status panel.
    static pagekit::PageInfo Info();

    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    // CheckParameters: the tested boxes (0, 1, 2, 4 to 9 and 11) are valid numbers above 0, and
    // so are both cells of every point of tables 1 and 2; while a cell of table 1 or 2 is being
    // edited, only its row is tested, with the editor's text in place of the cell's.
    void CheckInputs(document::FieldCheck& check) const override;
    document::PageFlagPair& ChangeFlags() override;

    // The number of entries of the fire page's combustion list, which decides whether "Rest&ore"
    // selects "Extended fire duration"; three unless set.
    void SetCombustionListCount(std::function<int()> count) { combustionListCount_ = std::move(count); }
    // Writes an open in-cell edit into its cell (before the report or a chart reads the page).
    void CommitPendingEdit();

    // txtParameters(i) for the page's boxes; nullptr for 9, 10 and 13.
    QLineEdit* Box(std::size_t index) const { return txtParameters_.at(index); }
    QComboBox& AirEntrainment() const { return *cboParameters_; }
    QCheckBox& ExtendedResults() const { return *chkParameters_; }
    // msgBernoulli(1) to (3).
    pagekit::Grid& Table(int index) const { return *msgBernoulli_.at(static_cast<std::size_t>(index - 1)); }
    QLineEdit& CellEditor() const { return *txtEdit4_; }
    pagekit::GridCellEditor& Cells() const { return *cells_; }
    QPushButton& DefaultButton() const { return *cmdDefault_; }
    QPushButton& RestoreButton() const { return *cmdRestore_; }

signals:
    // "Rest&ore" changed the fire page's heat of combustion, combustion efficiency or combustion
    // model in the document.
    void CombustionRestored();

protected:
    // ParametersLoad: the headings of the three tables, and the fixed first time "0" and last
    // percentage "100" of the time law.
    void Prepare() override;
    // txtParameters.GotFocus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One builder for each column of frames (fraParameters(1) to (5) on the left, the air
    // entrainment list and fraParameters(6) and (7) on the right), the in-cell editor of the
    // tables, and the buttons. AddBox adds a row to a frame: caption, txtParameters(index), unit.
    QVBoxLayout* BuildLeftColumn();
    QVBoxLayout* BuildRightColumn();
    QGridLayout* AddBox(QGroupBox* frame, std::size_t index, const QString& caption, const QString& unit);
    pagekit::Grid* AddTable(int index, int rows, QWidget* frame);
    void BuildCellEditor(pagekit::PageHost& host);
    QHBoxLayout* BuildButtons();
    void ConnectHandlers();
    // The page's values as the document holds them, and the page's controls from them.
    void ReadControls(document::ParametersPage& parameters) const;
    void ShowValues(const document::ParametersPage& parameters);
    // cmdDefault.Click and cmdRestore.Click.
    void SaveAsUserDefaults();
    void RestoreProgramDefaults();

    std::array<QLineEdit*, document::parameter::kCount> txtParameters_{};
    QComboBox* cboParameters_ = nullptr;
    QCheckBox* chkParameters_ = nullptr;
    std::array<pagekit::Grid*, 3> msgBernoulli_{};
    QLineEdit* txtEdit4_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* cmdRestore_ = nullptr;
    pagekit::GridCellEditor* cells_ = nullptr;
    std::function<int()> combustionListCount_;
};

} // namespace fyrel::pages
