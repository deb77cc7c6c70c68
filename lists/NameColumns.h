#pragma once

#include "lists/Table.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lists {

/**
 * Which of a sheet's values make the names: whether its first row holds the columns' names, and
 * the columns (counted from 0) whose values, in this order and joined with one space, make a
 * person's name (First Name + Last Name).
 */
struct NameColumns {
    bool header = false;
    std::vector<int> columns;
    bool operator==(const NameColumns&) const = default;
};

/** Whether a column's header names a person, whole or in part, in any language of the program. */
bool NamesAPerson(const QString& header);

/**
 * The guess for a sheet: a header row if the first row plainly is one; then a first or given
 * name column with a last or family name column if both are there, else a column named like a
 * name, a full name, a guest, an attendee or a participant, else the first column that holds
 * mostly text (not numbers, dates or e-mail addresses). Headers are known in the program's
 * languages: English, German, French, Spanish, Italian, Dutch, Polish, Portuguese, Swedish,
 * Czech, Turkish, Japanese and Chinese. A family name comes first where the language writes it
 * first (Japanese, Chinese).
 */
NameColumns GuessNameColumns(const Sheet& sheet);

/** The columns `headers` are at in the sheet's first row, in that order; none if one is missing. */
std::vector<int> ColumnsHeaded(const Sheet& sheet, const QStringList& headers);

/** The header of each column of the sheet's first row ("Column 1", ... for a sheet without one). */
QStringList ColumnTitles(const Sheet& sheet, bool header);

/** What a sheet gives a draw: its names in row order, and what was left out or repeated. */
struct ImportedNames {
    QStringList names;
    int emptyRows = 0;  ///< rows (after the header) whose name columns hold nothing
    /** Names that appear more than once, each once, with how often; in the order first seen. */
    std::vector<std::pair<QString, int>> repeated;
};

/** The names `columns` make of `sheet`: each row's values joined with one space, spaces simplified. */
ImportedNames NamesFrom(const Sheet& sheet, const NameColumns& columns);

/** The names of `names` that appear more than once, each once with its count, in the order first seen. */
std::vector<std::pair<QString, int>> RepeatedNames(const QStringList& names);

}  // namespace lists
