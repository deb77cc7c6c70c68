#include "toolkit/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace toolkit {

QStringList DataFolders() {
    QStringList folders{QString()};
    // Without an application object Qt cannot tell where the executable is; the tools that run
    // that way read from the current folder or the data folders only.
    const bool knowsProgram = QCoreApplication::instance() != nullptr;
    if (knowsProgram) folders.append(QCoreApplication::applicationDirPath());
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(data + QLatin1Char('/') + QLatin1String(kDataFolderName));
    // Installed under a prefix the XDG folders do not name (/opt/darivo, say), the data still
    // sits in the prefix's share folder beside bin.
    if (knowsProgram)
        folders.append(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                                       QLatin1String(kDataFolderName)));
    return folders;
}

QString FirstExistingPath(const QString& relativePath, const QStringList& folders,
                          const std::function<bool(const QString&)>& exists) {
    const auto inFolder = [&relativePath](const QString& folder) {
        return folder.isEmpty() ? relativePath : QDir(folder).filePath(relativePath);
    };
    for (const QString& folder : folders) {
        const QString path = inFolder(folder);
        if (exists(path)) return path;
    }
    return folders.isEmpty() ? relativePath : inFolder(folders.first());
}

}  // namespace toolkit
