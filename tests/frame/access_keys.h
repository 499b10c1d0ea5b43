#pragma once

#include <QStringList>

class QWidget;

namespace fyrel::frame::test {

// The access keys that two things of one window share, one text per clash naming both: among the
// window's menu bar titles and the controls it shows together (buttons, captions with a buddy,
// group titles, tabs), and among the items of each of its menus. Controls that the window hides
// and windows of their own inside it are left out. Empty when every key leads to one place.
QStringList AccessKeyClashes(const QWidget& window);

} // namespace fyrel::frame::test
