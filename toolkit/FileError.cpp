/*
 * Builds the plain and translated messages of a file error, and turns program file names written
 * with backslashes into paths of this system.
 */
#include "toolkit/FileError.h"

#include "toolkit/DataFolders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace toolkit {

FileError::FileError(const QString& fileName, const QString& reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(fileName, reason).toStdString()),
      fileName_(fileName),
      //: The error box of a file that cannot be used; %2 says why
      message_(QCoreApplication::translate("FileError", "Cannot open file \"%1\". %2").arg(fileName, reason)) {}

QString SystemPath(const QString& programFileName) {
    QString path = programFileName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An absolute name is returned as it is, with only its separators changed.
    if (QFileInfo(path).isAbsolute()) return path;
    return FirstExistingPath(path, DataFolders(),
                             [](const QString& candidate) { return QFileInfo::exists(candidate); });
}

}  // namespace toolkit
