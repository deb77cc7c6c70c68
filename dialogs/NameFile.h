#pragma once

#include <QByteArray>
#include <QString>

namespace dialogs {

/**
 * The text of a name file as the editor holds it. UTF-8, without a leading byte-order mark; a
 * file that is not valid UTF-8 was written in an older single-byte code page and is read as
 * Latin-1 rather than refused. Every line end (CR LF, bare CR, bare LF) becomes a line break.
 */
QString DecodeNameFile(const QByteArray& bytes);

/** The editor's text as a name file: UTF-8, lines separated by CR LF, nothing added at the end. */
QByteArray EncodeNameFile(const QString& text);

/** Reads a name file named by a path of this system; throws toolkit::FileError. */
QString ReadNameFile(const QString& path);

/**
 * Writes a name file all at once: a failed save (full disk, read-only folder) throws
 * toolkit::FileError and leaves the old file whole.
 */
void WriteNameFile(const QString& path, const QString& text);

}  // namespace dialogs
