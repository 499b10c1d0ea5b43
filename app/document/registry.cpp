#include "app/document/registry.h"

#include "platform/services/user_settings.h"

#include <QtEndian>

namespace fyrel::document {
namespace {

using platform::StoredValue;
using platform::UserSettings;

const QString kSource = QStringLiteral("Fyrel.cRegistry");

// %NAME% references replaced by the environment's values; a name the environment lacks, and a
// "%" without a partner, stay as they are.
QString ExpandEnvString(const QString& text)
{
    QString expanded;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('%'), i);
        if (open < 0) {
            expanded += text.mid(i);
            break;
        }
        expanded += text.mid(i, open - i);
        const qsizetype close = text.indexOf(QLatin1Char('%'), open + 1);
        const QString name = close < 0 ? QString() : text.mid(open + 1, close - open - 1);
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
            expanded += qEnvironmentVariable(name.toLocal8Bit().constData());
            i = close + 1;
        } else {
            expanded += QLatin1Char('%');
            i = open + 1;
        }
    }
    return expanded;
}

bool IsSmallInteger(const QVariant& value)
{
    const int type = value.metaType().id();
    return type == QMetaType::Int || type == QMetaType::Short;
}

} // namespace

std::optional<QString> cRegistry::Key() const
{
    if (classKey_ != HKEY_CURRENT_USER) {
        return std::nullopt;
    }
    return UserSettings::KeyPath(sectionKey_);
}

RegistryError cRegistry::Failure(std::int32_t number, const QString& description) const
{
    return RegistryError{number, kSource, description};
}

QString cRegistry::WriteDescription(const QVariant& value) const
{
    return QStringLiteral("Failed to set registry value Key: '%1',Section: '%2',Key: '%3' to value: '%4'")
        .arg(classKey_)
        .arg(sectionKey_, valueKey_, value.toString());
}

bool cRegistry::KeyExists() const
{
    const std::optional<QString> key = Key();
    return key && UserSettings().KeyExists(*key);
}

QVariant cRegistry::Value()
{
    const std::optional<QString> key = Key();
    if (!key || !UserSettings::IsValueName(valueKey_)) {
        return default_;
    }
    const std::optional<StoredValue> stored = UserSettings().Read(*key, valueKey_);
    if (!stored) {
        return default_;
    }
    valueType_ = stored->type;
    switch (stored->type) {
    case REG_SZ:
    case REG_MULTI_SZ: return stored->text;
    case REG_EXPAND_SZ: return ExpandEnvString(stored->text);
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN:
        if (stored->bytes.size() == 4) {
            const auto* data = reinterpret_cast<const uchar*>(stored->bytes.constData());
            return stored->type == REG_DWORD ? qFromLittleEndian<qint32>(data) : qFromBigEndian<qint32>(data);
        }
        return stored->bytes;
    default: return stored->bytes;
    }
}

std::optional<RegistryError> cRegistry::SetValue(const QVariant& vValue)
{
    const std::optional<QString> key = Key();
    if (!key || !UserSettings::IsValueName(valueKey_)) {
        return Failure(kRegistryFailure, WriteDescription(vValue));
    }
    StoredValue stored;
    switch (valueType_) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        // The store tells the two apart by the text itself, by the same rule.
        stored.type = REG_SZ;
        stored.text = vValue.toString();
        break;
    case REG_BINARY:
        if (vValue.metaType().id() != QMetaType::QByteArray) {
            return RegistryError{kRegistryFailure, QString(), QString()};
        }
        stored.type = REG_BINARY;
        stored.bytes = vValue.toByteArray();
        break;
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: {
        if (!IsSmallInteger(vValue)) {
            return std::nullopt;
        }
        stored.type = REG_DWORD;
        stored.bytes.resize(4);
        qToLittleEndian<qint32>(vValue.toInt(), stored.bytes.data());
        break;
    }
    default: return Failure(kRegistryWriteRefused, WriteDescription(vValue));
    }
    if (!UserSettings().Write(*key, valueKey_, stored)) {
        return Failure(kRegistryWriteRefused, WriteDescription(vValue));
    }
    return std::nullopt;
}

std::optional<RegistryError> cRegistry::CreateKey()
{
    const std::optional<QString> key = Key();
    if (!key || !UserSettings().CreateKey(*key)) {
        return Failure(kRegistryFailure, QStringLiteral("Failed to create registry Key: '") + sectionKey_);
    }
    return std::nullopt;
}

std::optional<RegistryError> cRegistry::DeleteKey()
{
    const std::optional<QString> key = Key();
    if (!key || !UserSettings().DeleteKey(*key)) {
        return Failure(
            kRegistryFailure,
            QStringLiteral("Failed to delete registry Key: '%1',Section: '%2").arg(classKey_).arg(sectionKey_));
    }
    return std::nullopt;
}

std::optional<RegistryError> cRegistry::DeleteValue()
{
    const std::optional<QString> key = Key();
    if (!key || !UserSettings().KeyExists(*key)) {
        return Failure(
            kRegistryFailure,
            QStringLiteral("Failed to open key '%1',Section: '%2' for delete access").arg(classKey_).arg(sectionKey_));
    }
    if (!UserSettings::IsValueName(valueKey_) || !UserSettings().Delete(*key, valueKey_)) {
        return Failure(kRegistryFailure, QStringLiteral("Failed to delete registry Key: '%1',Section: '%2',Key: '%3")
                                             .arg(classKey_)
                                             .arg(sectionKey_, valueKey_));
    }
    return std::nullopt;
}

QStringList cRegistry::EnumerateValues() const
{
    const std::optional<QString> key = Key();
    return key && UserSettings().KeyExists(*key) ? UserSettings().ValueNames(*key) : QStringList();
}

QStringList cRegistry::EnumerateSections() const
{
    const std::optional<QString> key = Key();
    return key && UserSettings().KeyExists(*key) ? UserSettings().SubKeys(*key) : QStringList();
}

} // namespace fyrel::document
