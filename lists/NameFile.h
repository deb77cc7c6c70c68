#pragma once

#include <QByteArray>
#include <QString>

namespace lists {

/**
 * The characters of a text file someone wrote by hand (a name list, a caption file), with line
 * ends left as they are. A file that starts with the byte-order mark of UTF-32 or UTF-16 ("Unicode
 * text" on Windows) is read as such; otherwise a file whose every byte is UTF-8, with or without
 * its mark, is UTF-8; anything else was written in the Windows code page 1252, which also covers
 * Latin-1 text. The byte-order mark is not part of the text, and nothing of the rest is dropped: a
 * character cut short at the end of the file makes the file not UTF-8, and a broken UTF-16 or
 * UTF-32 character becomes U+FFFD.
 */
QString DecodeTextFile(const QByteArray& bytes);

/**
 * The text of a name file as the editor holds it: DecodeTextFile's characters, with every line
 * end (CR LF, bare CR, bare LF) made a line break.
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

}  // namespace lists
