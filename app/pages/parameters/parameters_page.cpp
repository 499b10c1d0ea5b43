#include "app/pages/parameters/parameters_page.h"

#include "app/document/opening_law_check.h"
#include "app/document/locale_numbers.h"
#include "app/document/new_analysis.h"
#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/project_pages.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pagekit/page_host.h"
#include "app/pages/parameters/opening_law_drawing.h"
#include "app/pages/parameters/calc/parameters_check.h"
#include "app/pages/parameters/calc/user_parameters.h"
#include "platform/services/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fyrel::pages {
namespace {

constexpr int kSnapshotSlot = 8;
namespace parameter = document::parameter;
// The boxes this page shows; the fire page shows the combustion boxes.
constexpr std::size_t kPageBoxes[] = {
    parameter::kInitialTemperature, parameter::kInitialPressure, parameter::kClosedRadiation,
    parameter::kOpeningTemperature, parameter::kHotConvection,   parameter::kColdConvection,
    parameter::kEndOfCalculation,   parameter::kPrintingStep,    parameter::kMaximumTimeStep,
    parameter::kBernoulli,          parameter::kGammaMfi};
// The tables' point rows: rows 2 to 4 of the temperature laws, 2 and 3 of the time law.
constexpr int kFirstPointRow = 2;
constexpr int kTablePoints[] = {document::kBernoulliRows, document::kBernoulliRows, document::kTimeBernoulliRows};
constexpr int kTableColumnTwips = 1700;
const QString kQuestionTitle = QStringLiteral("Fyrel");

QGroupBox* Frame(int index, const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QStringLiteral("fraParameters(%1)").arg(index));
    return frame;
}

} // namespace

ParametersPage::ParametersPage(pagekit::PageHost& host, QWidget* parent) : Page(host, Info(), parent)
{
    auto* page = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    page->addLayout(columns);
    columns->addLayout(BuildLeftColumn());
    columns->addLayout(BuildRightColumn());
    BuildCellEditor(host);
    page->addLayout(BuildButtons());
    ConnectHandlers();
    Prepare();
    for (pagekit::Grid* grid : msgBernoulli_) {
        for (int col = 0; col < 2; ++col) {
            grid->SetColWidth(col, kTableColumnTwips);
        }
        grid->FitToCells();
    }
}

QGridLayout* ParametersPage::AddBox(QGroupBox* frame, std::size_t index, const QString& caption, const QString& unit)
{
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    if (grid == nullptr) {
        grid = new QGridLayout(frame);
    }
    const int row = grid->rowCount() - (grid->count() == 0 ? 1 : 0);
    auto* box = new QLineEdit(frame);
    box->setObjectName(QStringLiteral("txtParameters(%1)").arg(index));
    box->setMaximumWidth(100);
    auto* label = new QLabel(caption, frame);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(new QLabel(unit, frame), row, 2);
    txtParameters_[index] = box;
    return grid;
}

pagekit::Grid* ParametersPage::AddTable(int index, int rows, QWidget* frame)
{
    // The opening-law tables: two heading rows, no label column.
    auto* grid = new pagekit::Grid(rows, 2, 2, 0, frame);
    grid->setObjectName(QStringLiteral("msgBernoulli(%1)").arg(index));
    msgBernoulli_[static_cast<std::size_t>(index - 1)] = grid;
    return grid;
}

QVBoxLayout* ParametersPage::BuildLeftColumn()
{
    auto* left = new QVBoxLayout;
    auto* openings = Frame(1, QStringLiteral("Openings"), this);
    AddBox(openings, parameter::kClosedRadiation, QStringLiteral("&Radiation Through Closed Openings:"),
           QStringLiteral("(0 - 1)"));
    AddBox(openings, parameter::kBernoulli, QStringLiteral("&Bernoulli Coefficient:"), QString());
    auto* initial = Frame(2, QStringLiteral("Physical Characteristics of Compartment"), this);
    AddBox(initial, parameter::kInitialTemperature, QStringLiteral("&Initial Temperature:"), QStringLiteral("K"));
    AddBox(initial, parameter::kInitialPressure, QStringLiteral("Initial &Pressure:"), QStringLiteral("Pa"));
    const QString perSquareMetreKelvin = QStringLiteral("W/m<sup>2</sup>K");
    auto* walls = Frame(3, QStringLiteral("Parameters of Wall Material"), this);
    AddBox(walls, parameter::kHotConvection, QStringLiteral("Convection Coefficient at the &Hot Surface:"),
           perSquareMetreKelvin);
    AddBox(walls, parameter::kColdConvection, QStringLiteral("Convection Coefficient at the Cold &Surface:"),
           perSquareMetreKelvin);
    auto* calculation = Frame(4, QStringLiteral("Calculation Parameters"), this);
    AddBox(calculation, parameter::kEndOfCalculation, QStringLiteral("&End of Calculation:"), QStringLiteral("sec"));
    AddBox(calculation, parameter::kPrintingStep, QStringLiteral("Time Step for Pri&nting Results:"),
           QStringLiteral("sec"));
    QGridLayout* calculationGrid = AddBox(calculation, parameter::kMaximumTimeStep,
                                          QStringLiteral("&Maximum Time Step for Calculation:"), QStringLiteral("sec"));
    chkParameters_ = new QCheckBox(QStringLiteral("Extended Results"), calculation);
    chkParameters_->setObjectName(QStringLiteral("chkParameters"));
    calculationGrid->addWidget(chkParameters_, calculationGrid->rowCount(), 0, 1, 3);
    auto* safety = Frame(5, QStringLiteral("Fire Design Partial Safety Factor"), this);
    AddBox(safety, parameter::kGammaMfi, QStringLiteral("\u03b3<sub>M, fi</sub>:"), QString());
    for (QGroupBox* frame : {openings, initial, walls, calculation, safety}) {
        left->addWidget(frame);
    }
    left->addStretch();

    return left;
}

QVBoxLayout* ParametersPage::BuildRightColumn()
{
    auto* right = new QVBoxLayout;
    auto* model = new QHBoxLayout;
    cboParameters_ = new QComboBox(this);
    cboParameters_->setObjectName(QStringLiteral("cboParameters"));
    cboParameters_->addItems({QStringLiteral("Mc Caffrey"), QStringLiteral("Heskestad"), QStringLiteral("Thomas"),
                              QStringLiteral("Zukoski")});
    auto* modelLabel = new QLabel(QStringLiteral("&Air Entrained Model:"), this);
    modelLabel->setBuddy(cboParameters_);
    model->addWidget(modelLabel);
    model->addWidget(cboParameters_);
    model->addStretch();
    right->addLayout(model);

    auto* temperature = Frame(6, QStringLiteral("Temperature Dependent Openings"), this);
    QGridLayout* temperatureGrid = AddBox(temperature, parameter::kOpeningTemperature,
                                          QStringLiteral("Temperat&ure Dependent:"), QStringLiteral("\u00b0C"));
    for (int law = 1; law <= 2; ++law) {
        auto* drawing = new OpeningLawDrawing(
            law == 1 ? OpeningLawDrawing::Law::Stepwise : OpeningLawDrawing::Law::Linear, temperature);
        drawing->setObjectName(QStringLiteral("picParameters(%1)").arg(law));
        const int row = temperatureGrid->rowCount();
        temperatureGrid->addWidget(drawing, row, 0);
        temperatureGrid->addWidget(AddTable(law, kFirstPointRow + document::kBernoulliRows, temperature), row, 1, 1, 2);
    }
    auto* time = Frame(7, QStringLiteral("Time Dependent Openings"), this);
    auto* timeLayout = new QVBoxLayout(time);
    timeLayout->addWidget(AddTable(3, kFirstPointRow + document::kTimeBernoulliRows, time));
    right->addWidget(temperature);
    right->addWidget(time);
    right->addStretch();

    return right;
}

void ParametersPage::BuildCellEditor(pagekit::PageHost& host)
{
    txtEdit4_ = new QLineEdit(this);
    txtEdit4_->setObjectName(QStringLiteral("txtEdit4"));
    cells_ = new pagekit::GridCellEditor(host.IgnoreChange(), this);
    // A click opens the editor on the current data cell unless it is greyed; a key on a greyed
    // cell does nothing.
    const pagekit::GridRules rules{false, true, false, false};
    for (pagekit::Grid* grid : msgBernoulli_) {
        cells_->AddGrid(*grid, rules, *txtEdit4_);
    }
    pagekit::ConnectToPage(*cells_, *this);
}

QHBoxLayout* ParametersPage::BuildButtons()
{
    auto* buttons = new QHBoxLayout;
    cmdDefault_ = new QPushButton(QStringLiteral("&Default"), this);
    cmdDefault_->setObjectName(QStringLiteral("cmdDefault"));
    cmdRestore_ = new QPushButton(QStringLiteral("Rest&ore"), this);
    cmdRestore_->setObjectName(QStringLiteral("cmdRestore"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdParameters"));
    ok->setWhatsThis(QStringLiteral("Keeps the calculation parameters and returns to the flow chart. Greyed while a "
                                    "value is not a number or lies outside the range the zone model takes."));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdEscParameters"));
    cancel->setWhatsThis(QStringLiteral("Returns the calculation parameters to their values at the last OK and goes "
                                        "back to the flow chart."));
    buttons->addWidget(cmdDefault_);
    buttons->addWidget(cmdRestore_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    SetButtons(ok, cancel);

    return buttons;
}

void ParametersPage::ConnectHandlers()
{
    for (const std::size_t index : kPageBoxes) {
        Box(index)->installEventFilter(this);
        connect(Box(index), &QLineEdit::textChanged, this, [this] {
            Recheck();
            MarkChangedAlways();
        });
    }
    connect(cboParameters_, &QComboBox::currentIndexChanged, this, [this] { MarkChangedAlways(); });
    connect(txtEdit4_, &QLineEdit::textChanged, this, [this] {
        Recheck();
        MarkChanged();
    });
    connect(cmdDefault_, &QPushButton::clicked, this, &ParametersPage::SaveAsUserDefaults);
    connect(cmdRestore_, &QPushButton::clicked, this, &ParametersPage::RestoreProgramDefaults);
}

ParametersPage::~ParametersPage() = default;

pagekit::PageInfo ParametersPage::Info()
{
    pagekit::PageInfo info;
    info.frameName = QStringLiteral("fraParameters(0)");
    info.title = QStringLiteral("Parameters");
    info.snapshotSlot = kSnapshotSlot;
    return info;
}

void ParametersPage::Load(const document::ProjectData& project)
{
    // An edit left open is written first, so that it cannot land on the loaded values later.
    cells_->LeaveCell();
    ShowValues(project.parameters);
    chkParameters_->setChecked(project.parameters.chkParameters != 0);
    Recheck();
}

void ParametersPage::Commit(document::ProjectData& project)
{
    ReadControls(project.parameters);
}

void ParametersPage::CheckInputs(document::FieldCheck& check) const
{
    // The boxes as shown, the fire page's combustion values as the document holds them.
    pages::parameters::Boxes boxes = Host().Document().parameters.txtParameters;
    for (const std::size_t index : kPageBoxes) {
        boxes[index] = Box(index)->text();
    }
    pages::parameters::CheckBoxes(boxes, check);
    const std::optional<pagekit::GridCellEditor::OpenEditor> open = cells_->Open();
    const bool editingTemperatureLaw = open && (open->grid == &Table(1) || open->grid == &Table(2));
    if (editingTemperatureLaw) {
        // The time law, then only the row being edited, with the editor's text in the cell it
        // edits; the other rows are tested once the edit ends.
        const pagekit::Grid& timeLaw = Table(3);
        for (const document::LawCell& cell : document::kTimeLawCells) {
            document::CheckOpeningLawCell(check, document::kTimeLaw, cell.point, cell.column,
                                          cells_->CellText(timeLaw, kFirstPointRow + cell.point, cell.column));
        }
        const int table = open->grid == &Table(1) ? document::kStepwiseLaw : document::kLinearLaw;
        for (int col = 0; col < 2; ++col) {
            document::CheckOpeningLawCell(check, table, open->row - kFirstPointRow, col,
                                          cells_->CellText(*open->grid, open->row, col));
        }
        return;
    }
    document::OpeningLawTables tables;
    for (int index = 1; index <= 3; ++index) {
        for (int point = 0; point < kTablePoints[index - 1]; ++point) {
            for (int col = 0; col < 2; ++col) {
                tables[static_cast<std::size_t>(index - 1)][static_cast<std::size_t>(point)]
                      [static_cast<std::size_t>(col)] = cells_->CellText(Table(index), kFirstPointRow + point, col);
            }
        }
    }
    document::CheckOpeningLaws(tables, check);
}

document::PageFlagPair& ParametersPage::ChangeFlags()
{
    return Host().Flags().Parameters;
}

bool ParametersPage::eventFilter(QObject* watched, QEvent* event)
{
    // A box that gains the focus has its whole text selected, once the click that gave the focus
    // has placed its caret.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    return pagekit::Page::eventFilter(watched, event);
}

void ParametersPage::CommitPendingEdit()
{
    cells_->LeaveCell();
}

void ParametersPage::Prepare()
{
    for (int index = 1; index <= 3; ++index) {
        pagekit::Grid& grid = Table(index);
        const bool timeLaw = index == 3;
        grid.SetTextMatrix(0, 0, timeLaw ? QStringLiteral("Time") : QStringLiteral("Temperature"));
        grid.SetTextMatrix(0, 1, QStringLiteral("% of Total Openings"));
        grid.SetTextMatrix(1, 0, timeLaw ? QStringLiteral("sec") : QStringLiteral("\u00b0C"));
        // The first temperature, and the first time and the last percentage of the time law, are
        // fixed; the grid's current cell ends on the last of them.
        grid.SetCellGreyed(kFirstPointRow, 0, true);
        grid.SetCurrent(kFirstPointRow, 0);
        if (timeLaw) {
            grid.SetTextMatrix(kFirstPointRow, 0, QStringLiteral("0"));
            grid.SetTextMatrix(kFirstPointRow + 1, 1, QStringLiteral("100"));
            grid.SetCellGreyed(kFirstPointRow + 1, 1, true);
            grid.SetCurrent(kFirstPointRow + 1, 1);
        }
    }
}

void ParametersPage::ReadControls(document::ParametersPage& parameters) const
{
    for (const std::size_t index : kPageBoxes) {
        parameters.txtParameters[index] = Box(index)->text();
    }
    parameters.cboParameters = cboParameters_->currentIndex();
    parameters.chkParameters = chkParameters_->isChecked() ? 1 : 0;
    for (int index = 1; index <= 3; ++index) {
        for (int point = 0; point < kTablePoints[index - 1]; ++point) {
            for (int col = 0; col < 2; ++col) {
                parameters.msgBernoulli[static_cast<std::size_t>(index - 1)][static_cast<std::size_t>(point)]
                                       [static_cast<std::size_t>(col)] =
                    Table(index).TextMatrix(kFirstPointRow + point, col);
            }
        }
    }
}

void ParametersPage::ShowValues(const document::ParametersPage& parameters)
{
    for (const std::size_t index : kPageBoxes) {
        Box(index)->setText(parameters.txtParameters[index]);
    }
    const int model = parameters.cboParameters;
    cboParameters_->setCurrentIndex(model >= 0 && model < cboParameters_->count() ? model : -1);
    for (int index = 1; index <= 3; ++index) {
        for (int point = 0; point < kTablePoints[index - 1]; ++point) {
            for (int col = 0; col < 2; ++col) {
                Table(index).SetTextMatrix(
                    kFirstPointRow + point, col,
                    parameters.msgBernoulli[static_cast<std::size_t>(index - 1)][static_cast<std::size_t>(point)]
                                           [static_cast<std::size_t>(col)]);
            }
        }
    }
}

void ParametersPage::SaveAsUserDefaults()
{
    const int answer = platform::ShowMessage(QStringLiteral("Do you want to save these values as user default values?"),
                                             platform::msg::kQuestion + platform::msg::kYesNo, kQuestionTitle);
    if (answer != platform::msg::kResultYes) {
        return;
    }
    // The values shown, confirmed or not, with the fire page's combustion values.
    const document::ProjectData& project = Host().Document();
    document::ParametersPage shown = project.parameters;
    ReadControls(shown);
    document::cRegistry registry = pages::parameters::UserParametersRegistry();
    pages::parameters::SaveUserParameters(registry, shown, project.fire.cboCombustion);
}

void ParametersPage::RestoreProgramDefaults()
{
    const int answer = platform::ShowMessage(QStringLiteral("Do you want to restore to program default values?"),
                                             platform::msg::kQuestion + platform::msg::kYesNo, kQuestionTitle);
    if (answer == platform::msg::kResultYes) {
        document::ProjectData& project = Host().Document();
        document::ProjectData defaults;
        defaults.parameters = project.parameters;
        defaults.fire.cboCombustion = project.fire.cboCombustion;
        const int listCount =
            combustionListCount_
                ? combustionListCount_()
                : document::ProjectPages().ListCount(document::ComboList::cboCombustion, project).value_or(0);
        document::RestoreParameters(defaults, listCount);
        ShowValues(defaults.parameters);

        // The fire page's combustion values change in the document at once, as an edit of that
        // page would change them.
        auto& fireBoxes = project.parameters.txtParameters;
        const auto& restoredBoxes = defaults.parameters.txtParameters;
        const bool fireChanged = fireBoxes[parameter::kHeatOfCombustion] != restoredBoxes[parameter::kHeatOfCombustion]
                                 || fireBoxes[parameter::kEfficiency] != restoredBoxes[parameter::kEfficiency]
                                 || project.fire.cboCombustion != defaults.fire.cboCombustion;
        if (fireChanged) {
            fireBoxes[parameter::kHeatOfCombustion] = restoredBoxes[parameter::kHeatOfCombustion];
            fireBoxes[parameter::kEfficiency] = restoredBoxes[parameter::kEfficiency];
            project.fire.cboCombustion = defaults.fire.cboCombustion;
            Host().Flags().Fire.Changed = true;
            emit CombustionRestored();
        }
    }
    Recheck();
}

} // namespace fyrel::pages
