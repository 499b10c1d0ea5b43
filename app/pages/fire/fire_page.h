#pragma once

#include "app/document/project_data.h"
#include "app/document/system_data.h"
#include "app/pagekit/page.h"

#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The fire page (fraFire(0), page number 3): the kind of fire, the fire information and the
// combustion data, with the parts of the design fire (the active measures and the design fire load
// density, the occupancy and description grids) and of the user fire (its table and its files).
//
// The page is a view of the document: Load fills every control from it, Commit writes them back
// on OK. The page's check (CheckFire) greys OK, the Save button of the user fire and, through the
// window, the fire-data chart items while the inputs are incomplete. The combustion fields are the
// elements 9, 10 and 13 of the parameters' text-box array; they are committed into the parameters
// of the document.

namespace fyrel::pagekit {
class GridCellEditor;
} // namespace fyrel::pagekit

namespace fyrel::pages {

class DesignFireLoad;
class OccupancyGrids;
class UserFireGrid;
class UserFireFiles;

inline const QString kUserDefined = QStringLiteral("User Defined");

class FirePage final : public pagekit::Page {
    Q_OBJECT

public:
    // definitions: the lists read at start-up (occupancies, the Delta factors); definitionFile: the
    // definition data file, whose keyed sections give an occupancy's values when it is chosen.
    FirePage(pagekit::PageHost& host, const document::SystemData& definitions, document::SystemDataFile definitionFile,
             QWidget* parent = nullptr);

    static pagekit::PageInfo Info();

    void Load(const document::ProjectData& project) override;
    void Commit(document::ProjectData& project) override;
    // CheckFire.
    void CheckInputs(document::FieldCheck& check) const override;
    document::PageFlagPair& ChangeFlags() override;

    // ApplyFireCheck: the check enables or greys OK, the user fire's Save button and the window's
    // fire-data chart items.
    void ApplyFireCheck();
    // The same with a given verdict (the project reader's).
    void EnableFireCommands(bool ok);
    // Commits an in-cell edit still open on any of the page's grids (before a chart or the report
    // reads the page).
    void CommitGridEdits();

    // The window's part of OK: the fire-data chart 1 drawn into the chart page (ChartLoad(1, False,
    // False)), and the enabled state of the View items and toolbar entries of charts 1 and 2.
    void SetChartLoad(std::function<void()> chartLoad) { chartLoad_ = std::move(chartLoad); }
    void SetFireDataItems(std::function<void(bool)> enable) { fireDataItems_ = std::move(enable); }

    // The compartment's OK changed the maximum fire area (FireAreaWritten): the box takes it as an
    // edit would, the fire risk area and a user fire's derived area column follow, in the page and
    // in the document, and the fire counts as changed.
    void MaxFireAreaWritten(const QString& area);
    // The parameters page wrote the combustion values into the document: the page shows them, and a
    // user fire's derived columns follow them in the page and the document.
    void CombustionWritten();

    bool DesignFireSelected() const;
    // While the program loads the page from the document, the controls' handlers stand still; the
    // loading derives what they would have derived at its end.
    bool Quiet() const { return quiet_ > 0; }

    const document::SystemData& Definitions() const { return definitions_; }
    const document::SystemDataFile& DefinitionFile() const { return definitionFile_; }
    pagekit::GridCellEditor& Cells() const { return *cells_; }
    DesignFireLoad& Measures() const { return *measures_; }
    OccupancyGrids& Occupancy() const { return *occupancy_; }
    UserFireGrid& UserFire() const { return *userFire_; }
    UserFireFiles& Files() const { return *files_; }

    // txtParameters(9) heat of combustion of the fuel (MJ/kg), (10) combustion efficiency factor,
    // (13) stoichiometric coefficient.
    QLineEdit& txtParameters(std::size_t index) const;
    // The three combustion text boxes.
    std::array<QLineEdit*, 3> CombustionBoxes() const;
    // The fire risk area, the three combustion text boxes and the combustion model filled by the
    // program (greyed and locked, for an occupancy of the list) or typed (for "User Defined" and the
    // user fire); the text boxes are enabled either way.
    void LockCombustionFields(bool locked);
    // The design fire's combustion values of an occupancy of the list: heat of combustion 17.5
    // MJ/kg, efficiency 0.8, stoichiometric coefficient 1.27, "Extended fire duration".
    void WriteCombustionDefaults();
    // The labels of the combustion text boxes, lblParameters(2), (21), (23) and (30).
    void EnableCombustionLabels(bool enabled);
    // The labels of the maximum fire area, lblFire(0) and its unit lblFire(1).
    void EnableFireAreaLabels(bool enabled);
    // fraFire(index), index 1 to 7.
    QGroupBox& Frame(int index) const { return *fraFire_.at(static_cast<std::size_t>(index)); }

    QRadioButton* optFireCurve[2] = {};
    QLineEdit* txtFireArea = nullptr;
    QLineEdit* txtFireElevation = nullptr;
    QLineEdit* txtFuelHeight = nullptr;
    QComboBox* cboCombustion = nullptr;
    QLabel* lblFire7 = nullptr; // the row-popup hint of the user fire table
    QPushButton* cmdFire = nullptr;
    QPushButton* cmdEscFire = nullptr;

    // Holds the handlers of the page back while the program writes several controls at once.
    class QuietScope {
    public:
        explicit QuietScope(FirePage& page) : page_(page) { ++page_.quiet_; }
        ~QuietScope() { --page_.quiet_; }
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;

    private:
        FirePage& page_;
    };

protected:
    void Prepare() override;
    void Opened() override;
    void Confirmed() override;
    void Cancelled() override;

private:
    void BuildFrames();
    void BuildCurveFrame();
    void BuildInfoFrame();
    void BuildCombustionFrame();
    void BuildParts();
    void LayOut();
    void ConnectInfo();
    void SetHelp();
    // The switch of the kind of fire; `byUser` writes what a choice writes (the design fire's fixed
    // combustion values, the combustion model), otherwise only the view follows the values.
    void ShowKindOfFire(bool byUser);
    void KindOfFireClicked(int index, bool checked);
    void CombustionChanged(int index);
    void FireAreaChanged();
    void FuelHeightChanged();

    void ParametersChanged(std::size_t index);
    // What every edit of the fire area and the combustion boxes runs after its own work.
    void FireInputEdited();

    const document::SystemData& definitions_;
    document::SystemDataFile definitionFile_;
    // Children of the page, which owns them.
    pagekit::GridCellEditor* cells_ = nullptr;
    DesignFireLoad* measures_ = nullptr;
    OccupancyGrids* occupancy_ = nullptr;
    UserFireGrid* userFire_ = nullptr;
    UserFireFiles* files_ = nullptr;
    std::array<QLineEdit*, document::parameter::kCount> txtParameters_{};
    std::array<QLabel*, 31> lblParameters_{};
    std::array<QLabel*, 2> lblFire_{};
    std::array<QGroupBox*, 8> fraFire_{};
    std::function<void()> chartLoad_;
    std::function<void(bool)> fireDataItems_;
    int quiet_ = 0;
};

} // namespace fyrel::pages
