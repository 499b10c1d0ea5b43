#pragma once

#include <QChar>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QComboBox;

// An in-cell combo editor: a combo box inside a small frame of its own that clips it, so that
// neither the combo's border nor anything outside the cell shows. The frame carries the system's
// frame name ("fraEditO") and the combo box its name ("cboEditO"); as the frame is not the page's,
// the editor is no part of the page's snapshot. The editor counts as open while the frame is shown.
//
// A drop-down list offers fixed items, which a typed letter can preselect ("C" or "c" selects
// "Constant"). An editable combo (the layers page's material) takes free text and is filled like a
// text editor.

namespace fyrel::pagekit {

class ComboCellEditor : public QFrame {
    Q_OBJECT

public:
    // A letter and the index of the item it selects.
    using Letters = QList<QPair<QChar, int>>;

    // The frame takes `parent`, the grid's container; it starts hidden.
    ComboCellEditor(const QString& frameName, const QString& comboName, QWidget* parent);

    // A drop-down list (no free text) with its items and the letters that preselect them.
    void SetItems(const QStringList& items, const Letters& letters = {});
    // An editable combo: free text, with the list the page fills (the material names).
    void SetEditable(bool editable);
    bool IsEditable() const;

    QComboBox& Combo() const { return *combo_; }

    // The item index a typed character selects, or -1 when the letter table has none. Upper and
    // lower case select alike.
    int IndexForLetter(QChar letter) const;
    // The text the editor writes into a cell: the selected item's text (empty when none is
    // selected), or an editable combo's text.
    QString Text() const;

    // Moves the frame over a cell rectangle given in the frame's parent coordinates; the combo
    // box is as wide as the frame plus the two clipped borders.
    void PlaceOver(const QRect& cell);

private:
    QComboBox* combo_;
    Letters letters_;
};

} // namespace fyrel::pagekit
