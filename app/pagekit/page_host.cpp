/*
 * Joins the parts unchecked: an empty title still gets " - " before the name.
 */
#include "app/pagekit/page_host.h"

namespace fyrel::pagekit {

QString CaptionWithProject(const QString& title, const QString& projectName)
{
    return projectName.isEmpty() ? title : title + QStringLiteral(" - ") + projectName;
}

} // namespace fyrel::pagekit
