/*
 * EditTable is backed by two helpers: a QTableWidget subclass opened up so its editor can be
 * committed and closed from outside, and a delegate that gives number columns a spin box and draws
 * marked rows bold. The program fills cells through Fill with filling_ set, so itemChanged reaches
 * OnChange only for the operator's edits. Each change that reshapes rows or columns first closes
 * any open editor with Finish, so its text lands in the cell it was typed in. Column widths and
 * row height stay in design pixels and are rescaled in ApplyViewScale.
 */
#include "toolkit/EditTable.h"

#include "toolkit/Form.h"
#include "toolkit/ItemViewParts.h"

#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {
// Kept with every cell of the marked row, so that the mark goes wherever its cells go.
constexpr int kMarkRole = Qt::UserRole + 1;

// Every case is centred vertically. The last return only covers a value outside the enum.
Qt::Alignment AlignmentOf(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Alignment::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
}  // namespace

// Closing an editor from outside the view is the view's own business; this opens it up.
class EditTable::Table final : public QTableWidget {
public:
    // Commits the open editor's text to its cell and closes it, and does nothing when no cell is
    // open. The editor is the one at the current cell.
    void Finish() {
        if (state() != QAbstractItemView::EditingState) return;
        QWidget* editor = indexWidget(currentIndex());
        if (!editor) return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    bool Editing() const { return state() == QAbstractItemView::EditingState; }
};

class EditTable::Delegate final : public ElidingDelegate {
public:
    Delegate(const std::vector<EditColumn>& columns, QObject* parent) : ElidingDelegate(parent), columns_(columns) {}

    // Only number columns get a spin box bounded by the column's range. Other columns, and indexes
    // outside the column list, get the base editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const EditColumn* column = ColumnOf(index);
        if (!column || column->kind != EditColumn::Kind::Number)
            return ElidingDelegate::createEditor(parent, option, index);
        auto* box = new QSpinBox(parent);
        box->setRange(column->minimum, column->maximum);
        box->setFrame(false);
        box->setAlignment(AlignmentOf(column->alignment));
        return box;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QSpinBox*>(editor)) {
            // Typed digits count only once the box has read them; a number out of range it never takes.
            box->interpretText();
            // Stored as an int, so the cell keeps a number and reopens as a spin box.
            model->setData(index, box->value(), Qt::EditRole);
            return;
        }
        ElidingDelegate::setModelData(editor, model, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // Bold before the text is cut, so it is cut to the width bold takes.
        if (index.data(kMarkRole).toBool()) {
            option->font.setBold(true);
            option->fontMetrics = QFontMetrics(option->font);
        }
        ElidingDelegate::initStyleOption(option, index);
        // Bold is set again after the base fills the option, so the text is drawn bold whatever
        // font the base left.
        if (index.data(kMarkRole).toBool()) option->font.setBold(true);
    }

private:
    const EditColumn* ColumnOf(const QModelIndex& index) const {
        const auto column = static_cast<std::size_t>(index.column());
        // Returns nullptr for a column the list does not hold, so the caller falls back to the
        // base editor.
        return index.column() >= 0 && column < columns_.size() ? &columns_[column] : nullptr;
    }

    // This refers to the table's own columns_, so SetColumns changes what the editors use without
    // making a new delegate.
    const std::vector<EditColumn>& columns_;
};

EditTable::EditTable(Form& owner) : Control(owner, std::make_unique<Table>()) {
    Table& table = TableWidget();
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Tab goes on to the dialog's buttons, not round the cells.
    table.setTabKeyNavigation(false);
    table.setAlternatingRowColors(true);
    table.setWordWrap(false);
    table.setTextElideMode(Qt::ElideRight);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.horizontalHeader()->setSectionsMovable(false);
    table.horizontalHeader()->setStretchLastSection(false);
    table.horizontalHeader()->setHighlightSections(false);
    table.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table.setItemDelegate(new Delegate(columns_, &table));
    table.setVerticalScrollBar(new ScaledScrollBar(owner));

    // Cells the program fills arrive here too, but with filling_ set, so they are dropped.
    QObject::connect(&table, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
        if (filling_ || !OnChange) return;
        const int row = item->row();
        const int column = item->column();
        Dispatch([&] { OnChange(row, column); });
    });
    // Fires for the program's selection changes as well as the operator's, because filling_ does
    // not hold it back.
    QObject::connect(&table, &QTableWidget::itemSelectionChanged, [this] {
        if (OnSelect) Dispatch([this] { OnSelect(); });
    });
}

EditTable::~EditTable() = default;

EditTable::Table& EditTable::TableWidget() { return *static_cast<Table*>(Widget()); }
const EditTable::Table& EditTable::TableWidget() const { return *static_cast<const Table*>(Widget()); }

void EditTable::SetColumns(const std::vector<EditColumn>& columns) {
    Table& table = TableWidget();
    // The editor is closed first, because committing later would write into a column that may no
    // longer be there.
    table.Finish();
    columns_ = columns;
    // Rows are dropped before the column count changes, so no row is left with cells for the old
    // columns.
    table.setRowCount(0);
    table.setColumnCount(ColumnCount());
    QStringList captions;
    for (const EditColumn& column : columns_) captions << column.caption;
    table.setHorizontalHeaderLabels(captions);
    for (int column = 0; column < ColumnCount(); ++column)
        table.horizontalHeaderItem(column)->setTextAlignment(
            AlignmentOf(columns_[static_cast<std::size_t>(column)].alignment));
    // Sizes the new columns to their widths at the current view scale.
    ApplyViewScale();
}

QString EditTable::ColumnCaption(int column) const {
    if (column < 0 || column >= ColumnCount()) return {};
    return columns_[static_cast<std::size_t>(column)].caption;
}

void EditTable::SetColumnCaptions(const QStringList& captions) {
    Table& table = TableWidget();
    // Only as many columns as both lists have are captioned. With three columns and two captions,
    // the third keeps its old caption.
    for (int column = 0; column < ColumnCount() && column < captions.size(); ++column) {
        columns_[static_cast<std::size_t>(column)].caption = captions[column];
        table.horizontalHeaderItem(column)->setText(captions[column]);
    }
    // A longer heading may need a wider column.
    ApplyViewScale();
}

int EditTable::AddRow(const QStringList& cells) {
    Table& table = TableWidget();
    const int row = table.rowCount();
    filling_ = true;
    table.insertRow(row);
    // cells.value gives an empty string past the end of the list: {"a"} in three columns fills
    // "a", "", "", and an empty number cell becomes its column's minimum.
    for (int column = 0; column < ColumnCount(); ++column) Fill(row, column, cells.value(column));
    filling_ = false;
    return row;
}

void EditTable::RemoveRow(int row) {
    if (row < 0 || row >= Count()) return;
    // The editor is closed first, so an open editor never commits to a row index that has shifted.
    TableWidget().Finish();
    TableWidget().removeRow(row);
}

void EditTable::MoveRow(int from, int to) {
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to) return;
    Table& table = TableWidget();
    table.Finish();
    // filling_ keeps the move from reaching OnChange as an edit.
    filling_ = true;
    std::vector<QTableWidgetItem*> items;
    // takeItem detaches each cell with its data, mark included, so the emptied row can be removed
    // without losing anything.
    for (int column = 0; column < ColumnCount(); ++column) items.push_back(table.takeItem(from, column));
    table.removeRow(from);
    // to counts rows after the removal. For A B C D, MoveRow(0, 2) leaves B C D, then puts A at
    // index 2, giving B C A D.
    table.insertRow(to);
    for (int column = 0; column < ColumnCount(); ++column)
        table.setItem(to, column, items[static_cast<std::size_t>(column)]);
    filling_ = false;
}

void EditTable::Clear() {
    TableWidget().Finish();
    TableWidget().setRowCount(0);
}

int EditTable::Count() const { return TableWidget().rowCount(); }

bool EditTable::ValidCell(int row, int column) const {
    return row >= 0 && row < Count() && column >= 0 && column < ColumnCount();
}

QString EditTable::Cell(int row, int column) const {
    if (!ValidCell(row, column)) return {};
    const QTableWidgetItem* item = TableWidget().item(row, column);
    return item ? item->data(Qt::DisplayRole).toString() : QString();
}

int EditTable::Number(int row, int column) const {
    if (!ValidCell(row, column)) return 0;
    const QTableWidgetItem* item = TableWidget().item(row, column);
    // The value is read as text and converted, so a text cell that is not a number gives 0.
    return item ? item->data(Qt::EditRole).toString().toInt() : 0;
}

void EditTable::SetCell(int row, int column, const QString& text) {
    if (!ValidCell(row, column)) return;
    filling_ = true;
    Fill(row, column, text);
    filling_ = false;
}

void EditTable::Fill(int row, int column, const QString& text) {
    Table& table = TableWidget();
    const EditColumn& kind = columns_[static_cast<std::size_t>(column)];
    QTableWidgetItem* item = table.item(row, column);
    // A cell is made once, with flags and alignment taken from its column. Later calls to Fill
    // only change its data.
    if (!item) {
        item = new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (kind.kind != EditColumn::Kind::ReadOnly) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        item->setTextAlignment(AlignmentOf(kind.alignment));
        // A new cell of a marked row is as marked as the rest of it.
        if (column > 0 && table.item(row, 0)) item->setData(kMarkRole, table.item(row, 0)->data(kMarkRole));
        table.setItem(row, column, item);
    }
    if (kind.kind == EditColumn::Kind::Number) {
        bool isNumber = false;
        const long long value = text.trimmed().toLongLong(&isNumber);
        // Parsed as long long, so a large number clamps instead of overflowing. With a range of 1
        // to 99, "150" keeps 99, " 7 " keeps 7 and "x" keeps 1.
        const long long kept = isNumber ? std::clamp<long long>(value, kind.minimum, kind.maximum) : kind.minimum;
        // Kept as a number, so that the editor is one for numbers.
        item->setData(Qt::EditRole, static_cast<int>(kept));
    } else {
        item->setData(Qt::EditRole, text);
    }
    // Number cells get no tooltip. A text cell's tooltip shows its whole text, which the cell may
    // cut short.
    item->setToolTip(kind.kind == EditColumn::Kind::Number ? QString() : text);
}

int EditTable::Selected() const {
    const QList<QTableWidgetItem*> selected = TableWidget().selectedItems();
    // With single, whole-row selection, every selected item is in one row, so the first item tells
    // which row.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void EditTable::SetSelected(int row) {
    Table& table = TableWidget();
    if (row < 0 || row >= Count()) {
        table.clearSelection();
        return;
    }
    // currentColumn is -1 when no cell is current, so column 0 is used then; otherwise the current
    // column stays.
    table.setCurrentCell(row, std::max(0, table.currentColumn()));
    table.selectRow(row);
    table.scrollToItem(table.item(row, 0));
}

void EditTable::SetMarkedRow(int row) {
    Table& table = TableWidget();
    filling_ = true;
    // Every cell of every row is set, true for `row` and false elsewhere, so the mark travels with
    // MoveRow's cells. A value of -1 clears them all.
    for (int each = 0; each < Count(); ++each)
        for (int column = 0; column < ColumnCount(); ++column)
            if (QTableWidgetItem* item = table.item(each, column)) item->setData(kMarkRole, each == row);
    filling_ = false;
}

int EditTable::MarkedRow() const {
    // Only column 0 is read, because SetMarkedRow and Fill keep every cell of a row agreeing with
    // it.
    for (int row = 0; row < Count(); ++row)
        if (const QTableWidgetItem* item = TableWidget().item(row, 0); item && item->data(kMarkRole).toBool())
            return row;
    return -1;
}

void EditTable::EditCell(int row, int column) {
    if (!ValidCell(row, column)) return;
    Table& table = TableWidget();
    table.Finish();
    SetSelected(row);
    QTableWidgetItem* item = table.item(row, column);
    table.setCurrentItem(item);
    table.setFocus(Qt::OtherFocusReason);
    // A read-only cell is selected and focused, but not opened.
    if (item->flags() & Qt::ItemIsEditable) table.editItem(item);
}

bool EditTable::Editing() const { return TableWidget().Editing(); }

void EditTable::FinishEditing() { TableWidget().Finish(); }

void EditTable::SetRowHeight(int height) {
    rowHeight_ = height;
    ApplyViewScale();
}

void EditTable::ApplyViewScale() {
    Control::ApplyViewScale();
    Table& table = TableWidget();
    const double scale = Owner().ViewScale();
    std::vector<int> widths;
    for (const EditColumn& column : columns_) widths.push_back(column.width);
    SizeColumns(*table.horizontalHeader(), widths, scale);
    if (rowHeight_ > 0) {
        // Rounded to the nearest pixel: 20 design pixels at a scale of 1.5 give 30.
        const int height = static_cast<int>(std::lround(rowHeight_ * scale));
        // The minimum is lowered when needed, so a row shorter than the header's minimum is not
        // raised to that minimum.
        table.verticalHeader()->setMinimumSectionSize(std::min(height, table.verticalHeader()->minimumSectionSize()));
        table.verticalHeader()->setDefaultSectionSize(height);
        // The default section size covers rows added later; the existing rows are resized here.
        for (int row = 0; row < Count(); ++row) table.verticalHeader()->resizeSection(row, height);
    }
    table.verticalScrollBar()->updateGeometry();
}

}  // namespace toolkit
