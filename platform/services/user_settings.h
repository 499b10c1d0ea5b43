#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The program's own settings, in place of its registry key "Software\Fyrel" under the current
// user: one INI file, Fyrel.ini, in the user's XDG config folder (~/.config/Fyrel/, or
// $XDG_CONFIG_HOME/Fyrel/). A key under the program's key is a section of that file
// ("Software\Fyrel\Parameters" is [Parameters]), a value an entry. Texts are stored as they are; values of
// other registry types keep their type as a tagged byte array, in the notation of a registry
// export ("dword:00000004", "hex(5):00,00,01,02"), so that a number comes back as a number.
// Every call opens the file's settings afresh; writes reach the file before the call returns.

namespace fyrel::platform {

// A value with its registry type: 1 text, 2 text with environment references, 3 bytes,
// 4 32-bit number, 5 32-bit big-endian number, 7 list of texts.
struct StoredValue {
    int type = 0;
    QString text;     // types 1, 2 and 7 (the items of 7 separated by NUL characters)
    QByteArray bytes; // every other type: the value's bytes as the registry holds them
};

class UserSettings {
public:
    // The path below the program's key ("Parameters", "" for the program's key itself) of a key
    // given by its full path under the current user ("Software\Fyrel\Parameters", matched without
    // regard to case); nothing for a key outside the program's key, which this store does not hold.
    static std::optional<QString> KeyPath(const QString& sectionKey);
    // The settings file.
    static QString FilePath();

    bool KeyExists(const QString& key) const;
    // Creates the key when missing; false when the file refuses the write.
    bool CreateKey(const QString& key) const;
    // Deletes a key that has no sub keys, with its values; false otherwise.
    bool DeleteKey(const QString& key) const;

    std::optional<StoredValue> Read(const QString& key, const QString& name) const;
    // False when the file refuses the write.
    bool Write(const QString& key, const QString& name, const StoredValue& value) const;
    // False when the value does not exist or the file refuses the change.
    bool Delete(const QString& key, const QString& name) const;

    QStringList ValueNames(const QString& key) const;
    QStringList SubKeys(const QString& key) const;

    // A value name the store can hold: slashes would cut it into keys.
    static bool IsValueName(const QString& name);
};

} // namespace fyrel::platform
