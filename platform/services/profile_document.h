#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fyrel::platform {

// The text of a profile (INI) file: section header lines "[name]" and entry lines "key=value",
// in the Windows code page 1252 with CR LF (LF alone is read too). Section and key names match
// without regard to case; blanks around the "=" belong neither to the key nor to the value, and a
// value is the rest of its line. When a name occurs twice, the first one counts. Every line keeps
// its own bytes, so that replacing one section gives back every other byte of the file unchanged.
class ProfileDocument {
public:
    static ProfileDocument FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;

    // The section's entries in file order as "key=value" without the blanks around "=" (a line
    // without "=" as its whole trimmed text); blank lines are skipped. Empty when the section is
    // missing or has no entries. No length limit applies.
    QStringList Section(const QString& section) const;

    // The value of the key in the section, whole; nothing when the section or the key is missing.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // Replaces every entry of the section with the given lines, written as they are, each ended by
    // CR LF; blank lines that separate the section from the next stay. A missing section is added
    // at the end of the file. Refused (false, nothing changed) when an entry holds a line break or
    // would read back as a section header: either would change other sections of the file.
    bool ReplaceSection(const QString& section, const QStringList& entries);

private:
    enum class Kind { Blank, Header, Entry };
    struct Line {
        QByteArray content; // the line's bytes without its ending
        QByteArray ending;  // "\r\n", "\n" or nothing for a last line without one
        Kind kind = Kind::Blank;
        QString name;  // section name of a header, key of an entry
        QString value; // value of an entry; empty for an entry without "="
        bool hasEquals = false;
    };

    static Line ParseLine(QByteArray content, QByteArray ending);
    // Index of the first header of that name, or the end.
    std::size_t FindHeader(const QString& section) const;
    // One past the last line of the section whose header is at the given index.
    std::size_t SectionEnd(std::size_t header) const;

    std::vector<Line> lines_;
};

} // namespace fyrel::platform
