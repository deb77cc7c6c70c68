// Runs the picture generator the way the build does and checks that it draws the same bytes
// every time (the build must not depend on when or how often it runs) and that the pictures
// compiled into this test are the ones it draws now.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList Generate(const QString& folder) {
    QProcess generator;
    generator.start(QStringLiteral(DARIVO_ASSETGEN), {"--resources", folder});
    EXPECT_TRUE(generator.waitForFinished(120000));
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ResourceGeneratorTest, DrawsTheSameBytesEveryRunAndTheCompiledInPicturesAreCurrent) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const QStringList files = Generate(first.path());
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(Generate(second.path()), files);
    for (const QString& file : files) {
        const QByteArray drawn = Bytes(first.filePath(file));
        ASSERT_FALSE(drawn.isEmpty()) << file.toStdString();
        EXPECT_EQ(Bytes(second.filePath(file)), drawn) << file.toStdString() << " differs between runs";
        // Every file drawn is compiled in, byte for byte: none left off the build's list.
        EXPECT_EQ(Bytes(":/" + file), drawn) << file.toStdString() << " is not compiled in as drawn";
    }
}

TEST(ResourceGeneratorTest, RejectsAFolderItCannotWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the folder should be.
    const QString blocked = dir.filePath("blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QProcess generator;
    generator.start(QStringLiteral(DARIVO_ASSETGEN), {"--resources", blocked});
    ASSERT_TRUE(generator.waitForFinished(120000));
    EXPECT_NE(generator.exitCode(), 0);
}

}  // namespace
