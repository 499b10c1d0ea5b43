#include "app/document/project_revision.h"

#include "app/document/file_exists.h"

#include "app/document/project_keywords.h"
#include "app/document/project_lines.h"
#include "app/document/run_time_error.h"
#include "platform/services/message_box.h"

#include <QFileInfo>

namespace fyrel::document {

std::optional<double> NewerRevision(const QString& FName)
{
    try {
        ProjectLines lines = ProjectLines::Load(FName);
        if (lines.AtEnd() || lines.T() != keyword::kRevisionWord || lines.AtEnd()) {
            return std::nullopt;
        }
        // Read whole, not as a 16-bit integer: a revision beyond that range is newer still.
        const double revision = lines.WholeNumber();
        if (revision > keyword::kRevision) {
            return revision;
        }
    } catch (const ReadFailure&) {
        // Unreadable or no number: the reader reports it as it reports any other failure.
    }
    return std::nullopt;
}

bool RefuseNewerRevision(const QString& name)
{
    const QString FName = ResolveName(name);
    const std::optional<double> revision = NewerRevision(FName);
    if (!revision) {
        return false;
    }
    platform::ShowMessage(
        QStringLiteral("The file %1 was written by a newer release of Fyrel (Revision %2). This release "
                       "reads files up to Revision %3, so the file was not opened.")
            .arg(QFileInfo(FName).fileName(), QString::number(*revision, 'g', 15))
            .arg(keyword::kRevision),
        platform::msg::kExclamation, kApplicationTitle);
    return true;
}

} // namespace fyrel::document
