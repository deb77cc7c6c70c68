#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace toolkit {

/**
 * The whole content of the file at `path` (a path of this system); throws FileError naming the
 * file as `nameInErrors` when it cannot be opened or read to its end.
 */
QByteArray ReadWholeFile(const QString& path, const QString& nameInErrors);

/**
 * Makes `bytes` the whole content of the file at `path` (a path of this system), or throws
 * FileError and leaves the file as it was. Every file the program writes goes through here.
 *
 * The bytes go to a new file beside the old one, which replaces it only once every byte has
 * been written. The writes are unbuffered: buffered, a full disk only shows when the buffer is
 * flushed inside the commit, which this Qt then reports as a success after replacing the old
 * file with an empty one.
 */
void SaveWholeFile(const QString& path, const QByteArray& bytes);

/**
 * What tells a file from the one that stood at its path when something was learnt of it: its
 * size and the time it was last written. A file replaced, rewritten or removed since has another.
 */
struct FileStamp {
    bool isFile = false;
    qint64 size = 0;
    QDateTime modified;

    static FileStamp Of(const QString& path);
    bool operator==(const FileStamp&) const = default;
};

}  // namespace toolkit
