#pragma once

#include <QString>
#include <QTemporaryDir>

class QLineEdit;

namespace fyrel::pagekit {
class Grid;
} // namespace fyrel::pagekit

// What the tests of the strategy page, the parameters page and the material editor share.
namespace fyrel::pages::test {

// The user's settings in a fresh folder of the test's own, never in ~/.config. Made before the
// first settings access of the program (the settings library keeps the folder it found first).
class SettingsFolder {
public:
    SettingsFolder();
    QString Path() const { return dir_.path(); }
    // Empties the settings file, so that each test starts with no user defaults.
    void Clear() const;

private:
    QTemporaryDir dir_;
};

// Types `text` into a data cell as a user does: the first character typed on the grid opens the
// in-cell editor with it, the rest goes into the editor, and Enter writes it into the cell.
void TypeIntoCell(pagekit::Grid& grid, QLineEdit& editor, int row, int col, const QString& text);

} // namespace fyrel::pages::test
