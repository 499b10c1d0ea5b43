#include "app/run/zonerunlog.h"

#include <QFile>

#include <cerrno>
#include <filesystem>

#include "platform/files/wholetextfile.h"
#include "platform/services/cp1252.h"

namespace fyrel::run {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The program trims blanks only, never tabs or other white space.
QString TrimBlanks(const QString& text) {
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
bool Begins(const QString& line, qsizetype length, const QString& word) {
  return TrimBlanks(line.left(length)) == word;
}

// A problem line is shown from its 14th character on: past " Problem XXX: ".
constexpr qsizetype kProblemTextStart = 13;

}  // namespace

RunLog ParseRunLog(const std::vector<std::string>& lines) {
  RunLog log;
  log.exists = true;
  for (const std::string& bytes : lines) {
    const QString line =
        platform::DecodeCp1252(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
    }
  }
  return log;
}

int ReadRunLog(const QString& basePath, RunLog& log) {
  log = RunLog();
  // The engine writes ".OUT"; the reader finds it in whatever case it lies.
  const std::filesystem::path path(QFile::encodeName(basePath + QStringLiteral(".out")).toStdString());
  std::vector<std::string> lines;
  const int error = files::ReadTextFile(path, lines);
  if (error == ENOENT) {
    return 0;
  }
  if (error != 0) {
    return error;
  }
  log = ParseRunLog(lines);
  return 0;
}

QString RunSummaryText(const RunLog& log) {
  QString text = QStringLiteral("Results:") + kLineBreak + kLineBreak;
  if (!log.verdict.isEmpty()) {
    text += QStringLiteral("Fire Area: ") + log.verdict + kLineBreak;
  }
  for (const QString* line : {&log.allFire, &log.switchToOneZone, &log.fullyEngulfed}) {
    if (!line->isEmpty()) {
      text += *line + kLineBreak;
    }
  }
  return text + kLineBreak + QStringLiteral("Press Esc to close this window.");
}

QString AbnormalEndMessage(const RunLog& log, const QString& hostFailure) {
  if (!log.problem.isEmpty()) {
    return log.problem;
  }
  if (hostFailure.isEmpty()) {
    return kAbnormalRunTermination;
  }
  QString failure = hostFailure;
  failure.replace(QLatin1Char('\n'), kLineBreak);
  return failure + kLineBreak + kAbnormalRunTermination;
}

}  // namespace fyrel::run
