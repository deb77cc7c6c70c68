/*
 * Wraps a QTreeWidget set up as a flat, read-only table that selects one whole row at a time.
 * SetColumns stores the ListColumn entries, and ApplyViewScale turns their design widths into
 * header widths through SizeColumns, sets each row's height hint and refits the row buttons. Cell
 * text is cut by ElidingDelegate, whose smallest size is read from minPixelSize_ at each paint,
 * and Shown repeats that fitting with FitCellText to report what a cell draws. A button column
 * puts a QPushButton item widget in every row; a click goes through Dispatch and reports the row's
 * index at the time of the press.
 */
#include "toolkit/ListView.h"

#include "toolkit/Form.h"
#include "toolkit/ItemViewParts.h"
#include "toolkit/TextLayouts.h"

#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace toolkit {

namespace {
QTreeWidget* AsTree(QWidget* widget) { return static_cast<QTreeWidget*>(widget); }
const QTreeWidget* AsTree(const QWidget* widget) { return static_cast<const QTreeWidget*>(widget); }
}  // namespace

ListView::ListView(Form& owner) : Control(owner, std::make_unique<QTreeWidget>()) {
    QTreeWidget* tree = AsTree(Widget());
    // A flat list: no branches to open, so no room kept for them on the left.
    tree->setRootIsDecorated(false);
    tree->setIndentation(0);
    tree->setItemsExpandable(false);
    tree->setUniformRowHeights(true);
    tree->setAlternatingRowColors(true);
    tree->setAllColumnsShowFocus(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setTextElideMode(Qt::ElideRight);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->header()->setSectionsMovable(false);
    tree->header()->setStretchLastSection(false);
    tree->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The callback captures this and runs at paint time, so SetMinPixelSize or a new view scale
    // takes effect without a new delegate; 9 design pixels at scale 1.5 gives lround(13.5) = 14
    // widget pixels.
    tree->setItemDelegate(new ElidingDelegate(tree, [this] {
        return minPixelSize_ > 0 ? static_cast<int>(std::lround(minPixelSize_ * Owner().ViewScale())) : 0;
    }));
    // Its size hint follows the form's view scale; ApplyViewScale calls updateGeometry so the view
    // asks for that hint again.
    tree->setVerticalScrollBar(new ScaledScrollBar(owner));
}

void ListView::SetColumns(const std::vector<ListColumn>& columns) {
    columns_ = columns;
    QTreeWidget* tree = AsTree(Widget());
    tree->clear();
    tree->setColumnCount(ColumnCount());
    QStringList captions;
    for (const ListColumn& column : columns_) captions << column.caption;
    tree->setHeaderLabels(captions);
    // Gives the new columns their scaled widths.
    ApplyViewScale();
}

QString ListView::ColumnCaption(int column) const {
    if (column < 0 || column >= ColumnCount()) return {};
    return columns_[static_cast<std::size_t>(column)].caption;
}

void ListView::SetColumnCaptions(const QStringList& captions) {
    QStringList shown;
    for (int column = 0; column < ColumnCount(); ++column) {
        // Captions past the column count are ignored, and columns past the last caption keep their
        // old one: three columns given {"A"} become "A", then the second and third as they were.
        if (column < captions.size()) columns_[static_cast<std::size_t>(column)].caption = captions[column];
        shown << columns_[static_cast<std::size_t>(column)].caption;
    }
    AsTree(Widget())->setHeaderLabels(shown);
    // A longer heading may need a wider column.
    ApplyViewScale();
}

void ListView::AddRow(const QStringList& cells) {
    auto* item = new QTreeWidgetItem(AsTree(Widget()));
    for (int column = 0; column < ColumnCount(); ++column) {
        // value() returns an empty string for a missing cell; the tip carries the whole text
        // because the drawn text may be cut.
        const QString text = cells.value(column);
        item->setText(column, text);
        item->setToolTip(column, text);
    }
    SizeRow(item);
    // Checked against ColumnCount because the button column may lie outside a later, narrower set
    // of columns.
    if (buttonColumn_ >= 0 && buttonColumn_ < ColumnCount()) AddRowButton(item);
}

void ListView::AddRowButton(QTreeWidgetItem* item) {
    QTreeWidget* tree = AsTree(Widget());
    // The button covers the cell, so its text and tip are emptied.
    item->setText(buttonColumn_, QString());
    item->setToolTip(buttonColumn_, QString());
    auto* button = new QPushButton(buttonCaption_);
    button->setAutoDefault(false);
    // The view's font colour is set for every state; a button that cannot be pressed must look it.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     tree->style()->standardPalette().color(QPalette::Disabled, QPalette::ButtonText));
    button->setPalette(palette);
    // The row is looked up at the press: rows above it may have gone since it was made.
    QObject::connect(button, &QPushButton::clicked, [this, tree, item] {
        Dispatch([this, tree, item] {
            if (OnRowButton) OnRowButton(tree->indexOfTopLevelItem(item));
        });
    });
    tree->setItemWidget(item, buttonColumn_, button);
    FitRowButton(*button);
}

void ListView::FitRowButton(QPushButton& button) const {
    const QTreeWidget* tree = AsTree(const_cast<QWidget*>(Widget()));
    QFont font = tree->font();
    // The room is the column's width less the button's margin and frame on each side.
    const int room = tree->header()->sectionSize(buttonColumn_) -
                     2 * (button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                          button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
    const QString caption = WithoutAccessMarks(buttonCaption_);
    // The caption may shrink to three quarters of the view's size and no further: from 16 pixels
    // it steps down one at a time while wider than the room, and stops at 12 even if it still does
    // not fit.
    const int smallest = std::max(1, font.pixelSize() * 3 / 4);
    while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(caption) > room)
        font.setPixelSize(font.pixelSize() - 1);
    button.setFont(font);
}

void ListView::SetButtonColumn(int column, const QString& caption) {
    QTreeWidget* tree = AsTree(Widget());
    // Buttons leave the old column before the index changes; afterwards the old index would no
    // longer reach them.
    if (buttonColumn_ >= 0)
        for (int row = 0; row < Count(); ++row) tree->removeItemWidget(tree->topLevelItem(row), buttonColumn_);
    buttonColumn_ = column;
    buttonCaption_ = caption;
    if (buttonColumn_ < 0 || buttonColumn_ >= ColumnCount()) return;
    for (int row = 0; row < Count(); ++row) AddRowButton(tree->topLevelItem(row));
}

namespace {
QPushButton* RowButton(const QTreeWidget* tree, int row, int column) {
    // A negative column means there is no button column, so no item is looked up.
    QTreeWidgetItem* item = column >= 0 ? tree->topLevelItem(row) : nullptr;
    return item ? static_cast<QPushButton*>(tree->itemWidget(item, column)) : nullptr;
}
}  // namespace

void ListView::SetRowButtonEnabled(int row, bool enabled) {
    if (QPushButton* button = RowButton(AsTree(Widget()), row, buttonColumn_)) button->setEnabled(enabled);
}

bool ListView::RowButtonEnabled(int row) const {
    const QPushButton* button = RowButton(AsTree(Widget()), row, buttonColumn_);
    return button && button->isEnabled();
}

void ListView::PressRowButton(int row) {
    // A call from code reaches OnRowButton directly, without going through Dispatch.
    if (!RowButtonEnabled(row)) return;
    if (OnRowButton) OnRowButton(row);
}

void ListView::SetCell(int row, int column, const QString& text) {
    QTreeWidgetItem* item = AsTree(Widget())->topLevelItem(row);
    // The button column's cells keep no text.
    if (!item || column < 0 || column >= ColumnCount() || column == buttonColumn_) return;
    item->setText(column, text);
    item->setToolTip(column, text);
}

ShownCell ListView::Shown(int row, int column) const {
    const QTreeWidget* tree = AsTree(Widget());
    const QTreeWidgetItem* item = tree->topLevelItem(row);
    if (!item || column < 0 || column >= ColumnCount()) return {};
    const double scale = Owner().ViewScale();
    // The same width the delegate gets: the column less the style's cell margin on both sides.
    const int width = tree->header()->sectionSize(column) - 2 * CellMargin(tree->style(), nullptr, tree);
    const int minPixels = minPixelSize_ > 0 ? static_cast<int>(std::lround(minPixelSize_ * scale)) : 0;
    auto [text, font] = FitCellText(item->text(column), tree->font(), width, minPixels, tree->textElideMode());
    // The fitted size goes back to design pixels: 21 widget pixels at scale 1.5 reports 14.
    return {text, static_cast<int>(std::lround(font.pixelSize() / scale))};
}

void ListView::SetMinPixelSize(int pixelSize) {
    minPixelSize_ = pixelSize;
    AsTree(Widget())->viewport()->update();
}

void ListView::SetRowHeight(int height) {
    rowHeight_ = height;
    ApplyViewScale();
}

void ListView::SizeRow(QTreeWidgetItem* item) {
    // The view takes a row's height from the tallest of its cells' hints.
    QVariant hint;
    // With no row height the hint stays an empty QVariant, which clears any earlier hint and
    // leaves the height to the font; 20 at scale 1.25 gives 25.
    if (rowHeight_ > 0) hint = QSize(0, static_cast<int>(std::lround(rowHeight_ * Owner().ViewScale())));
    for (int column = 0; column < ColumnCount(); ++column) item->setData(column, Qt::SizeHintRole, hint);
}

void ListView::Clear() { AsTree(Widget())->clear(); }

int ListView::Count() const { return AsTree(Widget())->topLevelItemCount(); }

QString ListView::Cell(int row, int column) const {
    if (column < 0 || column >= ColumnCount()) return {};
    const QTreeWidgetItem* item = AsTree(Widget())->topLevelItem(row);
    return item ? item->text(column) : QString();
}

int ListView::Selected() const {
    const QTreeWidget* tree = AsTree(Widget());
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    // Single selection makes the first selected item the only one.
    return selected.isEmpty() ? -1 : tree->indexOfTopLevelItem(selected.first());
}

void ListView::SetSelected(int row) {
    QTreeWidget* tree = AsTree(Widget());
    QTreeWidgetItem* item = row >= 0 ? tree->topLevelItem(row) : nullptr;
    // Clearing first leaves nothing selected when the row is -1 or past the end.
    tree->clearSelection();
    if (!item) return;
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
}

void ListView::ApplyViewScale() {
    Control::ApplyViewScale();
    std::vector<int> widths;
    for (const ListColumn& column : columns_) widths.push_back(column.width);
    // Each column's design width, 0 included, goes to SizeColumns at the current scale.
    SizeColumns(*AsTree(Widget())->header(), widths, Owner().ViewScale());
    QTreeWidget* tree = AsTree(Widget());
    for (int row = 0; row < Count(); ++row) {
        SizeRow(tree->topLevelItem(row));
        // Without a valid button column only the row heights are redone.
        if (buttonColumn_ < 0 || buttonColumn_ >= ColumnCount()) continue;
        if (auto* button = static_cast<QPushButton*>(tree->itemWidget(tree->topLevelItem(row), buttonColumn_)))
            FitRowButton(*button);
    }
    // The scroll bar's width depends on the scale, so the view must ask for its hint again.
    tree->verticalScrollBar()->updateGeometry();
}

}  // namespace toolkit
