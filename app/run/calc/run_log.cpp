#include "app/run/calc/run_log.h"

#include <QFile>

#include <filesystem>

#include "platform/files/file_name.h"
#include "platform/files/whole_text_file.h"
#include "platform/services/cp1252_text.h"
#include "platform/files/run_files.h"

namespace fyrel::run {

namespace {

// The program trims blanks only, never tabs or other white space.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) {
        ++first;
    }
    while (last > first && text[last - 1] == QLatin1Char(' ')) {
        --last;
    }
    return text.mid(first, last - first);
}

// Whether the first `length` characters of the line, without blanks at either end, read `word`.
// A shorter line is tested on what it has; case matters.
bool Begins(const QString& line, qsizetype length, const QString& word)
{
    return TrimBlanks(line.left(length)) == word;
}

// A problem line is shown from its 14th character on: past " Problem XXX: ".
constexpr qsizetype kProblemTextStart = 13;
const QByteArray kRunProblem = QByteArray(platform::kRunProblem);

std::filesystem::path RunLogPath(const QString& basePath)
{
    // The reader finds the log in whatever case it lies.
    return std::filesystem::path(
        QFile::encodeName(basePath + QLatin1String(platform::result_file::kRunLog)).toStdString());
}

} // namespace

RunLog ParseRunLog(const std::vector<std::string>& lines)
{
    RunLog log;
    log.exists = true;
    for (const std::string& bytes : lines) {
        const QString line = platform::DecodeCp1252(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (Begins(line, 8, QStringLiteral("Problem"))) {
            log.problem = line.mid(kProblemTextStart);
        } else if (Begins(line, 11, QStringLiteral("The maximum"))) {
            log.verdict = line;
        } else if (Begins(line, 10, QStringLiteral("All fire"))) {
            log.allFire = TrimBlanks(line);
        } else if (Begins(line, 10, QStringLiteral("Switch to"))) {
            log.switchToOneZone = TrimBlanks(line);
        } else if (Begins(line, 7, QStringLiteral("Fully"))) {
            log.fullyEngulfed = TrimBlanks(line);
        } else if (Begins(line, 11, QStringLiteral("User break"))) {
            log.userBreak = true;
        }
    }
    return log;
}

int ReadRunLog(const QString& basePath, RunLog& log)
{
    log = RunLog();
    std::vector<std::string> lines;
    const int error = platform::ReadCompleteLines(RunLogPath(basePath), lines);
    if (error == ENOENT) {
        return 0;
    }
    if (error != 0) {
        return error;
    }
    log = ParseRunLog(lines);
    return 0;
}

int RecordRunLogProblem(const QString& basePath, const QString& reason)
{
    return platform::AppendLine(RunLogPath(basePath), (kRunProblem + platform::EncodeCp1252(reason)).toStdString());
}

} // namespace fyrel::run
