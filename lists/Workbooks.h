#pragma once

#include "lists/Table.h"

#include <QByteArray>
#include <QString>

namespace lists {

/**
 * The sheets of an Office Open XML workbook (.xlsx), every cell as its text: shared and inline
 * strings (rich text whole, phonetic guides left out), numbers as written without a needless
 * ".0", dates (by their cell's number format) as year-month-day, booleans as TRUE or FALSE.
 * Cells may skip columns and rows may skip numbers, as their references say. Throws
 * toolkit::FileError naming `nameInErrors` for a damaged or hostile workbook (see ZipParts) and
 * for more than kMaxRows rows that hold a value.
 */
Workbook ReadXlsx(const QByteArray& bytes, const QString& nameInErrors);

/**
 * The sheets of an OpenDocument spreadsheet (.ods), as ReadXlsx gives them. Repeated rows and
 * columns are repeated only where they hold a value: a sheet routinely declares a million empty
 * rows, which are never made. A cell's paragraphs are its lines; `text:s` is its run of spaces.
 */
Workbook ReadOds(const QByteArray& bytes, const QString& nameInErrors);

/** Whether `bytes` are a file of the old binary Office format (an .xls, or any encrypted Office file). */
bool IsCompoundFile(const QByteArray& bytes);
/** Whether a compound file is an Office Open XML file locked with a password rather than an old .xls. */
bool IsEncryptedOfficeFile(const QByteArray& bytes);

}  // namespace lists
