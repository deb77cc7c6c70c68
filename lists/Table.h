#pragma once

#include <QString>

#include <vector>

namespace lists {

/** A row of cells as they read: text, numbers and dates alike; a row ends at its last value. */
using Row = std::vector<QString>;

/** One sheet of a workbook, or the whole of a file of separated values. */
struct Sheet {
    QString name;
    std::vector<Row> rows;  ///< up to the last row that holds a value
};

/** Every sheet of a list's file, in the order the file gives them; a text file has one. */
struct Workbook {
    std::vector<Sheet> sheets;
};

/** The most rows holding a value that a list may have; declared empty rows do not count. */
inline constexpr int kMaxRows = 1'000'000;

/** Why a list with more than kMaxRows rows of names is refused. */
QString TooManyRows();

/** The widest a row may be, as in the office suites (column XFD). */
inline constexpr int kMaxColumns = 16384;
/**
 * The most cells a list's sheet may take, empty ones between values included: a million rows of
 * ten columns. More comes only from a file made to exhaust the memory (a value repeated across
 * every column of every row, a cell at the last column of each row).
 */
inline constexpr qint64 kMaxCells = 10'000'000;

/** Why a sheet of more cells than kMaxCells, or a row wider than kMaxColumns, is refused. */
QString TooManyCells();

}  // namespace lists
