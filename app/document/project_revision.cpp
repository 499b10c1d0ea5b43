#include "app/document/project_revision.h"

#include "app/document/project_keywords.h"
#include "app/document/run_time_error.h"
#include "platform/services/message_box.h"

#include <QFileInfo>

#include <algorithm>

namespace fyrel::document {
namespace {

// Revisions this long are past every revision an int holds, and newer than any this program knows.
constexpr qsizetype kMostRevisionDigits = 9;

constexpr qsizetype kRevisionWordLine = 1;
constexpr qsizetype kRevisionLine = 2;

bool AllDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

FileRevision RevisionOf(const ProjectLines& lines)
{
    FileRevision found;
    if (lines.Peek(kRevisionWordLine) != keyword::kRevisionWord) {
        return found;
    }
    const std::optional<QString> line = lines.Peek(kRevisionLine);
    if (!line) {
        return found;
    }
    // Blanks around the number are allowed, as the reader has always read it.
    QString digits = line->trimmed();
    if (!AllDigits(digits)) {
        found.damaged = true;
        return found;
    }
    while (digits.size() > 1 && digits.startsWith(u'0')) {
        digits.remove(0, 1);
    }
    if (digits.size() > kMostRevisionDigits || digits.toInt() > keyword::kRevision) {
        found.newer = digits;
        return found;
    }
    found.revision = digits.toInt();
    return found;
}

void ShowNewerRevision(const QString& FName, const QString& revision)
{
    platform::ShowMessage(
        QStringLiteral("The file %1 was written by a newer release of Fyrel (Revision %2). This release "
                       "reads files up to Revision %3, so the file was not opened.")
            .arg(QFileInfo(FName).fileName(), revision)
            .arg(keyword::kRevision),
        platform::msg::kExclamation, kApplicationTitle);
}

} // namespace fyrel::document
