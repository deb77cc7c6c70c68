#pragma once

#include "lists/Table.h"

#include <QString>

#include <optional>

namespace lists {

/** What separates the values of a line in a file of separated values. */
enum class Separator { Comma, Semicolon, Tab };

QChar CharOf(Separator separator);
/** The separator a word names ("," ";" "tab", as the command line gives it), if any. */
std::optional<Separator> SeparatorNamed(const QString& word);
/** The word that names `separator` on the command line and in the record of draws. */
QString NameOf(Separator separator);

/**
 * The separator `text` most plainly uses: of comma, semicolon and tab, the one that splits the
 * most of its first lines (outside quotes) into the same number of two or more values. A
 * spreadsheet on a German or French system saves with semicolons, an online form with tabs.
 * Comma when none splits a line.
 */
Separator GuessSeparator(const QString& text);

/**
 * `text` read as separated values (RFC 4180): a value in double quotes may hold the separator, a
 * line break and a doubled quote that stands for one; lines end with CR LF, LF or CR. Each line
 * is a row, a row ends at its last value, and rows after the last that holds a value are left
 * out. Throws toolkit::FileError naming `nameInErrors` for a quote left open at the end, or for
 * more than kMaxRows rows that hold a value.
 */
Sheet ReadSeparatedValues(const QString& text, Separator separator, const QString& nameInErrors);

/**
 * Whether the first line of `text` is plainly a header row of separated values: two or more
 * values, one of them a header that names a person (as NameColumns knows them). "Weiß, Jürgen",
 * a name with a comma, is not.
 */
bool StartsWithHeaderRow(const QString& text);

}  // namespace lists
