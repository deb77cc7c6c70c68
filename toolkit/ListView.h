#pragma once

#include "toolkit/Control.h"

#include <QString>
#include <QStringList>

#include <vector>

class QTreeWidgetItem;

namespace toolkit {

/** A column of a list view: its caption and its width in the design's pixels. */
struct ListColumn {
    QString caption;
    /** 0 gives the column whatever room the others leave, however wide the view is shown. */
    int width = 0;
};

/**
 * A read-only table of text: captioned columns, one line per row, selected a whole row at a
 * time. A cell too narrow for its text ends in an ellipsis; its tip always holds all of it.
 */
class ListView final : public Control {
public:
    explicit ListView(Form& owner);

    /** Replaces the columns; the rows go with them. */
    void SetColumns(const std::vector<ListColumn>& columns);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    QString ColumnCaption(int column) const;

    /** Adds a row at the bottom, a cell per column; missing cells are empty, extra ones dropped. */
    void AddRow(const QStringList& cells);
    void Clear();
    int Count() const;
    /** The text of a cell; empty outside the table. */
    QString Cell(int row, int column) const;

    /** The selected row, or -1 when none is. */
    int Selected() const;
    /** Selects `row` and scrolls it into view; -1 (or a row outside the table) selects none. */
    void SetSelected(int row);

    /**
     * Every row this many design pixels high; 0 leaves it to the font. A row of names in other
     * scripts is drawn with taller faces than a row of Latin ones, and the rows must stay even.
     */
    void SetRowHeight(int height);

    void ApplyViewScale() override;

private:
    void SizeRow(QTreeWidgetItem* item);

    std::vector<ListColumn> columns_;
    int rowHeight_ = 0;
};

}  // namespace toolkit
