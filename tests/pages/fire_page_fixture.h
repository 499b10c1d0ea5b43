#pragma once

#include "../pagekit/page_test_page.h"

#include "app/document/system_data.h"
#include "app/pages/fire/fire_page.h"
#include "platform/services/locale_access.h"
#include "platform/services/message_box.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <memory>

namespace fyrel::pagekit {
class Grid;
} // namespace fyrel::pagekit

// One fire page on a recording main window, with the definition data of the fixture folder, a new
// analysis loaded, a scripted message box and a fixed decimal separator ("." unless a test asks for
// another), whatever the machine's locale. The page is shown, so that clicks and keys reach its
// grids as a user's do.
namespace fyrel::pages::test {

QString FixturePath(const QString& name);

struct FirePageFixture {
    explicit FirePageFixture(const QString& decimalSeparator = QStringLiteral("."));
    ~FirePageFixture();
    FirePageFixture(const FirePageFixture&) = delete;
    FirePageFixture& operator=(const FirePageFixture&) = delete;

    // Loads the document into the page, takes its snapshot and clears the flags, as the window
    // does after a new analysis or a project read.
    void LoadDocument();

    QLineEdit& Box(const QString& name) const;
    template <typename T>
    T& Control(const QString& name) const
    {
        T* control = page->findChild<T*>(name);
        Q_ASSERT_X(control != nullptr, "FirePageFixture", qPrintable(name));
        return *control;
    }
    pagekit::Grid& GridNamed(const QString& name) const;
    // The cell (row, col) of a grid clicked with the left button.
    void ClickCell(pagekit::Grid& grid, int row, int col) const;
    // Clicks a cell and returns the text editor that opened over it, if any.
    QLineEdit* OpenTextEditor(pagekit::Grid& grid, int row, int col) const;
    // Types `text` into a cell: a click opens the editor on the cell's text, which is replaced, and
    // Enter commits it. False when no text editor opened.
    bool TypeIntoCell(pagekit::Grid& grid, int row, int col, const QString& text) const;
    // Opens the list editor of a cell, chooses its item `item` as a user does and leaves the editor
    // with `key`; false when no list editor opened or it lacks the item.
    bool ChooseInCell(pagekit::Grid& grid, int row, int col, const QString& item, Qt::Key key = Qt::Key_Return) const;

    platform::FixedLocale locale;
    platform::ScopedLocale scopedLocale;
    pagekit::test::RecordingHost host;
    document::SystemData definitions;
    platform::ScriptedMessageBox messages;
    std::unique_ptr<platform::ScopedMessageBox> scopedMessages;
    std::unique_ptr<FirePage> page;
    QList<bool> fireDataItems; // every verdict handed to the window's chart items
    int chartLoads = 0;
};

} // namespace fyrel::pages::test
