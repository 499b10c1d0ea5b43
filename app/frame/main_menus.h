#pragma once

#include "app/frame/calc/flow_steps.h"

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <array>

class QAction;
class QLineEdit;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

// The menu bar (File, Tools, View, Help), the toolbar tlbMain with its chart drop-down and the
// analysis name box txtName, and the "What's This?" popup of the main window. Items carry their
// control names ("mnuNew", "mnuFile(1)", "mnuViewRHR"); drop-down entries are found by position or
// key. The menus only tell which command was chosen; the window carries it out.

namespace fyrel::frame {

class cMRUFileList;

enum class MenuCommand {
    NewAnalysis,
    OpenAnalysis,
    SaveFile,
    SaveFileAs,
    PageSetup,
    Exit,
    Report,
    TechnicalReference,
    About,
    WhatsThis,
    ChartHint, // the face of the toolbar's chart button
};

class MainMenus : public QObject {
    Q_OBJECT

public:
    explicit MainMenus(QMainWindow& window);

    // A menu item by its control name; nullptr when there is none.
    QAction* Item(const QString& controlName) const;
    // An entry of the toolbar's chart drop-down by its position (1 to 16) or its key.
    QAction* ChartEntry(int position) const;
    QAction* ChartEntry(const QString& key) const;
    // The View item that draws chart 1 to 12.
    QAction* ViewItemOfChart(int chart) const;
    QToolBar& ToolBar() const { return *toolbar_; }
    QToolButton& ChartButton() const { return *chartButton_; }
    QLineEdit& NameBox() const { return *name_; }
    QMenu& WhatsThisMenu() const { return *whatsThis_; }

    // The report: its View item and its toolbar button together.
    void EnableReport(bool enabled);
    // The result chart items: View item and drop-down entry together.
    void ShowResultItems(const ResultItems& items);
    // The fire-data charts (RHR and pyrolysis rate data), which the fire page's check governs.
    void EnableFireDataItems(bool enabled);
    // The gas-temperature chart's text for the heating option: localised fire, or a nominal
    // curve's fire temperature.
    void SetGasTemperatureCaption(int heatingOption);
    // DisplayMRU: the recent files as mnuFile(1) to (4); items once shown are not hidden again.
    void DisplayMRU(const cMRUFileList& list);

signals:
    void Command(fyrel::frame::MenuCommand command);
    void ChartChosen(int chart);
    void RecentFileChosen(int index);
    void ToolsChosen(int index);

private:
    QAction* AddItem(QMenu& menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    void BuildFile(QMenu& menu);
    void BuildTools(QMenu& menu);
    void BuildView(QMenu& menu);
    void BuildHelp(QMenu& menu);
    void BuildToolBar(QMainWindow& window);

    QHash<QString, QAction*> items_;
    std::array<QAction*, 17> entries_{}; // by position 1 to 16
    QToolBar* toolbar_ = nullptr;
    QToolButton* chartButton_ = nullptr;
    QLineEdit* name_ = nullptr;
    QMenu* whatsThis_ = nullptr;
};

} // namespace fyrel::frame
