#include "platform/services/profile_document.h"

#include "platform/services/cp1252_text.h"

namespace fyrel::platform {
namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

bool SameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

ProfileDocument::Line ProfileDocument::ParseLine(QByteArray content, QByteArray ending)
{
    Line line;
    const QString text = DecodeCp1252(content).trimmed();
    line.content = std::move(content);
    line.ending = std::move(ending);
    if (text.isEmpty()) {
        return line;
    }
    if (text.startsWith(QLatin1Char('['))) {
        line.kind = Kind::Header;
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        line.name = text.mid(1, close < 0 ? -1 : close - 1).trimmed();
        return line;
    }
    line.kind = Kind::Entry;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    line.hasEquals = equals >= 0;
    line.name = line.hasEquals ? text.left(equals).trimmed() : text;
    line.value = line.hasEquals ? text.mid(equals + 1).trimmed() : QString();
    return line;
}

ProfileDocument ProfileDocument::FromBytes(const QByteArray& bytes)
{
    ProfileDocument document;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            document.lines_.push_back(ParseLine(bytes.mid(start), QByteArray()));
            break;
        }
        const bool crlf = newline > start && bytes[newline - 1] == '\r';
        const qsizetype contentEnd = crlf ? newline - 1 : newline;
        document.lines_.push_back(
            ParseLine(bytes.mid(start, contentEnd - start), crlf ? kLineEnd : QByteArrayLiteral("\n")));
        start = newline + 1;
    }
    return document;
}

QByteArray ProfileDocument::ToBytes() const
{
    QByteArray bytes;
    for (const Line& line : lines_) {
        bytes += line.content;
        bytes += line.ending;
    }
    return bytes;
}

std::size_t ProfileDocument::FindHeader(const QString& section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Header && SameName(lines_[i].name, section)) {
            return i;
        }
    }
    return lines_.size();
}

std::size_t ProfileDocument::SectionEnd(std::size_t header) const
{
    std::size_t end = header + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::Header) {
        ++end;
    }
    return end;
}

QStringList ProfileDocument::Section(const QString& section) const
{
    QStringList entries;
    const std::size_t header = FindHeader(section);
    if (header == lines_.size()) {
        return entries;
    }
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Entry) {
            entries.append(line.hasEquals ? line.name + QLatin1Char('=') + line.value : line.name);
        }
    }
    return entries;
}

std::optional<QString> ProfileDocument::Value(const QString& section, const QString& key) const
{
    const std::size_t header = FindHeader(section);
    if (header == lines_.size()) {
        return std::nullopt;
    }
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Entry && line.hasEquals && SameName(line.name, key)) {
            return line.value;
        }
    }
    return std::nullopt;
}

bool ProfileDocument::ReplaceSection(const QString& section, const QStringList& entries)
{
    std::vector<Line> replacement;
    for (const QString& entry : entries) {
        if (entry.contains(QLatin1Char('\n')) || entry.contains(QLatin1Char('\r'))) {
            return false;
        }
        Line line = ParseLine(EncodeCp1252(entry), kLineEnd);
        if (line.kind == Kind::Header) {
            return false;
        }
        if (line.kind == Kind::Entry) {
            replacement.push_back(std::move(line));
        }
    }

    const std::size_t header = FindHeader(section);
    if (header == lines_.size()) {
        if (!lines_.empty() && lines_.back().ending.isEmpty()) {
            lines_.back().ending = kLineEnd;
        }
        lines_.push_back(ParseLine(EncodeCp1252(QLatin1Char('[') + section + QLatin1Char(']')), kLineEnd));
        lines_.insert(lines_.end(), replacement.begin(), replacement.end());
        return true;
    }

    // Blank lines before the next header keep the sections apart; they are not entries.
    std::size_t keepFrom = SectionEnd(header);
    while (keepFrom > header + 1 && lines_[keepFrom - 1].kind == Kind::Blank) {
        --keepFrom;
    }
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header + 1),
                 lines_.begin() + static_cast<std::ptrdiff_t>(keepFrom));
    // A header on the file's last line, without an ending, needs one before entries follow it.
    if (!replacement.empty() && lines_[header].ending.isEmpty()) {
        lines_[header].ending = kLineEnd;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(header + 1), replacement.begin(), replacement.end());
    return true;
}

} // namespace fyrel::platform
