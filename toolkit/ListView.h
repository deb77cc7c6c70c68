#pragma once

#include "toolkit/Control.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPushButton;
class QTreeWidgetItem;

namespace toolkit {

/** A column of a list view: its caption and its width in the design's pixels. */
struct ListColumn {
    QString caption;
    /** 0 gives the column whatever room the others leave, however wide the view is shown. */
    int width = 0;
};

/** A cell's text as the view draws it: cut to its column, at the pixel size it fits at. */
struct ShownCell {
    QString text;
    /** In design pixels. */
    int pixelSize = 0;
};

/**
 * A read-only table of text: captioned columns, one line per row, selected a whole row at a
 * time. A cell too narrow for its text shrinks as far as the view allows, then ends in an
 * ellipsis; its tip always holds all of it. A column may hold a button in every row instead.
 */
class ListView final : public Control {
public:
    explicit ListView(Form& owner);

    /** Replaces the columns; the rows go with them. */
    void SetColumns(const std::vector<ListColumn>& columns);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    QString ColumnCaption(int column) const;
    /** Captions the columns afresh, in their order, keeping the rows; extra captions are dropped. */
    void SetColumnCaptions(const QStringList& captions);

    /** Adds a row at the bottom, a cell per column; missing cells are empty, extra ones dropped. */
    void AddRow(const QStringList& cells);
    void Clear();
    int Count() const;
    /** The text of a cell; empty outside the table. */
    QString Cell(int row, int column) const;
    /** Replaces the text (and tip) of a cell inside the table. */
    void SetCell(int row, int column, const QString& text);
    /** The cell as it is drawn now; empty outside the table. */
    ShownCell Shown(int row, int column) const;

    /**
     * How small a cell's text may shrink, in design pixels, before it is cut; 0 (the default)
     * cuts it at the view's own size.
     */
    void SetMinPixelSize(int pixelSize);

    /**
     * Makes `column` a column of buttons captioned `caption`, one in each row, present and to
     * come; its cells hold no text. -1 makes it text again.
     */
    void SetButtonColumn(int column, const QString& caption);
    void SetRowButtonEnabled(int row, bool enabled);
    /** False outside the table or without a column of buttons. */
    bool RowButtonEnabled(int row) const;
    /** Presses a row's button from code, as a click would; a disabled one does nothing. */
    void PressRowButton(int row);
    /** A row's button was pressed: its row, counted as it is at the time of pressing. */
    std::function<void(int row)> OnRowButton;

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
    void AddRowButton(QTreeWidgetItem* item);
    /**
     * A row's button shows its caption at the view's size, or a little smaller where a language
     * says it at length, down to three quarters of it: never cut.
     */
    void FitRowButton(QPushButton& button) const;

    std::vector<ListColumn> columns_;
    int rowHeight_ = 0;
    int minPixelSize_ = 0;
    int buttonColumn_ = -1;
    QString buttonCaption_;
};

}  // namespace toolkit
