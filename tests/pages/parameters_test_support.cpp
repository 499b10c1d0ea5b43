#include "parameters_test_support.h"

#include "app/pagekit/grid_editor/grid.h"
#include "platform/services/user_settings.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace fyrel::pages::test {

SettingsFolder::SettingsFolder()
{
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
}

void SettingsFolder::Clear() const
{
    QFile::remove(platform::UserSettings::FilePath());
}

void TypeIntoCell(pagekit::Grid& grid, QLineEdit& editor, int row, int col, const QString& text)
{
    grid.setFocus();
    grid.SetCurrent(row, col);
    QTest::keyClick(&grid, text.at(0).toLatin1());
    QTest::keyClicks(&editor, text.mid(1));
    QTest::keyClick(&editor, Qt::Key_Return);
}

} // namespace fyrel::pages::test
