#include "app/document/project_file.h"

#include "platform/services/message_box.h"

#include <QDir>

namespace fyrel::document {
namespace {

constexpr qsizetype kRevisionLine = 2;

} // namespace

ProjectFile ProjectFile::Load(const QString& FName)
{
    ProjectFile file;
    file.FName = FName;
    try {
        file.lines = ProjectLines::Load(FName);
    } catch (const ReadFailure& failure) {
        file.failure = failure.error;
        return file;
    }
    // A file cut short may end inside its last value ("12.5" read as "1"): it is refused before
    // anything reads a value of it.
    if (!file.lines.Ended()) {
        RunTimeError cut = runtime::InputPastEnd();
        cut.description += QStringLiteral(" (%1 is cut short in line %2)")
                               .arg(QDir::toNativeSeparators(FName))
                               .arg(file.lines.Count());
        file.failure = cut;
        return file;
    }
    file.revision = RevisionOf(file.lines);
    if (file.revision.damaged) {
        file.failure = Located(runtime::TypeMismatch(), FName, kRevisionLine, false);
    }
    return file;
}

RunTimeError Located(RunTimeError error, const QString& FName, qsizetype line, bool pastEnd)
{
    const QString name = QDir::toNativeSeparators(FName);
    if (!pastEnd) {
        error.description += QStringLiteral(" (%1, line %2)").arg(name).arg(line);
    } else if (line == 0) {
        error.description += QStringLiteral(" (%1 is empty)").arg(name);
    } else {
        error.description += QStringLiteral(" (%1 ends after line %2)").arg(name).arg(line);
    }
    return error;
}

void ShowOpenFailure(const RunTimeError& error)
{
    platform::ShowMessage(FailureText(QStringLiteral("Error Open File"), error), platform::msg::kCritical,
                          kApplicationTitle);
}

bool RefuseProjectFile(const ProjectFile& file)
{
    if (file.failure) {
        ShowOpenFailure(*file.failure);
        return true;
    }
    if (!file.revision.newer.isEmpty()) {
        ShowNewerRevision(file.FName, file.revision.newer);
        return true;
    }
    return false;
}

} // namespace fyrel::document
