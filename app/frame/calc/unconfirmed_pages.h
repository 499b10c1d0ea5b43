#pragma once

#include <QString>
#include <QStringList>

// The one message that names the pages whose values fail their checks: after a change on another
// page took their confirmation away, or after a read that could not confirm them. Each line is the
// page's name and its check's first refusal, "Fire page, Fire Elevation: 3.5 is out of range: ...".

namespace fyrel::frame {

// "Fire page" and "Fire Elevation: ... ." make "Fire page, Fire Elevation: ... .".
QString UnconfirmedPageLine(const QString& pageTitle, const QString& refusal);
// The message after a change, and after a read; empty without lines.
QString NoLongerConfirmedText(const QStringList& lines);
QString NotConfirmedAfterReadText(const QStringList& lines);

} // namespace fyrel::frame
