#pragma once

// What every list the readers accept must keep, whatever the fuzzer made of the file: within the
// limits, its names simplified and never blank, every row accounted for.

#include "FuzzCheck.h"
#include "lists/NameColumns.h"
#include "lists/Table.h"

namespace fuzzing {

inline void CheckSheetGivesNames(const lists::Sheet& sheet) {
    Require(sheet.rows.empty() || !sheet.rows.back().empty(), "a sheet ends at a row with a value");
    qint64 cells = 0;
    for (const lists::Row& row : sheet.rows) {
        Require(row.size() <= static_cast<std::size_t>(lists::kMaxColumns), "no row is wider than a sheet can be");
        cells += static_cast<qint64>(row.size());
    }
    Require(cells + static_cast<qint64>(sheet.rows.size()) <= lists::kMaxCells,
            "no sheet takes more rows and cells than the limit");
    const lists::NameColumns guess = lists::GuessNameColumns(sheet);
    Require(!guess.columns.empty(), "the guess always names a column");
    const lists::ImportedNames imported = lists::NamesFrom(sheet, guess);
    const std::size_t body = sheet.rows.size() - (guess.header && !sheet.rows.empty() ? 1 : 0);
    Require(static_cast<std::size_t>(imported.names.size() + imported.emptyRows) == body,
            "every row after the header is a name or an empty row");
    for (const QString& name : imported.names)
        Require(!name.isEmpty() && name == name.simplified(), "a name is simplified, never blank");
    for (const auto& [name, count] : imported.repeated) Require(count >= 2, "a repeated name appears twice or more");
}

}  // namespace fuzzing
