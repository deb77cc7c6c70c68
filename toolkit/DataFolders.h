#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace toolkit {

/** The name of the program's folder under each XDG data folder (~/.local/share/brimvale-darivo). */
inline constexpr char kDataFolderName[] = "brimvale-darivo";

/**
 * The folders a file the program reads by its design name is looked for in, in order: the
 * current folder (an empty string, so paths stay relative as the program has always named
 * them), the executable's folder, then each XDG data folder's brimvale-darivo, the user's own
 * before the system's, so an operator can edit a caption file without touching the install;
 * last the share/brimvale-darivo of the prefix the executable is installed in.
 */
QStringList DataFolders();

/**
 * The path of `relativePath` in the first of `folders` where `exists` says it is; if it is in
 * none, its path in the first folder, so a message about it names the file where the program
 * looked first.
 */
QString FirstExistingPath(const QString& relativePath, const QStringList& folders,
                          const std::function<bool(const QString&)>& exists);

/**
 * Of `names`, versions of one file with the one wanted most first, the one found first folder by
 * folder: each of `folders` is searched for every name before the next folder is, so a version
 * further down the list in an earlier folder wins over the first one in a later folder. None when
 * no folder has any of them.
 */
std::optional<QString> FirstFoundName(const QStringList& names, const QStringList& folders,
                                      const std::function<bool(const QString&)>& exists);

}  // namespace toolkit
