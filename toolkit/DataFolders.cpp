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

namespace {
QString InFolder(const QString& folder, const QString& relativePath) {
    return folder.isEmpty() ? relativePath : QDir(folder).filePath(relativePath);
}
}  // namespace

QString FirstExistingPath(const QString& relativePath, const QStringList& folders,
                          const std::function<bool(const QString&)>& exists) {
    for (const QString& folder : folders) {
        const QString path = InFolder(folder, relativePath);
        if (exists(path)) return path;
    }
    return folders.isEmpty() ? relativePath : InFolder(folders.first(), relativePath);
}

std::optional<QString> FirstFoundName(const QStringList& names, const QStringList& folders,
                                      const std::function<bool(const QString&)>& exists) {
    for (const QString& folder : folders)
        for (const QString& name : names)
            if (exists(InFolder(folder, name))) return name;
    return std::nullopt;
}

}  // namespace toolkit
