#pragma once

#include <QString>

// Controls carry the system's names, members of control arrays with their index in brackets
// ("txtRectCompartment(1)"), so that snapshots and tests find them by those names.

namespace fyrel::pages {

template <typename Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// The name of member `index` of a control array: Indexed("optFlat", 2) is "optFlat(2)".
inline QString Indexed(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

} // namespace fyrel::pages
