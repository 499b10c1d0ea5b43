/*
 * Checks the reading and rewriting of sectioned key=value text at two levels: ProfileDocument,
 * which turns bytes into sections and back, and ProfileFile, which works on a path on disk. The
 * document tests feed bytes to FromBytes, then query Section and Value, or edit with
 * ReplaceSection and compare ToBytes with the bytes expected. That comparison holds the main rule:
 * an edit touches the entry lines of the named section and nothing else. The file tests run in a
 * temporary folder and look at what a failed or successful write leaves there.
 */
#include "platform/services/profile_document.h"
#include "platform/services/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace fyrel::platform::test {
namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a mistyped fixture
// name is not reported here but shows up in the caller's comparisons.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Fixture(const char* name)
{
    // FYREL_FIXTURES has to be a string literal, because it is joined to "/document/" at compile
    // time.
    return QStringLiteral(FYREL_FIXTURES "/document/") + QString::fromUtf8(name);
}

// Appends whole copies of the pattern until the text is long enough, then cuts it. For
// "abcdefghij" and 254 that is 26 copies, 260 characters, cut to end in "abcd". The pattern must
// not be empty, or the loop would not end.
QString Repeat(const char* pattern, int length)
{
    QString text;
    const QString unit = QString::fromUtf8(pattern);
    while (text.size() < length) {
        text += unit;
    }
    return text.left(length);
}

TEST(ProfileDocument, ReadsSectionsWithoutRegardToCaseOrBlanks)
{
    const ProfileDocument document = ProfileDocument::FromBytes(ReadBytes(Fixture("profile_mixed.ini")));
    struct Case {
        const char* name;
        const char* section;
        QStringList expected;
    };
    // Entries come back in file order as name=value without the blanks around either part, but
    // with the letter case of the file: material2 stays lower case although sections are found
    // without regard to case. An empty section and a missing one both give an empty list.
    const Case cases[] = {
        {"blanks around = dropped, line without = whole, first of two sections",
         "Material",
         {"Material1=Concrete", "material2=Brick", "Material3=Gypsum board", "Cellular concrete"}},
        {"section name in another case", "material unit mass", {"Concrete=2300", "Brick=1800", "Gypsum Board=900"}},
        {"section without entries", "Empty Section", {}},
        {"missing section", "Occupancy", {}},
        {"last section without a final line end", "LAST", {"Key=last value without line end"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(document.Section(QString::fromUtf8(c.section)), c.expected) << c.name;
    }
    // Far beyond the 1024 characters that a fixed buffer would keep: every entry is there.
    const QStringList longSection = document.Section(QStringLiteral("Long Section"));
    // This one asserts, because last() needs a list that is not empty.
    ASSERT_EQ(longSection.size(), 60);
    EXPECT_EQ(longSection.last(), QStringLiteral("Material60=Material number 60 with a long descriptive name"));
}

TEST(ProfileDocument, ReadsValuesWhole)
{
    const ProfileDocument document = ProfileDocument::FromBytes(ReadBytes(Fixture("profile_mixed.ini")));
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        // nullopt means that there is no such key, an empty string that the key is there with
        // nothing after its =. Section gives no such distinction, so callers that need it have to
        // ask Value.
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"key and section in other cases", "MATERIAL unit mass", "gypsum board", QStringLiteral("900")},
        {"no blanks around =", "Material Unit Mass", "Brick", QStringLiteral("1800")},
        {"254 characters", "Long Values", "Exactly254", Repeat("abcdefghij", 254)},
        {"longer than 254 characters", "Long Values", "Longer", QString(300, QLatin1Char('X'))},
        {"empty value", "Long Values", "NoValue", QString()},
        {"line without = is no key", "Material", "Cellular concrete", std::nullopt},
        {"missing key", "Material Unit Mass", "Steel", std::nullopt},
        {"missing section", "Conductivity", "Concrete", std::nullopt},
        {"first section of a repeated name", "Material", "Material1", QStringLiteral("Concrete")},
        {"entry before any section", "", "; Fixture for the profile reader: CR LF, blanks around \"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(document.Value(QString::fromUtf8(c.section), QString::fromUtf8(c.key)), c.expected) << c.name;
    }
}

TEST(ProfileDocument, ReadsLineFeedsAndTheUpperHalfOfTheCodePage)
{
    const ProfileDocument document = ProfileDocument::FromBytes(ReadBytes(Fixture("profile_lf.ini")));
    // The euro sign does not exist in Latin-1, so decoding the bytes as plain Latin-1 could not
    // give this text.
    EXPECT_EQ(document.Section(QStringLiteral("Material")),
              QStringList({QStringLiteral("Material1=B\u00e9ton"), QStringLiteral("Material2=50\u20ac board")}));
    // An unedited document must give back its bytes exactly, which also means that line feeds are
    // not turned into CR LF.
    EXPECT_EQ(document.ToBytes(), ReadBytes(Fixture("profile_lf.ini")));
}

// One edit, described twice: as the call to make and as the bytes it should change. The header
// line is left out of both byte fields, since it has to stay even when the section is emptied.
struct RewriteCase {
    const char* name;
    const char* section;
    QStringList entries;
    // The section's entry lines as the file holds them, and what stands there afterwards.
    QByteArray before;
    QByteArray after;
};

TEST(ProfileDocument, RewritingOneSectionLeavesEveryOtherByte)
{
    const QByteArray original = ReadBytes(Fixture("profile_mixed.ini"));
    // The blank line that closes a section is no entry: it stands at the end of both before and
    // after, and is the one thing left of an emptied section. Entries are written as given, blanks
    // around = included. A last line that had no line end gets one when it is rewritten.
    const RewriteCase cases[] = {
        {"middle section, other case, blank line kept",
         "material unit mass",
         {"Concrete = 2400", "Steel = 7850"},
         "Concrete = 2300\r\nBrick=1800\r\nGypsum Board = 900\r\n\r\n",
         "Concrete = 2400\r\nSteel = 7850\r\n\r\n"},
        {"first of two sections of one name",
         "Material",
         {"Material1 = Brick"},
         "Material1 = Concrete\r\nmaterial2=Brick\r\n  Material3   =   Gypsum board  \r\nCellular concrete\r\n\r\n",
         "Material1 = Brick\r\n\r\n"},
        {"emptied section",
         "Long Values",
         {},
         "Exactly254 = " + Repeat("abcdefghij", 254).toLatin1() + "\r\nLonger = " + QByteArray(300, 'X')
             + "\r\nNoValue =\r\n\r\n",
         "\r\n"},
        {"last section without a final line end",
         "Last",
         {"Key = new"},
         "Key = last value without line end",
         "Key = new\r\n"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh document, so an edit cannot hide a fault in the next one.
        ProfileDocument document = ProfileDocument::FromBytes(original);
        ASSERT_TRUE(document.ReplaceSection(QString::fromUtf8(c.section), c.entries)) << c.name;
        EXPECT_EQ(document.Section(QString::fromUtf8(c.section)).size(), c.entries.size()) << c.name;
        // The expected file is the original with just this stretch of bytes swapped, so a change
        // elsewhere fails the comparison. The assertion catches a fixture that no longer holds the
        // text, since replace needs a valid position.
        const qsizetype at = original.indexOf(c.before);
        ASSERT_GE(at, 0) << c.name;
        QByteArray expected = original;
        expected.replace(at, c.before.size(), c.after);
        EXPECT_EQ(document.ToBytes(), expected) << c.name;
    }
}

TEST(ProfileDocument, AMissingSectionIsAddedAtTheEnd)
{
    const QByteArray original = ReadBytes(Fixture("profile_mixed.ini"));
    ProfileDocument document = ProfileDocument::FromBytes(original);
    ASSERT_TRUE(document.ReplaceSection(QStringLiteral("Insulation"), {QStringLiteral("Insulation1 = Board")}));
    // The fixture's last line has no line end, so the leading CR LF closes that line; it is not a
    // blank line before the new header.
    EXPECT_EQ(document.ToBytes(), original + "\r\n[Insulation]\r\nInsulation1 = Board\r\n");

    // With nothing before it the new section starts at the first byte, and with no line end to
    // follow it uses CR LF.
    ProfileDocument empty = ProfileDocument::FromBytes(QByteArray());
    ASSERT_TRUE(empty.ReplaceSection(QStringLiteral("Delta"), {QStringLiteral("Delta1 = 0.61")}));
    EXPECT_EQ(empty.ToBytes(), QByteArray("[Delta]\r\nDelta1 = 0.61\r\n"));
}

TEST(ProfileDocument, RefusesEntriesThatWouldChangeOtherSections)
{
    const QByteArray original = ReadBytes(Fixture("profile_mixed.ini"));
    // Two entries smuggle in further lines, one with CR LF and one with a bare line feed. The
    // third is a single line that would read as a section header despite its leading blank and its
    // = sign.
    for (const QString& entry :
         {QStringLiteral("A = 1\r\n[Material]"), QStringLiteral("B = 2\nC = 3"), QStringLiteral(" [Occupancy] = 5")}) {
        ProfileDocument document = ProfileDocument::FromBytes(original);
        // The good entry comes first on purpose: a refusal must leave the document as it was, not
        // with X = 1 already put in.
        EXPECT_FALSE(document.ReplaceSection(QStringLiteral("Material Unit Mass"), {QStringLiteral("X = 1"), entry}))
            << entry.toStdString();
        EXPECT_EQ(document.ToBytes(), original) << entry.toStdString();
    }
}

TEST(ProfileFile, MissingAndUnreadableFilesAreReportedAndNeverReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProfileFile missing(dir.filePath(QStringLiteral("none.sys")));
    QString error;
    EXPECT_FALSE(missing.Load(&error).has_value());
    EXPECT_FALSE(error.isEmpty());
    // The section and value readers have no way to report an error, so a file that cannot be read
    // looks the same as one without the entry. Load is the call that tells why.
    EXPECT_TRUE(missing.ReadSection(QStringLiteral("Material")).isEmpty());
    EXPECT_TRUE(missing.ReadValue(QStringLiteral("Material"), QStringLiteral("Material1")).isEmpty());

    // A folder stands for a file that exists but cannot be read, whoever runs the test.
    const ProfileFile folder(dir.path());
    EXPECT_FALSE(folder.WriteSection(QStringLiteral("Material"), {QStringLiteral("Material1 = Brick")}, &error));
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());

    // The missing parent folders make the write fail; they are not created on the way.
    const ProfileFile unwritable(dir.filePath(QStringLiteral("no/such/folder/Fyrel.sys")));
    EXPECT_FALSE(unwritable.WriteSection(QStringLiteral("Material"), {QStringLiteral("Material1 = Brick")}, &error));
}

TEST(ProfileFile, WritesBesideAndRenames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Fyrel.sys"));
    // QFile::copy does not overwrite, so it relies on the temporary folder being new.
    ASSERT_TRUE(QFile::copy(Fixture("profile_mixed.ini"), path));
    const ProfileFile file(path);

    ASSERT_TRUE(file.WriteSection(QStringLiteral("Material Unit Mass"), {QStringLiteral("Concrete = 2400")}));
    // The same object reads the new value back after its own write, so it must not answer from
    // contents it held before.
    EXPECT_EQ(file.ReadValue(QStringLiteral("material unit mass"), QStringLiteral("CONCRETE")), QStringLiteral("2400"));
    // WriteSection replaces the whole section and does not merge: Brick was not among the new
    // entries and is gone.
    EXPECT_TRUE(file.ReadValue(QStringLiteral("Material Unit Mass"), QStringLiteral("Brick")).isEmpty());
    EXPECT_EQ(file.ReadSection(QStringLiteral("Long Section")).size(), 60);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Fyrel.sys")});

    // A file that does not exist yet is created as long as its folder is there, unlike the path
    // with missing folders above.
    const QString created = dir.filePath(QStringLiteral("new.sys"));
    ASSERT_TRUE(ProfileFile(created).WriteSection(QStringLiteral("Delta"), {QStringLiteral("Delta1 = 0.61")}));
    EXPECT_EQ(ReadBytes(created), QByteArray("[Delta]\r\nDelta1 = 0.61\r\n"));
}

} // namespace
} // namespace fyrel::platform::test
