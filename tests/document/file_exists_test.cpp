#include "app/document/file_exists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fyrel::document::test {
namespace {

TEST(FileExists, TrueOnlyForAReadableFileOfThatName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString present = dir.filePath(QStringLiteral("Hall.pri"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString unreadable = dir.filePath(QStringLiteral("locked.pri"));
    QFile locked(unreadable);
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.close();
    ASSERT_TRUE(locked.setPermissions(QFileDevice::WriteOwner));
    const bool runsAsRoot = QFile(unreadable).open(QIODevice::ReadOnly);

    struct Case {
        const char* name;
        QString path;
        bool expected;
    };
    const Case cases[] = {
        {"existing file", present, true},
        {"missing file", dir.filePath(QStringLiteral("Hall.stt")), false},
        {"empty name", QString(), false},
        // The wildcard would match the existing file if it were handed to the file system.
        {"star", dir.filePath(QStringLiteral("*.pri")), false},
        {"question mark", dir.filePath(QStringLiteral("Hall.pr?")), false},
        {"folder", dir.path(), false},
        {"file that cannot be read", unreadable, runsAsRoot},
        {"missing folder", dir.filePath(QStringLiteral("none/Hall.pri")), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.expected) << c.name;
    }
}

} // namespace
} // namespace fyrel::document::test
