/*
 * Builds the menus, the toolbar and the help popup once, in the constructor, and turns the user's
 * choices into the signals Command, ChartChosen, RecentFileChosen and ToolsChosen. AddItem
 * registers menu actions in items_ by control name, while the drop-down's entries go into entries_
 * by position. The later calls look the actions up there to enable, show or rename them, so a name
 * or key changed in the building code must be changed in the lookups too. A chart can be offered
 * both in the View menu and in the drop-down, and the updating methods keep the two in step.
 */
#include "app/frame/main_menus.h"

#include "app/charts/calc/chart_catalogue.h"
#include "app/frame/calc/mru_file_list.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace fyrel::frame {
namespace {

// BuildFile creates this many file slots and DisplayMRU fills them; the separator after them takes
// the next index, 5.
constexpr int kRecentFiles = 4;
// The drop-down's gas-temperature entry reads as its View item does.
const QString kLocalisedFire = charts::GasTemperatureCaption(0);

struct ChartEntryInfo {
    QString text; // "-": a separator
    QString key;  // names the chart it draws
};

// The row order fixes the positions, separators included: prd is entry 1, hzt entry 7 and st entry
// 16. entries_ has room for exactly these 16 rows, and at() in BuildToolBar would throw on one
// more. kLocalisedFire must stay defined above the table, because objects in one source file are
// initialised in order of definition.
const ChartEntryInfo kChartEntries[] = {
    {QStringLiteral("Pyrolysis Rate Data"), QStringLiteral("prd")},
    {QStringLiteral("RHR Data"), QStringLiteral("rhrd")},
    {QStringLiteral("-"), QString()},
    {QStringLiteral("Pyrolysis Rate Computed"), QStringLiteral("prc")},
    {QStringLiteral("RHR Computed"), QStringLiteral("rhrc")},
    {QStringLiteral("-"), QString()},
    {QStringLiteral("Hot Zone Temperature"), QStringLiteral("hzt")},
    {QStringLiteral("Cold Zone Temperature"), QStringLiteral("czt")},
    {QStringLiteral("Zones Interface Elevation"), QStringLiteral("zie")},
    {QStringLiteral("-"), QString()},
    {QStringLiteral("Fire Area"), QStringLiteral("fa")},
    {QStringLiteral("Floor Pressure"), QStringLiteral("fp")},
    {QStringLiteral("Oxygen Mass"), QStringLiteral("om")},
    {QStringLiteral("-"), QString()},
    {kLocalisedFire, QStringLiteral("gt")},
    {QStringLiteral("Steel Temperature"), QStringLiteral("st")},
};

// Indexed("mnuFile", 2) gives "mnuFile(2)". Creation and lookup both build the name here, so they
// cannot drift apart.
QString Indexed(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace

MainMenus::MainMenus(QMainWindow& window) : QObject(&window)
{
    QMenuBar* bar = window.menuBar();
    BuildFile(*bar->addMenu(QStringLiteral("&File")));
    BuildTools(*bar->addMenu(QStringLiteral("&Tools")));
    BuildView(*bar->addMenu(QStringLiteral("&View")));
    BuildHelp(*bar->addMenu(QStringLiteral("He&lp")));
    BuildToolBar(window);

    // The popup of the right-button help; never on the bar.
    whatsThis_ = new QMenu(QStringLiteral("WhatsThis"), &window);
    whatsThis_->setObjectName(QStringLiteral("mnuWhatsThis"));
    QAction* help = AddItem(*whatsThis_, QStringLiteral("mnuWhatsThisHelp"), QStringLiteral("What's This?"));
    // This is emitted before the popup's exec() returns, so the window still knows which control
    // the popup was opened for when it handles the command.
    connect(help, &QAction::triggered, this, [this] { emit Command(MenuCommand::WhatsThis); });
}

// A caption of "-" makes a separator. Separators are registered by name as well, which is how
// DisplayMRU can show or hide mnuFile(5). Names must be unique: a second insert under the same
// name replaces the first, and the earlier action can no longer be found.
QAction* MainMenus::AddItem(QMenu& menu, const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = caption == QStringLiteral("-") ? menu.addSeparator() : menu.addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
    }
    items_.insert(name, action);
    return action;
}

void MainMenus::BuildFile(QMenu& menu)
{
    menu.setObjectName(QStringLiteral("mnuFileTop"));
    // The inner lambda copies c because it lives as long as the connection, well after this
    // function has returned.
    const auto command = [this](QAction* action, MenuCommand c) {
        connect(action, &QAction::triggered, this, [this, c] { emit Command(c); });
    };
    command(
        AddItem(menu, QStringLiteral("mnuNew"), QStringLiteral("&New Analysis"), QKeySequence(Qt::CTRL | Qt::Key_N)),
        MenuCommand::NewAnalysis);
    command(AddItem(menu, QStringLiteral("mnuOpen"), QStringLiteral("&Open Analysis..."),
                    QKeySequence(Qt::CTRL | Qt::Key_O)),
            MenuCommand::OpenAnalysis);
    AddItem(menu, QStringLiteral("mnuSep"), QStringLiteral("-"));
    command(
        AddItem(menu, QStringLiteral("mnuSave"), QStringLiteral("&Save  Analysis"), QKeySequence(Qt::CTRL | Qt::Key_S)),
        MenuCommand::SaveFile);
    command(AddItem(menu, QStringLiteral("mnuSaveAs"), QStringLiteral("Save Analysis &As...")),
            MenuCommand::SaveFileAs);
    AddItem(menu, QStringLiteral("mnuSep1"), QStringLiteral("-"));
    command(AddItem(menu, QStringLiteral("mnuPage"), QStringLiteral("&Page Setup")), MenuCommand::PageSetup);
    AddItem(menu, Indexed(QStringLiteral("mnuFile"), 0), QStringLiteral("-"));
    for (int i = 1; i <= kRecentFiles; ++i) {
        QAction* recent = AddItem(menu, Indexed(QStringLiteral("mnuFile"), i), QString());
        // The slot has no text or file yet, so it stays hidden until DisplayMRU fills it. The
        // click reads data() when it happens and so sends the index DisplayMRU stored.
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, [this, recent] { emit RecentFileChosen(recent->data().toInt()); });
    }
    AddItem(menu, Indexed(QStringLiteral("mnuFile"), kRecentFiles + 1), QStringLiteral("-"))->setVisible(false);
    command(AddItem(menu, QStringLiteral("mnuFileExit"), QStringLiteral("Exit")), MenuCommand::Exit);
}

void MainMenus::BuildTools(QMenu& menu)
{
    menu.setObjectName(QStringLiteral("mnuTools"));
    const QString captions[] = {QStringLiteral("Add &Wall Material"), QStringLiteral("Add Steel &Insulating Material")};
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_I)};
    // i is both the control index and the number sent with ToolsChosen, and the window's
    // OpenMaterials accepts only 1 and 2. The arrays start at 0, hence i - 1.
    for (int i = 1; i <= 2; ++i) {
        QAction* item = AddItem(menu, Indexed(QStringLiteral("mnuToolsTools"), i), captions[i - 1], keys[i - 1]);
        connect(item, &QAction::triggered, this, [this, i] { emit ToolsChosen(i); });
    }
}

void MainMenus::BuildView(QMenu& menu)
{
    menu.setObjectName(QStringLiteral("mnuView"));
    for (const charts::ViewChartItem& item : charts::ViewChartItems()) {
        QAction* action = AddItem(menu, QLatin1String(item.name), QString::fromUtf8(item.caption),
                                  QKeySequence(QLatin1String(item.shortcut)));
        // A row with chart type 0 is still added and can be found by name, but choosing it
        // announces no chart.
        if (item.chartType != 0) {
            const int chart = item.chartType;
            connect(action, &QAction::triggered, this, [this, chart] { emit ChartChosen(chart); });
        }
    }
    QAction* report =
        AddItem(menu, QStringLiteral("mnuViewReport"), QStringLiteral("R&eport"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(report, &QAction::triggered, this, [this] { emit Command(MenuCommand::Report); });
}

void MainMenus::BuildHelp(QMenu& menu)
{
    menu.setObjectName(QStringLiteral("mnuHelp"));
    QAction* reference =
        AddItem(menu, Indexed(QStringLiteral("mnuHelpHelp"), 1), QStringLiteral("Technical References..."));
    connect(reference, &QAction::triggered, this, [this] { emit Command(MenuCommand::TechnicalReference); });
    AddItem(menu, Indexed(QStringLiteral("mnuHelpHelp"), 2), QStringLiteral("-"));
    AddItem(menu, Indexed(QStringLiteral("mnuHelpHelp"), 3), QStringLiteral("&Release"))->setVisible(false);
    AddItem(menu, Indexed(QStringLiteral("mnuHelpHelp"), 4), QStringLiteral("-"))->setVisible(false);
    QAction* about = AddItem(menu, Indexed(QStringLiteral("mnuHelpHelp"), 5), QStringLiteral("&About Fyrel"),
                             QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(about, &QAction::triggered, this, [this] { emit Command(MenuCommand::About); });
}

void MainMenus::BuildToolBar(QMainWindow& window)
{
    toolbar_ = window.addToolBar(QStringLiteral("tlbMain"));
    toolbar_->setObjectName(QStringLiteral("tlbMain"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    QStyle* style = window.style();
    // These actions belong to the toolbar and are not entered in items_, so Item() does not find
    // them. EnableReport searches the toolbar for the object name made here, such as
    // "tlbMain(report)".
    const auto button = [this](const QString& key, const QIcon& icon, const QString& tip, MenuCommand c) {
        QAction* action = toolbar_->addAction(icon, tip);
        action->setObjectName(QStringLiteral("tlbMain(%1)").arg(key));
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, c] { emit Command(c); });
    };
    button(QStringLiteral("new"), style->standardIcon(QStyle::SP_FileIcon), QStringLiteral("New Analysis"),
           MenuCommand::NewAnalysis);
    button(QStringLiteral("open"), style->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Open Analysis"),
           MenuCommand::OpenAnalysis);
    button(QStringLiteral("save"), style->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save Analysis"),
           MenuCommand::SaveFile);
    toolbar_->addSeparator();

    // QToolButton::setMenu does not take ownership, so the toolbar is made the menu's parent and
    // deletes it.
    auto* charts = new QMenu(toolbar_);
    for (std::size_t i = 0; i < std::size(kChartEntries); ++i) {
        const ChartEntryInfo& info = kChartEntries[i];
        QAction* entry = info.text == QStringLiteral("-") ? charts->addSeparator() : charts->addAction(info.text);
        entry->setObjectName(QStringLiteral("ButtonMenu(%1)").arg(i + 1));
        entry->setData(info.key);
        // Slot 0 stays null, so that a position can be used as the index without conversion.
        entries_.at(i + 1) = entry;
        if (const int chart = charts::ChartOfToolbarKey(info.key); chart != 0) {
            connect(entry, &QAction::triggered, this, [this, chart] { emit ChartChosen(chart); });
        }
    }
    chartButton_ = new QToolButton(toolbar_);
    chartButton_->setObjectName(QStringLiteral("tlbMain(chart)"));
    chartButton_->setIcon(style->standardIcon(QStyle::SP_FileDialogDetailedView));
    chartButton_->setToolTip(QStringLiteral("Draw Charts"));
    chartButton_->setMenu(charts);
    // This mode splits the button: the arrow opens the menu, while the face emits clicked and
    // leads to the hint that tells the user to use the arrow.
    chartButton_->setPopupMode(QToolButton::MenuButtonPopup);
    connect(chartButton_, &QToolButton::clicked, this, [this] { emit Command(MenuCommand::ChartHint); });
    toolbar_->addWidget(chartButton_);
    toolbar_->addSeparator();
    toolbar_->addSeparator();
    button(QStringLiteral("report"), style->standardIcon(QStyle::SP_FileDialogContentsView),
           QStringLiteral("Create Report"), MenuCommand::Report);

    // The analysis name, kept in the project file.
    auto* box = new QWidget(toolbar_);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("&Name:"), box);
    // The window listens to textEdited on this box. setText does not emit that signal, so filling
    // in a project's name from code does not mark the name as changed.
    name_ = new QLineEdit(box);
    name_->setObjectName(QStringLiteral("txtName"));
    label->setBuddy(name_);
    layout->addWidget(label);
    layout->addWidget(name_, 1);
    toolbar_->addWidget(box);
}

QAction* MainMenus::Item(const QString& controlName) const
{
    return items_.value(controlName, nullptr);
}

// A separator's position is valid too: 3 returns the separator after rhrd. Anything outside 1 to
// 16 gives nullptr instead of reaching at().
QAction* MainMenus::ChartEntry(int position) const
{
    return position >= 1 && position <= 16 ? entries_.at(static_cast<std::size_t>(position)) : nullptr;
}

QAction* MainMenus::ChartEntry(const QString& key) const
{
    for (int p = 1; p <= 16; ++p) {
        // Separators carry an empty key, so without the first test an empty key would match the
        // one at position 3.
        if (!key.isEmpty() && entries_.at(static_cast<std::size_t>(p))->data().toString() == key) {
            return entries_.at(static_cast<std::size_t>(p));
        }
    }
    return nullptr;
}

// Goes from chart number to control name to action, so the result is nullptr unless BuildView
// registered an item under that name.
QAction* MainMenus::ViewItemOfChart(int chart) const
{
    return Item(charts::ViewItemName(chart));
}

void MainMenus::ShowResultItems(const ResultItems& items)
{
    for (int i = 0; i < kResultItemCount; ++i) {
        // Each flag is tied to one chart and one drop-down entry. Both lookups are used without a
        // null test, so a new result item needs its View item and its entry to exist first.
        const ResultItemInfo& info = ResultItemOf(static_cast<ResultItem>(i));
        const bool enabled = items.at(static_cast<std::size_t>(i));
        ViewItemOfChart(info.chart)->setEnabled(enabled);
        ChartEntry(info.entry)->setEnabled(enabled);
    }
}

void MainMenus::EnableReport(bool enabled)
{
    // Qt does not trigger a disabled action, so this also turns off the Ctrl+E shortcut. The
    // window passes false while a run is under way.
    Item(QStringLiteral("mnuViewReport"))->setEnabled(enabled);
    if (auto* button = toolbar_->findChild<QAction*>(QStringLiteral("tlbMain(report)"))) {
        button->setEnabled(enabled);
    }
}

void MainMenus::EnableFireDataItems(bool enabled)
{
    Item(QStringLiteral("mnuViewRHR"))->setEnabled(enabled);
    Item(QStringLiteral("mnuViewPyrolysis"))->setEnabled(enabled);
    // Only the data charts change here; the computed ones, prc and rhrc, keep their state.
    ChartEntry(QStringLiteral("prd"))->setEnabled(enabled);
    ChartEntry(QStringLiteral("rhrd"))->setEnabled(enabled);
}

void MainMenus::SetGasTemperatureCaption(int heatingOption)
{
    const QString text = charts::GasTemperatureCaption(heatingOption);
    Item(QStringLiteral("mnuViewGasTemp"))->setText(text);
    // The entry is found by its key, which stays "gt" whatever text it shows, so the caption can
    // be changed repeatedly.
    ChartEntry(QStringLiteral("gt"))->setText(text);
}

void MainMenus::DisplayMRU(const cMRUFileList& list)
{
    // With six files only the first four get a slot; with two, slots 3 and 4 are left as they
    // were.
    for (int i = 1; i <= std::min(list.FileCount(), kRecentFiles); ++i) {
        // Slots are not closed up: if file 1 fails this test and file 2 passes, mnuFile(2) is
        // filled with index 2, so the index sent on a click still matches the list's own
        // numbering.
        if (list.FileExists(i)) {
            QAction* item = Item(Indexed(QStringLiteral("mnuFile"), i));
            item->setVisible(true);
            item->setText(list.MenuCaption(i));
            item->setData(i);
        }
    }
    // This depends on the count alone, so unlike the slots the separator is hidden again once the
    // list is empty.
    Item(Indexed(QStringLiteral("mnuFile"), kRecentFiles + 1))->setVisible(list.FileCount() > 0);
}

} // namespace fyrel::frame
