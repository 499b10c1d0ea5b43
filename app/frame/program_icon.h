#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>

// The program's own icon: a flame standing on a steel I-section, drawn as a scalable picture. The
// windows, the splash and the About box show it; the start-up installs it in the user's icon
// folder for the desktop entry and the project file type.

namespace fyrel::frame {

// The icon's name in the icon theme, as the desktop entry and the file type name it.
QString ProgramIconName();

// The picture (SVG) as installed under icons/hicolor/scalable/apps/.
QByteArray ProgramIconSvg();

// The icon drawn from the picture at the sizes window decorations and task bars ask for.
QIcon ProgramIcon();

} // namespace fyrel::frame
