#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

class QWidget;

// The in-memory copy of a page's control values that backs OK and Cancel: OK takes it, Cancel
// writes it back. Every value is kept under the control's objectName (its name in the system,
// "txtRectCompartment(1)"), so nothing depends on how many controls a page has or in which order
// they were made, and a value always goes back into the control it was read from.
//
// Which controls belong to the page: a named control whose container is the page frame, or a
// frame of the same control array ("fraParameters(3)" belongs to the page "fraParameters(0)").
// The container is the nearest named ancestor; Qt's own inner widgets (names starting "qt_") and
// unnamed layout widgets are looked through. A control in a frame of another name (the clipping
// frames of the in-cell combo editors, fraConvCoeff of the heating page) or in a picture box
// ("pic...") is not part of the snapshot.
//
// Values by kind of control:
//   check box          its check state (0 clear, 1 ticked, 2 greyed)
//   option button      whether it is selected
//   grid (table)       the text of every cell of the table's body (the fixed rows and column of
//                      a Grid are its headers and are not kept)
//   image ("img...")   whether it is visible; nothing else of it changes on restore
//   list box           whether each entry is selected
//   combo box          its entries and the index of its selection
//   text box           its text
//   up-down (spin box) its value
// Labels, buttons, frames and pictures hold no value.

namespace fyrel::pagekit {

class PageSnapshot {
public:
    // SaveWindow: keeps the values of every control of the page frame `page`.
    void Take(const QWidget& page);

    // RestoreWindow: writes the kept values back into the page's controls, with IgnoreChange set
    // meanwhile; IgnoreChange ends false whatever it was before. Writing a value raises the
    // control's own change signals, so the page's handlers run as for an edit. A control named in
    // KeepOnRestore keeps its present value; a grid gets back the cells that it has now and that
    // were kept; a list box gets back the selection of the entries it has now; a combo box gets
    // back its entries and its selection.
    void Restore(QWidget& page, bool& ignoreChange) const;

    // Names of controls whose values the restore passes over (the walls table of the compartment
    // page mirrors the boundary stores, which a Cancel does not change).
    void KeepOnRestore(const QString& controlName) { keep_.insert(controlName); }

    bool IsEmpty() const { return values_.isEmpty(); }

    // Whether `control` belongs to the page frame `page` (see above); exposed for tests and for
    // pages that list their own controls.
    static bool BelongsToPage(const QWidget& control, const QWidget& page);

private:
    struct ComboValue {
        QStringList entries;
        int index = -1;
    };
    struct GridValue {
        int rows = 0;
        int cols = 0;
        QStringList cells; // row by row
    };
    using Value = std::variant<QString, int, bool, std::vector<bool>, ComboValue, GridValue>;

    QHash<QString, Value> values_;
    QSet<QString> keep_;
};

} // namespace fyrel::pagekit
