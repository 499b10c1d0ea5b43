#include "app/report/calc/run_log_summary.h"

#include "app/document/file_exists.h"
#include "platform/files/cp1252.h"
#include "platform/files/filename.h"
#include "platform/files/wholetextfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace fyrel::report {
namespace {

// The first `width` characters of a line with the blanks at both ends removed (tabs stay, as the
// engine writes none).
QString Head(const QString& line, qsizetype width)
{
    QString head = line.left(width);
    qsizetype begin = 0;
    qsizetype end = head.size();
    while (begin < end && head.at(begin) == QLatin1Char(' ')) {
        ++begin;
    }
    while (end > begin && head.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    return head.mid(begin, end - begin);
}

QString Trimmed(const QString& line)
{
    return Head(line, line.size());
}

} // namespace

RunLogSummary SummariseRunLog(const std::vector<std::string>& lines)
{
    RunLogSummary summary;
    for (const std::string& bytes : lines) {
        const QString line = QString::fromStdString(files::Cp1252ToUtf8(bytes));
        // Each line is tested for every kind, so a line may stand for more than one.
        if (Head(line, 11) == QLatin1String("The maximum")) {
            summary.fireSize = line;
        }
        if (Head(line, 10) == QLatin1String("All fire")) {
            summary.allFire = Trimmed(line);
        }
        if (Head(line, 10) == QLatin1String("Switch to")) {
            summary.switchLine = Trimmed(line);
        }
        if (Head(line, 7) == QLatin1String("Fully")) {
            summary.engulfed = Trimmed(line);
        }
    }
    return summary;
}

std::optional<document::RunTimeError> ScanRunLog(const QString& path, RunLogSummary& summary, bool& found)
{
    summary = RunLogSummary();
    const std::filesystem::path resolved = files::ResolveFileName(QFile::encodeName(path).toStdString());
    found = document::FileExists(QFile::decodeName(QByteArray::fromStdString(resolved.string())));
    if (!found) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    if (const int error = files::ReadTextFile(resolved, lines); error != 0) {
        return document::runtime::PathFileAccess(QString::fromLocal8Bit(std::strerror(error)));
    }
    summary = SummariseRunLog(lines);
    return std::nullopt;
}

} // namespace fyrel::report
