#include "app/document/registry.h"
#include "platform/services/user_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace fyrel::document::test {
namespace {

// Every test of this program runs with its settings in a fresh folder of its own, never in the
// user's ~/.config.
class SettingsHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        qputenv("XDG_CONFIG_HOME", dir_->path().toLocal8Bit());
        qputenv("FYREL_TEST_FOLDER", QByteArrayLiteral("/tmp/fyrel"));
    }
    void TearDown() override { dir_.reset(); }
    static QString Path() { return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};
const auto* const kSettingsHome = ::testing::AddGlobalTestEnvironment(new SettingsHome);

const QString kParameters = QStringLiteral("Software\\Fyrel\\Parameters");

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::UserSettings::FilePath().startsWith(SettingsHome::Path()));
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fyrel"), QStringLiteral("Fyrel")).clear();
    }

    static document::cRegistry At(const QString& section, std::int32_t root = document::HKEY_CURRENT_USER)
    {
        document::cRegistry registry;
        registry.SetClassKey(root);
        registry.SetSectionKey(section);
        return registry;
    }
};

TEST_F(RegistryTest, AFreshObjectNamesNoKey)
{
    document::cRegistry registry;
    EXPECT_FALSE(registry.KeyExists());
    EXPECT_FALSE(registry.Value().isValid());
    EXPECT_TRUE(registry.EnumerateValues().isEmpty());
}

struct WriteCase {
    const char* name;
    std::int32_t type;
    QVariant written;
    QVariant read;         // invalid: nothing stored
    std::int32_t typeRead; // ValueType after the read
    std::int32_t error;    // 0: none
};

TEST_F(RegistryTest, ValuesComeBackByTheirStoredType)
{
    const WriteCase cases[] = {
        {"text", document::REG_SZ, QStringLiteral("25"), QStringLiteral("25"), document::REG_SZ, 0},
        {"text with a reference", document::REG_SZ, QStringLiteral("%FYREL_TEST_FOLDER%/x"),
         QStringLiteral("/tmp/fyrel/x"), document::REG_EXPAND_SZ, 0},
        {"unknown reference stays", document::REG_EXPAND_SZ, QStringLiteral("%NO_SUCH_VARIABLE_X%/x"),
         QStringLiteral("%NO_SUCH_VARIABLE_X%/x"), document::REG_EXPAND_SZ, 0},
        {"two percent signs together", document::REG_EXPAND_SZ, QStringLiteral("100%%"), QStringLiteral("100%%"),
         document::REG_SZ, 0},
        {"text with a comma", document::REG_SZ, QStringLiteral("/home/a, b/Hall.fyr"),
         QStringLiteral("/home/a, b/Hall.fyr"), document::REG_SZ, 0},
        {"text starting with @", document::REG_SZ, QStringLiteral("@ByteArray(dword:1)"),
         QStringLiteral("@ByteArray(dword:1)"), document::REG_SZ, 0},
        {"number", document::REG_DWORD, QVariant(4), QVariant(4), document::REG_DWORD, 0},
        {"negative 16-bit number as big-endian type", document::REG_DWORD_BIG_ENDIAN, QVariant::fromValue<short>(-3),
         QVariant(-3), document::REG_DWORD, 0},
        {"text as a number stores nothing", document::REG_DWORD, QStringLiteral("4"), QVariant(), document::REG_DWORD,
         0},
        {"bytes", document::REG_BINARY, QByteArray("\x01\x00\xff", 3), QByteArray("\x01\x00\xff", 3),
         document::REG_BINARY, 0},
        {"text as bytes", document::REG_BINARY, QStringLiteral("abc"), QVariant(), document::REG_BINARY,
         document::kRegistryFailure},
        {"list of texts is refused", document::REG_MULTI_SZ, QStringLiteral("a"), QVariant(), document::REG_MULTI_SZ,
         document::kRegistryWriteRefused},
        {"no type", 0, QStringLiteral("a"), QVariant(), 0, document::kRegistryWriteRefused},
    };
    for (const auto& c : cases) {
        document::cRegistry registry = At(kParameters);
        registry.SetValueKey(QString::fromUtf8(c.name));
        registry.SetValueType(c.type);
        const std::optional<document::RegistryError> error = registry.SetValue(c.written);
        EXPECT_EQ(error ? error->number : 0, c.error) << c.name;
        const QVariant read = registry.Value();
        EXPECT_EQ(read, c.read) << c.name;
        EXPECT_EQ(read.metaType(), c.read.metaType()) << c.name;
        EXPECT_EQ(registry.ValueType(), c.typeRead) << c.name;
    }
}

TEST_F(RegistryTest, MissingValuesReadAsTheDefault)
{
    document::cRegistry writer = At(kParameters);
    writer.SetValueKey(QStringLiteral("txtParameters0"));
    writer.SetValueType(document::REG_SZ);
    ASSERT_FALSE(writer.SetValue(QStringLiteral("293")));

    document::cRegistry reader = At(kParameters);
    reader.SetValueKey(QStringLiteral("txtParameters1"));
    reader.SetValueType(document::REG_DWORD);
    EXPECT_TRUE(reader.KeyExists()) << "the value name plays no part";
    EXPECT_FALSE(reader.Value().isValid());
    EXPECT_EQ(reader.ValueType(), document::REG_DWORD) << "a failed read leaves the type";
    reader.SetDefault(QStringLiteral("none"));
    EXPECT_EQ(reader.Value(), QVariant(QStringLiteral("none")));
    // Another object sees the first one's write at once.
    reader.SetValueKey(QStringLiteral("txtParameters0"));
    EXPECT_EQ(reader.Value(), QVariant(QStringLiteral("293")));
    EXPECT_EQ(reader.ValueType(), document::REG_SZ);
}

TEST_F(RegistryTest, ABigEndianNumberReadsWithItsBytesReversed)
{
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fyrel"),
                           QStringLiteral("Fyrel"));
        settings.setValue(QStringLiteral("Files/Big"), QByteArrayLiteral("hex(5):00,00,01,02"));
    }
    document::cRegistry registry = At(QStringLiteral("software\\fyrel\\Files"));
    registry.SetValueKey(QStringLiteral("Big"));
    EXPECT_EQ(registry.Value(), QVariant(258));
    EXPECT_EQ(registry.ValueType(), document::REG_DWORD_BIG_ENDIAN);
}

TEST_F(RegistryTest, TheStoreIsOneIniFileUnderTheUsersConfigFolder)
{
    document::cRegistry registry = At(QStringLiteral("Software\\Fyrel\\Files"));
    registry.SetValueKey(QStringLiteral("Count"));
    registry.SetValueType(document::REG_DWORD);
    ASSERT_FALSE(registry.SetValue(2));
    registry.SetValueKey(QStringLiteral("File1"));
    registry.SetValueType(document::REG_SZ);
    ASSERT_FALSE(registry.SetValue(QStringLiteral("/home/eng/Hall.fyr")));

    QFile file(SettingsHome::Path() + QStringLiteral("/Fyrel/Fyrel.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Files]")) << text.constData();
    EXPECT_TRUE(text.contains("Count=@ByteArray(dword:00000002)")) << text.constData();
    EXPECT_TRUE(text.contains("File1=/home/eng/Hall.fyr")) << text.constData();
}

TEST_F(RegistryTest, KeysAndValuesOutsideTheStoreAreRefused)
{
    struct Case {
        const char* name;
        std::int32_t root;
        const char* section;
        const char* value;
    };
    const Case cases[] = {
        {"root never set", 0, "Software\\Fyrel\\Parameters", "X"},
        {"another root", document::HKEY_CLASSES_ROOT, "Software\\Fyrel\\Parameters", "X"},
        {"another program's key", document::HKEY_CURRENT_USER, "Software\\Other", "X"},
        {"a value name with a slash", document::HKEY_CURRENT_USER, "Software\\Fyrel\\Parameters", "a/b"},
    };
    for (const auto& c : cases) {
        document::cRegistry registry = At(QString::fromUtf8(c.section), c.root);
        registry.SetValueKey(QString::fromUtf8(c.value));
        registry.SetValueType(document::REG_SZ);
        const std::optional<document::RegistryError> error = registry.SetValue(QStringLiteral("v"));
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->number, document::kRegistryFailure) << c.name;
        EXPECT_EQ(error->source, QStringLiteral("Fyrel.cRegistry")) << c.name;
        EXPECT_EQ(error->description, QStringLiteral("Failed to set registry value Key: '%1',Section: '%2',Key: '%3' "
                                                     "to value: 'v'")
                                          .arg(c.root)
                                          .arg(QString::fromUtf8(c.section), QString::fromUtf8(c.value)))
            << c.name;
        EXPECT_FALSE(registry.Value().isValid()) << c.name;
    }
    EXPECT_EQ(At(QStringLiteral("Software\\Other")).CreateKey()->description,
              QStringLiteral("Failed to create registry Key: 'Software\\Other"));
}

TEST_F(RegistryTest, AWriteTheFileRefusesIsReported)
{
    // A folder where the settings file should be: the file cannot be written, whoever runs the test.
    QFile::remove(platform::UserSettings::FilePath());
    ASSERT_TRUE(QDir().mkpath(platform::UserSettings::FilePath()));
    document::cRegistry registry = At(kParameters);
    registry.SetValueKey(QStringLiteral("txtParameters0"));
    registry.SetValueType(document::REG_SZ);
    const std::optional<document::RegistryError> error = registry.SetValue(QStringLiteral("293"));
    ASSERT_TRUE(QDir(platform::UserSettings::FilePath()).removeRecursively());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number, document::kRegistryWriteRefused);
}

TEST_F(RegistryTest, KeysAreCreatedEnumeratedAndDeleted)
{
    document::cRegistry empty = At(QStringLiteral("Software\\Fyrel\\Empty"));
    EXPECT_FALSE(empty.KeyExists());
    EXPECT_TRUE(empty.EnumerateValues().isEmpty()) << "a missing key has no values";
    ASSERT_FALSE(empty.CreateKey());
    EXPECT_TRUE(empty.KeyExists());
    EXPECT_TRUE(empty.EnumerateValues().isEmpty()) << "a new key has no values";

    document::cRegistry files = At(QStringLiteral("Software\\Fyrel\\Files"));
    files.SetValueType(document::REG_SZ);
    for (const char* name : {"File1", "File2", ""}) {
        files.SetValueKey(QString::fromUtf8(name));
        ASSERT_FALSE(files.SetValue(QStringLiteral("x")));
    }
    QStringList names = files.EnumerateValues();
    names.sort();
    EXPECT_EQ(names, QStringList({QString(), QStringLiteral("File1"), QStringLiteral("File2")}));
    QStringList keys = At(QStringLiteral("Software\\Fyrel")).EnumerateSections();
    keys.sort();
    EXPECT_EQ(keys, QStringList({QStringLiteral("Empty"), QStringLiteral("Files")}));

    files.SetValueKey(QStringLiteral("File2"));
    EXPECT_FALSE(files.DeleteValue());
    const std::optional<document::RegistryError> again = files.DeleteValue();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->description, QStringLiteral("Failed to delete registry Key: '-2147483647',Section: "
                                                 "'Software\\Fyrel\\Files',Key: 'File2"));
    EXPECT_TRUE(At(QStringLiteral("Software\\Fyrel")).DeleteKey().has_value()) << "a key with sub keys stays";
    EXPECT_FALSE(empty.DeleteKey());
    EXPECT_FALSE(empty.KeyExists());
}

} // namespace
} // namespace fyrel::document::test
