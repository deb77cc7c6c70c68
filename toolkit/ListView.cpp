#include "toolkit/ListView.h"

#include "toolkit/Form.h"
#include "toolkit/ItemViewParts.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <cmath>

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
    tree->setItemDelegate(new ElidingDelegate(tree));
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
    ApplyViewScale();
}

QString ListView::ColumnCaption(int column) const {
    if (column < 0 || column >= ColumnCount()) return {};
    return columns_[static_cast<std::size_t>(column)].caption;
}

void ListView::AddRow(const QStringList& cells) {
    auto* item = new QTreeWidgetItem(AsTree(Widget()));
    for (int column = 0; column < ColumnCount(); ++column) {
        const QString text = cells.value(column);
        item->setText(column, text);
        item->setToolTip(column, text);
    }
    SizeRow(item);
}

void ListView::SetRowHeight(int height) {
    rowHeight_ = height;
    ApplyViewScale();
}

void ListView::SizeRow(QTreeWidgetItem* item) {
    // The view takes a row's height from the tallest of its cells' hints.
    QVariant hint;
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
    return selected.isEmpty() ? -1 : tree->indexOfTopLevelItem(selected.first());
}

void ListView::SetSelected(int row) {
    QTreeWidget* tree = AsTree(Widget());
    QTreeWidgetItem* item = row >= 0 ? tree->topLevelItem(row) : nullptr;
    tree->clearSelection();
    if (!item) return;
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
}

void ListView::ApplyViewScale() {
    Control::ApplyViewScale();
    QHeaderView* header = AsTree(Widget())->header();
    const double scale = Owner().ViewScale();
    for (int column = 0; column < ColumnCount(); ++column) {
        const int width = columns_[static_cast<std::size_t>(column)].width;
        if (width == 0) {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
            continue;
        }
        // Fixed, not dragged wider by the operator: the widths are the design's, at any scale.
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, static_cast<int>(std::lround(width * scale)));
    }
    QTreeWidget* tree = AsTree(Widget());
    for (int row = 0; row < Count(); ++row) SizeRow(tree->topLevelItem(row));
    tree->verticalScrollBar()->updateGeometry();
}

}  // namespace toolkit
