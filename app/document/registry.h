#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>

// The program's one way to its stored settings, by the registry's names: a root key, the path of
// a key under it, a value name and a value type. Every access opens the store, does one thing and
// closes it again; the object holds names, not open keys, so two objects on one key see each
// other's writes at once. The store holds the program's own key "Software\Fyrel" under the current
// user (platform/services/user_settings.h); any other root or key cannot be opened or created.

namespace fyrel::document {

// Root keys, as the signed 32-bit values of their handles.
inline constexpr std::int32_t HKEY_CLASSES_ROOT = INT32_MIN;     // 80000000
inline constexpr std::int32_t HKEY_CURRENT_USER = INT32_MIN + 1; // 80000001

// Value types.
inline constexpr std::int32_t REG_SZ = 1;
inline constexpr std::int32_t REG_EXPAND_SZ = 2;
inline constexpr std::int32_t REG_BINARY = 3;
inline constexpr std::int32_t REG_DWORD = 4;
inline constexpr std::int32_t REG_DWORD_BIG_ENDIAN = 5;
inline constexpr std::int32_t REG_MULTI_SZ = 7;

// A failure handed to the caller, whose handler decides what the user sees.
struct RegistryError {
    std::int32_t number = 0;
    QString source;
    QString description;
};

inline constexpr std::int32_t kRegistryFailure = 26001;
inline constexpr std::int32_t kRegistryWriteRefused = -2147194455; // 800469A9

class cRegistry {
public:
    void SetClassKey(std::int32_t eKey) { classKey_ = eKey; }
    void SetSectionKey(const QString& sSectionKey) { sectionKey_ = sSectionKey; }
    void SetValueKey(const QString& sValueKey) { valueKey_ = sValueKey; }
    void SetValueType(std::int32_t eValueType) { valueType_ = eValueType; }
    void SetDefault(const QVariant& vDefault) { default_ = vDefault; }
    std::int32_t ValueType() const { return valueType_; }

    // Whether the key can be opened for reading; the value name plays no part.
    bool KeyExists() const;

    // The named value converted by its stored type: a text (types 1 and 7; type 2 with its
    // %NAME% references expanded), a 32-bit integer (4, and 5 with its bytes reversed) or the
    // bytes (any other type). Default when the key or the value cannot be read. A successful
    // read sets ValueType to the type found.
    QVariant Value();

    // Creates the key when missing and stores the value by ValueType: 1 or 2 as text (as type 2
    // when a "%" is followed further on, not at once, by another, else as type 1); 3 a byte array
    // (anything else is error 26001 without a description); 4 or 5 a 16- or 32-bit integer as
    // type 4 (anything else stores nothing and is no error); any other type is refused.
    [[nodiscard]] std::optional<RegistryError> SetValue(const QVariant& vValue);

    [[nodiscard]] std::optional<RegistryError> CreateKey();
    // Deletes a key that has no sub keys.
    [[nodiscard]] std::optional<RegistryError> DeleteKey();
    [[nodiscard]] std::optional<RegistryError> DeleteValue();

    // The names of the key's values; none when the key cannot be opened.
    QStringList EnumerateValues() const;
    // The names of the key's sub keys.
    QStringList EnumerateSections() const;

private:
    // The key's path in the store, when this object names a key the store holds.
    std::optional<QString> Key() const;
    RegistryError Failure(std::int32_t number, const QString& description) const;
    QString WriteDescription(const QVariant& value) const;

    std::int32_t classKey_ = 0;
    QString sectionKey_;
    QString valueKey_;
    std::int32_t valueType_ = 0;
    QVariant default_;
};

} // namespace fyrel::document
