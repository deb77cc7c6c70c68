#pragma once

#include <QByteArray>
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

}  // namespace toolkit
