#pragma once

#include "toolkit/Control.h"
#include "toolkit/Label.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace toolkit {

/** A column of an edit table: what its cells hold and how the operator may change them. */
struct EditColumn {
    enum class Kind {
        /** Any text, in any script. */
        Text,
        /** A whole number from `minimum` to `maximum`, typed or stepped. */
        Number,
        /** Shown, never edited: what the program works out, not what the operator says. */
        ReadOnly,
    };
    QString caption;
    /** In the design's pixels; 0 gives the column whatever room the others leave. */
    int width = 0;
    Kind kind = Kind::Text;
    int minimum = 0;
    int maximum = 0;
    Alignment alignment = Alignment::Left;
};

/**
 * A table the operator edits in place: captioned columns of text, whole numbers or read-only
 * text, selected a whole row at a time. A double click, F2 or typing edits the current cell. One
 * row may be marked (drawn bold); the mark moves with its row.
 */
class EditTable final : public Control {
public:
    explicit EditTable(Form& owner);
    ~EditTable() override;

    /** Replaces the columns; the rows go with them. */
    void SetColumns(const std::vector<EditColumn>& columns);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    QString ColumnCaption(int column) const;
    /** Captions the columns afresh, in their order, keeping the rows; extra captions are dropped. */
    void SetColumnCaptions(const QStringList& captions);

    /** Adds a row at the bottom, a cell per column (see SetCell); the number of the new row. */
    int AddRow(const QStringList& cells);
    void RemoveRow(int row);
    /** Moves a row, its cells and its mark, to `to`; the rows between close up. */
    void MoveRow(int from, int to);
    void Clear();
    int Count() const;

    /** The text of a cell; empty outside the table. */
    QString Cell(int row, int column) const;
    /** A number cell's value; 0 outside the table or for a cell that is not a number. */
    int Number(int row, int column) const;
    /**
     * Sets a cell from the program. A number column takes the nearest number of its range, its
     * minimum for text that is no number at all.
     */
    void SetCell(int row, int column, const QString& text);

    /** The selected row, or -1 when none is. */
    int Selected() const;
    /** Selects `row` and scrolls it into view; -1 (or a row outside the table) selects none. */
    void SetSelected(int row);

    /** Marks `row`, and no other; -1 marks none. */
    void SetMarkedRow(int row);
    int MarkedRow() const;

    /** Selects `row` and opens `column`'s cell for typing, when it can be edited. */
    void EditCell(int row, int column);
    /** Whether a cell is open for typing. */
    bool Editing() const;
    /** Keeps what is typed in an open cell and closes it, as Enter would. */
    void FinishEditing();

    /** Every row this many design pixels high; 0 leaves it to the font. */
    void SetRowHeight(int height);

    void ApplyViewScale() override;

    /** The operator changed a cell (not the program). */
    std::function<void(int row, int column)> OnChange;
    /** Another row was selected, or none. */
    std::function<void()> OnSelect;

private:
    class Table;
    class Delegate;

    Table& TableWidget();
    const Table& TableWidget() const;
    bool ValidCell(int row, int column) const;
    void Fill(int row, int column, const QString& text);

    std::vector<EditColumn> columns_;
    int rowHeight_ = 0;
    // Set while the program changes cells, so only the operator's edits reach OnChange.
    bool filling_ = false;
};

}  // namespace toolkit
