/*
 * Drives a three-column prize table through its Qt widget the way an operator would, and checks
 * what each cell ends up holding. The fixture builds a form holding a table with a free text
 * column, a right-aligned number column limited to 1 to 9,999 and a read-only column, fills two
 * rows, and records every OnChange call. TypeOver and DoubleClick send real key and mouse events,
 * so editors open and close through the view's own handling rather than through direct setters.
 * The tests cover text in several scripts, number limits for typed and programmatic values,
 * read-only cells, row moves that carry the marked row, and column and row sizes under view
 * scaling.
 */
#include "ToolkitHarness.h"
#include "toolkit/EditTable.h"
#include "toolkit/Form.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using testing_support::ToolkitHarness;
using Kind = toolkit::EditColumn::Kind;

// Column indices in the order SetColumns lists them in the fixture.
enum { kName, kCount, kDrawn };

// Widget() is cast to QTableWidget so tests can reach the view, its header and its index widgets.
QTableWidget* TableOf(toolkit::EditTable& table) { return static_cast<QTableWidget*>(table.Widget()); }

/** The editor open in the table, if any. */
QWidget* OpenEditor(toolkit::EditTable& table) {
    QTableWidget* widget = TableOf(table);
    // The open editor is the index widget at the current index, looked up only while Editing() is
    // true; otherwise the result is null, which the tests assert against.
    return table.Editing() ? widget->indexWidget(widget->currentIndex()) : nullptr;
}

/** Types `text` over what the editor holds, key by key, as the operator would. */
void TypeOver(QWidget* editor, const QString& text) {
    QWidget* target = editor;
    // Selecting everything first makes the first typed key replace the old contents: a box holding
    // 5 that is typed 7 ends at 7, not 57.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor)) spin->selectAll();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
    // A key a character, however many UTF-16 units it takes.
    for (const char32_t character : text.toUcs4()) {
        // One code point becomes one or two UTF-16 units, so the gift emoji travels as a surrogate
        // pair inside a single event.
        const QString typed = QString::fromUcs4(&character, 1);
        // Digits carry their Qt key code, for example '7' gives Qt::Key_0 + 7, so a spin box
        // treats them as digits; every other character is sent as Key_unknown with only its text.
        const int key = character >= U'0' && character <= U'9' ? Qt::Key_0 + int(character - U'0') : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(target, &release);
    }
}

/** A double click on a cell, as the mouse makes one: the view edits only a cell pressed first. */
void DoubleClick(QTableWidget* widget, int row, int column) {
    const QPoint at = widget->visualItemRect(widget->item(row, column)).center();
    const QPointF global = widget->viewport()->mapToGlobal(at);
    // Press, release, double click, release is the order a real double click produces, so the view
    // sees the press that its double click needs.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        // The left button counts as held on every event except the releases.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget->viewport(), &event);
    }
}

std::string Row(const toolkit::EditTable& table, int row) {
    QStringList cells;
    // Cells are joined with " | ", so the first fixture row reads "Picnic basket | 3 | 2".
    for (int column = 0; column < table.ColumnCount(); ++column) cells << table.Cell(row, column);
    return cells.join(QStringLiteral(" | ")).toStdString();
}

/** A table of prizes as a dialog would have one: a name, how many from 1 to 9,999, and a read-only count. */
class EditTableTest : public testing::Test {
protected:
    EditTableTest() {
        form.SetClientSize(400, 200);
        table.SetBounds(8, 8, 384, 184);
        // Width 0 leaves the name column open to take whatever width the other two columns leave.
        table.SetColumns({{QStringLiteral("Prize"), 0, Kind::Text},
                          {QStringLiteral("How many"), 70, Kind::Number, 1, 9999, toolkit::Alignment::Right},
                          {QStringLiteral("Drawn"), 50, Kind::ReadOnly}});
        table.SetRowHeight(20);
        table.AddRow({QStringLiteral("Picnic basket"), QStringLiteral("3"), QStringLiteral("2")});
        table.AddRow({QStringLiteral("Bottle of wine"), QStringLiteral("5"), QStringLiteral("0")});
        // Each operator edit pushes its (row, column), and the tests compare this log to tell
        // those edits apart from program calls.
        table.OnChange = [this](int row, int column) { changes.push_back({row, column}); };
        form.Show();
        toolkit.app.ProcessMessages();
    }

    ToolkitHarness toolkit;
    toolkit::Form form{toolkit.app};
    toolkit::EditTable table{form};
    std::vector<std::pair<int, int>> changes;
};

TEST_F(EditTableTest, WhatTheOperatorTypesInATextCellIsKeptInAnyScript) {
    const QString names[] = {QStringLiteral("Hamper"), QStringLiteral("月饼礼盒"), QStringLiteral("سلة نزهة"),
                             QStringLiteral("🎁 Gift card")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        changes.clear();
        table.EditCell(1, kName);
        QWidget* editor = OpenEditor(table);
        ASSERT_NE(editor, nullptr);
        TypeOver(editor, name);
        table.FinishEditing();
        EXPECT_FALSE(table.Editing());
        EXPECT_EQ(table.Cell(1, kName), name);
        EXPECT_EQ(table.Cell(0, kName), QStringLiteral("Picnic basket")) << "the other row is untouched";
        EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, kName}}));
    }
}

TEST_F(EditTableTest, ANumberCellTakesOnlyWholeNumbersInItsRange) {
    // Each case types over 5. For "-3" the minus is refused and the 3 then replaces the selection,
    // so the cell keeps 3.
    const struct {
        const char* typed;
        int kept;
    } cases[] = {
        {"7", 7},
        {"9999", 9999},
        // The fifth digit would pass the largest: it is refused as it is typed.
        {"20000", 2000},
        // Below the smallest: the number stays what it was.
        {"0", 5},
        {"x", 5},
        {"-3", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case resets the cell to 5 so that the refused inputs have a known value to fall
        // back on.
        table.SetCell(1, kCount, QStringLiteral("5"));
        table.EditCell(1, kCount);
        auto* box = qobject_cast<QSpinBox*>(OpenEditor(table));
        ASSERT_NE(box, nullptr) << "a number is edited in a number box";
        TypeOver(box, QString::fromLatin1(c.typed));
        table.FinishEditing();
        EXPECT_EQ(table.Number(1, kCount), c.kept);
        // The cell text and the parsed number must agree after every edit.
        EXPECT_EQ(table.Cell(1, kCount), QString::number(c.kept));
    }
}

TEST_F(EditTableTest, TheProgramsNumbersAreKeptInRangeToo) {
    const struct {
        const char* set;
        int kept;
    } cases[] = {{"12", 12}, {" 40 ", 40}, {"0", 1}, {"-7", 1}, {"10000", 9999}, {"99999999999", 9999}, {"lots", 1}};
    for (const auto& c : cases) {
        table.SetCell(0, kCount, QString::fromLatin1(c.set));
        EXPECT_EQ(table.Number(0, kCount), c.kept) << c.set;
    }
    EXPECT_TRUE(changes.empty()) << "only the operator's edits are told";
}

TEST_F(EditTableTest, AReadOnlyCellOpensNoEditorByAnyMeans) {
    // EditCell on a read-only column leaves the table not editing.
    table.EditCell(0, kDrawn);
    EXPECT_FALSE(table.Editing());

    // Typing over the selected cell and double-clicking it, as the operator would.
    QTableWidget* widget = TableOf(table);
    widget->setCurrentCell(0, kDrawn);
    // A key typed at the view itself, with the read-only cell current, is the path that would
    // otherwise start an edit.
    TypeOver(widget, QStringLiteral("9"));
    EXPECT_FALSE(table.Editing());
    DoubleClick(widget, 0, kDrawn);
    EXPECT_FALSE(table.Editing());
    EXPECT_EQ(table.Cell(0, kDrawn), QStringLiteral("2"));

    // The same double click on a text cell does open it: the one above is not a miss.
    DoubleClick(widget, 0, kName);
    EXPECT_TRUE(table.Editing());
}

TEST_F(EditTableTest, AMovedRowTakesItsCellsAndItsMarkAndTheOthersCloseUp) {
    table.AddRow({QStringLiteral("Grand prize"), QStringLiteral("1"), QStringLiteral("0")});
    // Row 0 is marked so the moves below can show that the mark travels with its row.
    table.SetMarkedRow(0);

    // The row is taken out and put back at the target: [Picnic, Bottle, Grand] becomes [Bottle,
    // Grand, Picnic], and the mark goes from 0 to 2.
    table.MoveRow(0, 2);
    EXPECT_EQ(Row(table, 0), "Bottle of wine | 5 | 0");
    EXPECT_EQ(Row(table, 1), "Grand prize | 1 | 0");
    EXPECT_EQ(Row(table, 2), "Picnic basket | 3 | 2");
    EXPECT_EQ(table.MarkedRow(), 2);

    // Moving 2 to 1 gives [Bottle, Picnic, Grand], and the mark goes from 2 to 1.
    table.MoveRow(2, 1);
    EXPECT_EQ(Row(table, 1), "Picnic basket | 3 | 2");
    EXPECT_EQ(table.MarkedRow(), 1);

    // Moves outside the table change nothing.
    for (const auto& [from, to] : {std::pair{1, 3}, std::pair{-1, 0}, std::pair{1, 1}}) table.MoveRow(from, to);
    EXPECT_EQ(Row(table, 1), "Picnic basket | 3 | 2");
    EXPECT_EQ(table.MarkedRow(), 1);

    // Removing Bottle shifts the marked Picnic basket from 1 to 0, and removing it next leaves no
    // mark at all.
    table.RemoveRow(0);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.MarkedRow(), 0);
    table.RemoveRow(0);
    EXPECT_EQ(table.MarkedRow(), -1) << "the mark goes with its row";
    EXPECT_TRUE(changes.empty()) << "only the operator's edits are told";
}

TEST_F(EditTableTest, AnEditStillOpenIsKeptWhenItsRowMoves) {
    table.EditCell(0, kName);
    TypeOver(OpenEditor(table), QStringLiteral("Hamper"));
    // The open edit is committed before the move, so the typed text lands at the row's new index 1
    // and the editor is gone.
    table.MoveRow(0, 1);
    EXPECT_FALSE(table.Editing());
    EXPECT_EQ(table.Cell(1, kName), QStringLiteral("Hamper"));
}

TEST_F(EditTableTest, ColumnWidthsAndRowHeightsAreTheDesignsAtEveryViewScale) {
    QTableWidget* widget = TableOf(table);
    // The list returns to 1.0 so that shrinking is checked as well as growing.
    for (const double scale : {1.0, 2.0, 1.5, 1.0}) {
        SCOPED_TRACE(scale);
        toolkit.app.SetViewScale(scale);
        // Messages are processed several times so that events posted while handling earlier ones
        // have also run.
        for (int i = 0; i < 3; ++i) toolkit.app.ProcessMessages();
        QHeaderView* header = widget->horizontalHeader();
        // At 1.5 the design widths become lround(105) = 105 and lround(75) = 75.
        EXPECT_EQ(header->sectionSize(kCount), std::lround(70 * scale));
        EXPECT_EQ(header->sectionSize(kDrawn), std::lround(50 * scale));
        EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), header->width())
            << "the open column takes the rest, and no more";
        // Rows of design height 20 become 40 at 2.0 and 30 at 1.5.
        for (int row = 0; row < table.Count(); ++row) EXPECT_EQ(widget->rowHeight(row), std::lround(20 * scale));
    }
}

}  // namespace
