#include "toolkit/FileError.h"

namespace toolkit {

FileError::FileError(const QString& fileName, const QString& reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(fileName, reason).toStdString()),
      fileName_(fileName),
      message_(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason)) {}

QString SystemPath(const QString& programFileName) {
    QString path = programFileName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

}  // namespace toolkit
