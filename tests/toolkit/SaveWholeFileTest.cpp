// Saving never loses the old file: a disk that is full, or fills up half-way through the write,
// gives an error that says so and leaves the old content whole, with nothing left beside it.

#include "FailingDisks.h"
#include "toolkit/FileError.h"
#include "toolkit/WholeFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::ContentOf;

const QByteArray kOld = QByteArrayLiteral("Ann\r\nBob\r\nCy\r\nDi\r\nEd");

// A list that fits in any write buffer, and one that needs many writes.
const QByteArray kShortList = QByteArrayLiteral("Fay\r\nGus\r\nHal\r\nIda\r\nJo");
const QByteArray kLongList(200000, 'n');

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

TEST(SaveWholeFile, ReplacesTheWholeContentAndLeavesNothingBeside) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.txt"));
    toolkit::SaveWholeFile(path, kLongList);
    toolkit::SaveWholeFile(path, kShortList);
    EXPECT_EQ(ContentOf(path), kShortList) << "a shorter list leaves no tail of the longer one";
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("names.txt")});
}

TEST(SaveWholeFile, AFolderThatIsNotThereIsAnErrorNamingTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone/names.txt"));
    try {
        toolkit::SaveWholeFile(path, kShortList);
        FAIL() << "saved into a folder that does not exist";
    } catch (const toolkit::FileError& error) {
        EXPECT_EQ(error.FileName(), path);
    }
}

TEST(SaveWholeFile, AWriteThatStopsPartWayKeepsTheOldFile) {
    for (const QByteArray& list : {kShortList, kLongList}) {
        SCOPED_TRACE(list.size());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("names.txt"));
        toolkit::SaveWholeFile(path, kOld);
        {
            // Room for part of the long list only; the short one fits.
            testing_support::FileSizeLimit limit(64 * 1024);
            if (list.size() > 64 * 1024) {
                EXPECT_THROW(toolkit::SaveWholeFile(path, list), toolkit::FileError);
            } else {
                toolkit::SaveWholeFile(path, list);
            }
        }
        EXPECT_EQ(ContentOf(path), list.size() > 64 * 1024 ? kOld : list);
        EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("names.txt")}) << "no half-written file is left";
    }
}

TEST(SaveWholeFile, AFullFileSystemKeepsTheOldFileAndSaysSo) {
    for (const QByteArray& list : {kShortList, kLongList}) {
        SCOPED_TRACE(list.size());
        testing_support::FullFileSystem disk(kOld);
        if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
        ASSERT_EQ(ContentOf(disk.File()), kOld);
        try {
            toolkit::SaveWholeFile(disk.File(), list);
            FAIL() << "a save onto a full disk reported success";
        } catch (const toolkit::FileError& error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("No space left on device")))
                << error.Message().toStdString();
        }
        EXPECT_EQ(ContentOf(disk.File()), kOld);
        EXPECT_EQ(FilesIn(disk.Folder()).size(), 2) << "the list and the filler, nothing half-written";
    }
}

}  // namespace
