#include "platform/services/user_settings.h"

#include <QSettings>

namespace fyrel::platform {
namespace {

const QString kProgramKey = QStringLiteral("Software\\Fyrel");
// The key's default value (the value without a name), as a registry export writes it. A key made
// without values holds it unset, so that the key itself is in the file.
const QString kDefaultValue = QStringLiteral("@");
constexpr int kText = 1;
constexpr int kExpandText = 2;
constexpr int kBinary = 3;
constexpr int kNumber = 4;
constexpr int kTextList = 7;

QSettings Open()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fyrel"), QStringLiteral("Fyrel"));
}

QString EntryName(const QString& name)
{
    return name.isEmpty() ? kDefaultValue : name;
}

// A text holds environment references when a "%" is followed, not at once but further on, by
// another: the rule by which such a text is written as the expanding type.
bool HasReference(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char('%'));
    return first >= 0 && text.indexOf(QLatin1Char('%'), first + 2) >= 0;
}

QByteArray Encode(const StoredValue& value)
{
    if (value.type == kNumber && value.bytes.size() == 4) {
        const auto b = [&](int i) { return static_cast<quint32>(static_cast<quint8>(value.bytes[i])); };
        const quint32 number = b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
        return QByteArrayLiteral("dword:") + QByteArray::number(number, 16).rightJustified(8, '0');
    }
    const QByteArray data = value.type == kTextList ? value.text.toUtf8() : value.bytes;
    const QByteArray tag = value.type == kBinary ? QByteArrayLiteral("hex:")
                                                 : QByteArrayLiteral("hex(") + QByteArray::number(value.type) + "):";
    return tag + data.toHex(',');
}

std::optional<StoredValue> Decode(const QByteArray& encoded)
{
    StoredValue value;
    if (encoded.startsWith("dword:")) {
        bool ok = false;
        const quint32 number = encoded.mid(6).toUInt(&ok, 16);
        if (!ok) {
            return std::nullopt;
        }
        value.type = kNumber;
        for (int i = 0; i < 4; ++i) {
            value.bytes.append(static_cast<char>((number >> (8 * i)) & 0xFF));
        }
        return value;
    }
    const qsizetype colon = encoded.indexOf(':');
    if (colon < 0) {
        return std::nullopt;
    }
    const QByteArray tag = encoded.left(colon);
    if (tag == "hex") {
        value.type = kBinary;
    } else if (tag.startsWith("hex(") && tag.endsWith(')')) {
        bool ok = false;
        value.type = tag.mid(4, tag.size() - 5).toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    const QByteArray data = QByteArray::fromHex(encoded.mid(colon + 1));
    if (value.type == kTextList || value.type == kText || value.type == kExpandText) {
        value.text = QString::fromUtf8(data);
    } else {
        value.bytes = data;
    }
    return value;
}

bool Flushed(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

std::optional<QString> UserSettings::KeyPath(const QString& sectionKey)
{
    const QStringList parts = sectionKey.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const QStringList program = kProgramKey.split(QLatin1Char('\\'));
    if (parts.size() < program.size()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < program.size(); ++i) {
        if (QString::compare(parts[i], program[i], Qt::CaseInsensitive) != 0) {
            return std::nullopt;
        }
    }
    for (const QString& part : parts) {
        if (part.contains(QLatin1Char('/'))) {
            return std::nullopt;
        }
    }
    return parts.mid(program.size()).join(QLatin1Char('/'));
}

QString UserSettings::FilePath()
{
    return Open().fileName();
}

bool UserSettings::IsValueName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool UserSettings::KeyExists(const QString& key) const
{
    QSettings settings = Open();
    if (key.isEmpty()) {
        return !settings.allKeys().isEmpty();
    }
    settings.beginGroup(key);
    return !settings.allKeys().isEmpty();
}

bool UserSettings::CreateKey(const QString& key) const
{
    if (KeyExists(key)) {
        return true;
    }
    QSettings settings = Open();
    settings.beginGroup(key);
    settings.setValue(kDefaultValue, QVariant());
    settings.endGroup();
    return Flushed(settings);
}

bool UserSettings::DeleteKey(const QString& key) const
{
    if (key.isEmpty() || !KeyExists(key) || !SubKeys(key).isEmpty()) {
        return false;
    }
    QSettings settings = Open();
    settings.remove(key);
    return Flushed(settings);
}

std::optional<StoredValue> UserSettings::Read(const QString& key, const QString& name) const
{
    QSettings settings = Open();
    settings.beginGroup(key);
    const QVariant stored = settings.value(EntryName(name));
    if (!stored.isValid()) {
        return std::nullopt;
    }
    if (stored.metaType().id() == QMetaType::QByteArray) {
        return Decode(stored.toByteArray());
    }
    StoredValue value;
    // An unquoted text with commas in it comes back from the INI file as a list.
    value.text = stored.metaType().id() == QMetaType::QStringList ? stored.toStringList().join(QStringLiteral(", "))
                                                                  : stored.toString();
    value.type = HasReference(value.text) ? kExpandText : kText;
    return value;
}

bool UserSettings::Write(const QString& key, const QString& name, const StoredValue& value) const
{
    QSettings settings = Open();
    settings.beginGroup(key);
    if (value.type == kText || value.type == kExpandText) {
        settings.setValue(EntryName(name), value.text);
    } else {
        settings.setValue(EntryName(name), Encode(value));
    }
    settings.endGroup();
    return Flushed(settings);
}

bool UserSettings::Delete(const QString& key, const QString& name) const
{
    QSettings settings = Open();
    settings.beginGroup(key);
    if (!settings.contains(EntryName(name))) {
        return false;
    }
    settings.remove(EntryName(name));
    settings.endGroup();
    return Flushed(settings);
}

QStringList UserSettings::ValueNames(const QString& key) const
{
    QSettings settings = Open();
    settings.beginGroup(key);
    QStringList names;
    for (const QString& entry : settings.childKeys()) {
        if (entry != kDefaultValue) {
            names.append(entry);
        } else if (settings.value(entry).isValid()) {
            names.append(QString());
        }
    }
    return names;
}

QStringList UserSettings::SubKeys(const QString& key) const
{
    QSettings settings = Open();
    settings.beginGroup(key);
    return settings.childGroups();
}

} // namespace fyrel::platform
