#pragma once

#include "lists/NameColumns.h"
#include "lists/SeparatedValues.h"
#include "lists/Table.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace lists {

/** How a list's file is read. */
enum class ListFormat {
    Plain,            ///< one name a line, as typed
    SeparatedValues,  ///< CSV or TSV: a table, a row a line
    Xlsx,
    Ods,
};

/** Whether a format is a table, whose names come from columns chosen in the import. */
inline bool IsTable(ListFormat format) { return format != ListFormat::Plain; }

/** A list's file as read: a plain list's text, or the sheets of a table. */
struct ListSource {
    QString path;
    ListFormat format = ListFormat::Plain;
    /** The text of a plain list or of separated values, as decoded. */
    QString text;
    /** Separated values: the separator the sheet was read with (found, or chosen). */
    Separator separator = Separator::Comma;
    Workbook book;
};

/**
 * The choices that make a table's names: which sheet, whether its first row is a header, which
 * columns, and for separated values the separator. The import dialog shows them, a record of a
 * draw keeps them, and a replay reads the table the same way.
 */
struct ImportChoice {
    QString sheet;  ///< empty for the first (and a text file's only) sheet
    NameColumns columns;
    Separator separator = Separator::Comma;
    bool operator==(const ImportChoice&) const = default;
};

/**
 * Reads the list at `path` (a path of this system). By its name: .csv and .tsv are separated
 * values, .xlsx an Office workbook, .ods an OpenDocument one; an old .xls is refused with what to
 * do instead. Any other file is a plain list, unless its first line is plainly a header row of
 * separated values. Throws toolkit::FileError with a message for the operator.
 */
ListSource ReadListFile(const QString& path);

/** The sheet of `source` the choice names, or its first; none in a workbook without sheets. */
const Sheet* ChosenSheet(const ListSource& source, const QString& sheet);

/** Reads separated values again with another separator; a table's sheets otherwise stay. */
void ChangeSeparator(ListSource& source, Separator separator);

/** The guess for `sheet` (empty: the first): its header and name columns, and the separator found. */
ImportChoice GuessChoice(const ListSource& source, const QString& sheet = QString());

/**
 * The names a choice makes of a table; throws toolkit::FileError when the choice names a sheet
 * or a column the file does not have (a file changed since).
 */
ImportedNames NamesOf(const ListSource& source, const ImportChoice& choice);

/** An import as the command line gives it: `--sheet`, `--column` (each header, in order), `--no-header`, `--separator`.
 */
struct ImportOptions {
    QString sheet;
    QStringList columns;
    bool noHeader = false;
    std::optional<Separator> separator;
};

/**
 * The choice `options` make of `source`: the guess, with what they give put in its place. A
 * column is named by its header, or without a header by its number from 1. Throws
 * toolkit::FileError, as a dialog would say it, for a sheet or a column the file does not have.
 */
ImportChoice ChoiceFromOptions(ListSource& source, const ImportOptions& options);

/**
 * A choice as it is remembered for the file it was made for: the sheet, the header, the columns
 * by their headers (by number without one), the separator.
 */
QVariantMap RememberedChoice(const ImportChoice& choice, const ListSource& source);
/**
 * A remembered choice made again of `source`, the same export opened again next month: only
 * while its sheet is there and its header row still holds the chosen columns; nothing otherwise.
 */
std::optional<ImportChoice> RecalledChoice(ListSource& source, const QVariantMap& remembered);

/** The choice as a record of a draw keeps it: sheet, header, columns (from 1), separator. */
QJsonObject ChoiceToJson(const ImportChoice& choice, ListFormat format);
/** A choice as a record keeps it; nothing for one that is not. */
std::optional<ImportChoice> ChoiceFromJson(const QJsonObject& json);

}  // namespace lists
