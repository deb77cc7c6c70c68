/*
 * Remembers each usable file by absolute path with its stamp and sound length, and answers Known
 * only while the file's stamp still matches.
 */
#include "toolkit/UsableFiles.h"

#include "toolkit/FileError.h"

#include <QFileInfo>

namespace toolkit {

namespace {
QString AbsolutePath(const QString& programFileName) {
    return QFileInfo(SystemPath(programFileName)).absoluteFilePath();
}
}  // namespace

std::optional<Tick> UsableFiles::Known(const QString& programFileName) const {
    const QString path = AbsolutePath(programFileName);
    const auto found = files_.constFind(path);
    // A file resized, rewritten or removed since gets nullopt, but its entry stays until Usable
    // replaces it.
    if (found == files_.cend() || found->stamp != FileStamp::Of(path)) return std::nullopt;
    return found->soundLength;
}

void UsableFiles::Usable(const QString& programFileName, Tick soundLength) {
    const QString path = AbsolutePath(programFileName);
    // Inserting again for the same path replaces the earlier stamp and length.
    files_.insert(path, {FileStamp::Of(path), soundLength});
}

}  // namespace toolkit
