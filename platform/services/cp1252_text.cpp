#include "platform/services/cp1252_text.h"

#include "platform/files/cp1252.h"

#include <QList>

namespace fyrel::platform {

QString DecodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        // Every character of the code page lies in the basic multilingual plane: one UTF-16 unit.
        text += QChar(static_cast<char16_t>(platform::Cp1252ToUnicode(static_cast<unsigned char>(b))));
    }
    return text;
}

QByteArray EncodeCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        bytes += platform::UnicodeToCp1252(c.unicode());
    }
    return bytes;
}

QString CharactersOutsideCp1252(const QString& text)
{
    QString outside;
    const QList<uint> characters = text.toUcs4();
    for (const uint code : characters) {
        const auto c = static_cast<char32_t>(code);
        const QString shown = QString::fromUcs4(&c, 1);
        if (c != U'?' && platform::UnicodeToCp1252(c) == '?' && !outside.contains(shown)) {
            outside += shown;
        }
    }
    return outside;
}

} // namespace fyrel::platform
