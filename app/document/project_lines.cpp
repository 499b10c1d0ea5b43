#include "app/document/project_lines.h"

#include "app/document/locale_numbers.h"
#include "platform/services/cp1252_text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fyrel::document {
namespace {

// A whole line that is one number: sign, digits with at most one ".", an exponent.
const QRegularExpression kWholeNumber(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)?$)"));

// An editor that saved the file as UTF-8 may have put its byte-order mark in front of the first
// line: the mark is no part of the text, and the text after it is UTF-8 (code page 1252 when it
// is not valid UTF-8 after all).
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

QString DecodeProjectText(const QByteArray& bytes)
{
    if (!bytes.startsWith(kUtf8Mark)) {
        return platform::DecodeCp1252(bytes);
    }
    const QByteArray text = bytes.mid(kUtf8Mark.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(text);
    return utf8.hasError() ? platform::DecodeCp1252(text) : decoded;
}

} // namespace

double ProjectLines::LeadingNumberOf(const QString& line)
{
    const double value = document::ReadFileNumber(line);
    // A number beyond the range of a double cannot be held.
    if (!std::isfinite(value)) {
        throw ReadFailure{runtime::Overflow()};
    }
    return value;
}

std::optional<RunTimeError> ProjectLines::OpenFailure(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    const int error = errno;
    const QString cause =
        QDir::toNativeSeparators(path) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
    if (error != ENOENT && error != ENOTDIR) {
        return runtime::PathFileAccess(cause);
    }
    RunTimeError notFound = runtime::FileNotFound();
    notFound.description += QStringLiteral(" (%1)").arg(cause);
    return notFound;
}

ProjectLines ProjectLines::Load(const QString& path)
{
    if (const std::optional<RunTimeError> failure = OpenFailure(path)) {
        throw ReadFailure{*failure};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ReadFailure{
            runtime::PathFileAccess(QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw ReadFailure{
            runtime::DeviceIo(QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString())};
    }
    QStringList lines = DecodeProjectText(bytes).split(QLatin1Char('\n'));
    // The ending of the last line leaves an empty piece that is no line.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    ProjectLines loaded(std::move(lines));
    loaded.ended_ = bytes.isEmpty() || bytes.endsWith('\n');
    return loaded;
}

QString ProjectLines::NumberText(const QString& line)
{
    return document::FormatGeneral(LeadingNumberOf(line));
}

double ProjectLines::WholeNumberOf(const QString& line)
{
    const QString number = line.trimmed();
    if (!kWholeNumber.match(number).hasMatch()) {
        throw ReadFailure{runtime::TypeMismatch()};
    }
    return LeadingNumberOf(number);
}

float ProjectLines::Single(double value)
{
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw ReadFailure{runtime::Overflow()};
    }
    return static_cast<float>(value);
}

QString ProjectLines::Next()
{
    if (AtEnd()) {
        throw ReadFailure{runtime::InputPastEnd()};
    }
    return lines_.at(next_++);
}

QString ProjectLines::T()
{
    return Next();
}

double ProjectLines::VNumber()
{
    return LeadingNumberOf(Next());
}

QString ProjectLines::V()
{
    return NumberText(Next());
}

StoreCell ProjectLines::VS()
{
    const QString line = Next();
    return line.isEmpty() ? StoreCell() : StoreCell::Double(LeadingNumberOf(line));
}

std::int16_t ProjectLines::VI()
{
    return Rounded<std::int16_t>(VNumber());
}

double ProjectLines::WholeNumber()
{
    return WholeNumberOf(Next());
}

std::int16_t ProjectLines::I()
{
    return Rounded<std::int16_t>(WholeNumber());
}

bool ProjectLines::B()
{
    const QString line = Next().trimmed();
    if (line.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (line.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    return WholeNumberOf(line) != 0.0;
}

} // namespace fyrel::document
