/*
 * Checks the toolkit's list view both through its own calls and through the QTreeWidget it hands
 * out from Widget(). Column widths and row heights must track the view scale, a zero-width column
 * must take the leftover width, and cells or selections out of range must read as empty. A button
 * column must report its row to OnRowButton, and a long cell must shrink toward a minimum size
 * before it is cut. Each test builds a ToolkitHarness, a Form and a ListView on that form, then
 * reads sizes and items back from the tree widget.
 */
#include "ToolkitHarness.h"
#include "toolkit/Form.h"
#include "toolkit/ListView.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using testing_support::ToolkitHarness;

// The static_cast does not check its type, so every test that uses this relies on the list view
// being built on a QTreeWidget.
QHeaderView* Header(toolkit::ListView& view) { return static_cast<QTreeWidget*>(view.Widget())->header(); }

// Runs the harness's message loop three times, so that work queued while one round runs, such as a
// relayout after a scale change, has also run before any size is read.
void Settle(ToolkitHarness& toolkit) {
    for (int i = 0; i < 3; ++i) toolkit.app.ProcessMessages();
}

TEST(ListView, ColumnWidthsAndRowHeightsAreTheDesignsAtEveryViewScaleAndTheOpenColumnTakesTheRest) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    form.SetClientSize(400, 200);
    toolkit::ListView view(form);
    view.SetBounds(8, 8, 384, 184);
    // A width of 0 marks the open column, here Players; the test expects it to get whatever Time
    // and Winner leave of the header's width.
    view.SetColumns({{QStringLiteral("Time"), 100}, {QStringLiteral("Players"), 0}, {QStringLiteral("Winner"), 80}});
    view.SetRowHeight(20);
    view.AddRow({QStringLiteral("14:40"), QStringLiteral("Ann, Bob"), QStringLiteral("Bob")});
    // A taller face than the others' must not make its row taller.
    view.AddRow({QStringLiteral("14:45"), QStringLiteral("李小龍, عمر"), QStringLiteral("عمر")});
    // Enough rows for the scroll bar to show.
    for (int row = 0; row < 30; ++row) view.AddRow({QString::number(row)});
    form.Show();
    auto* tree = static_cast<QTreeWidget*>(view.Widget());
    // The style's scroll bar width at scale 1; the loop below expects the bar to grow by the same
    // factor as the columns.
    const int scrollBarWidth = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);

    // Going up to 2, down to 1.5 and back to 1 checks that each size is worked out again from the
    // design rather than from the last scaled one: at 1.5, Time must be lround(150) = 150 and
    // Winner lround(120) = 120.
    for (const double scale : {1.0, 2.0, 1.5, 1.0}) {
        SCOPED_TRACE(scale);
        toolkit.app.SetViewScale(scale);
        Settle(toolkit);
        QHeaderView* header = Header(view);
        EXPECT_EQ(header->sectionSize(0), std::lround(100 * scale));
        EXPECT_EQ(header->sectionSize(2), std::lround(80 * scale));
        // The open column ends where the view's inside does, so no row is cut on the right.
        EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), header->width());
        // Without this, the sum could match only because the open column had collapsed to nothing.
        EXPECT_GT(header->sectionSize(1), 0);
        EXPECT_EQ(tree->verticalScrollBar()->width(), std::lround(scrollBarWidth * scale));
        // Every row counts, the numbered filler rows and the row with CJK and Arabic names alike,
        // so at 1.5 each must be exactly 30 pixels tall.
        for (int row = 0; row < view.Count(); ++row)
            EXPECT_EQ(tree->visualItemRect(tree->topLevelItem(row)).height(), std::lround(20 * scale)) << "row " << row;
    }
}

TEST(ListView, CellsOutsideTheTableOrMissingFromARowAreEmpty) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    toolkit::ListView view(form);
    view.SetColumns({{QStringLiteral("A"), 50}, {QStringLiteral("B"), 0}});
    view.AddRow({QStringLiteral("a1"), QStringLiteral("b1")});
    // A row with fewer cells than columns; its missing cell must read as an empty string.
    view.AddRow({QStringLiteral("a2")});
    // The third value has no column to go in, so the case table expects column 2 of this row to
    // read as empty.
    view.AddRow({QStringLiteral("a3"), QStringLiteral("b3"), QStringLiteral("dropped")});
    ASSERT_EQ(view.Count(), 3);

    // Negative and past-the-end rows and columns are all expected to give an empty string rather
    // than fail.
    const struct {
        int row, column;
        const char* text;
    } cases[] = {
        {0, 0, "a1"}, {0, 1, "b1"}, {1, 1, ""}, {2, 1, "b3"}, {2, 2, ""}, {-1, 0, ""}, {3, 0, ""}, {0, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.Cell(c.row, c.column), QString::fromLatin1(c.text)) << c.row << ", " << c.column;

    // Replacing the columns is expected to drop every row.
    view.SetColumns({{QStringLiteral("Only"), 0}});
    EXPECT_EQ(view.Count(), 0) << "rows go with the columns they were made for";
}

TEST(ListView, SelectsOneWholeRowOrNone) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    toolkit::ListView view(form);
    view.SetColumns({{QStringLiteral("A"), 50}, {QStringLiteral("B"), 0}});
    for (const char* name : {"one", "two", "three"}) view.AddRow({QString::fromLatin1(name), QStringLiteral("x")});
    EXPECT_EQ(view.Selected(), -1);

    // Selecting row 3 of three clears the selection instead of keeping row 0, just as selecting -1
    // does.
    const struct { int select, selected; } cases[] = {{1, 1}, {2, 2}, {-1, -1}, {0, 0}, {3, -1}};
    for (const auto& c : cases) {
        view.SetSelected(c.select);
        EXPECT_EQ(view.Selected(), c.selected) << "after selecting " << c.select;
    }
    view.SetSelected(1);
    view.Clear();
    EXPECT_EQ(view.Selected(), -1) << "nothing stays selected in an empty table";
}

TEST(ListView, ARowsButtonAnswersWithItsRowAndADisabledOneDoesNothing) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    form.SetClientSize(300, 200);
    toolkit::ListView view(form);
    view.SetBounds(8, 8, 284, 184);
    view.SetColumns({{QStringLiteral("Name"), 0}, {QString(), 80}});
    view.AddRow({QStringLiteral("Ann"), QStringLiteral("no text here")});
    // Rows made before the column became one of buttons get theirs too.
    view.SetButtonColumn(1, QStringLiteral("Gone"));
    // Added after SetButtonColumn and given no text for column 1, yet still expected to get a
    // button.
    view.AddRow({QStringLiteral("Bob")});
    view.AddRow({QStringLiteral("Cy")});
    std::vector<int> pressed;
    view.OnRowButton = [&pressed](int row) { pressed.push_back(row); };
    auto* tree = static_cast<QTreeWidget*>(view.Widget());
    // Fetches the QPushButton the view has put into column 1 of a row through itemWidget.
    const auto button = [tree](int row) {
        return static_cast<QPushButton*>(tree->itemWidget(tree->topLevelItem(row), 1));
    };
    ASSERT_NE(button(0), nullptr);
    EXPECT_EQ(button(0)->text(), QStringLiteral("Gone"));
    EXPECT_EQ(view.Cell(0, 1), QString()) << "a button's cell holds no text to show behind it";

    // A real click and PressRowButton both reach OnRowButton. Once row 1 is disabled, neither way
    // reaches it, so only 2 and then 0 are recorded.
    button(2)->click();
    view.PressRowButton(0);
    view.SetRowButtonEnabled(1, false);
    view.PressRowButton(1);
    button(1)->click();
    EXPECT_EQ(pressed, (std::vector<int>{2, 0}));
    EXPECT_FALSE(view.RowButtonEnabled(1));
    EXPECT_TRUE(view.RowButtonEnabled(2));
    EXPECT_FALSE(view.RowButtonEnabled(3)) << "no row, no button";

    view.SetCell(1, 0, QStringLiteral("Bob (not here)"));
    EXPECT_EQ(view.Cell(1, 0), QStringLiteral("Bob (not here)"));
    // Setting a cell is expected to set its tooltip to the same text.
    EXPECT_EQ(tree->topLevelItem(1)->toolTip(0), QStringLiteral("Bob (not here)"));
}

TEST(ListView, ALongCellShrinksToItsSmallestSizeBeforeItIsCut) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    form.SetClientSize(300, 200);
    toolkit::ListView view(form);
    view.SetBounds(8, 8, 240, 184);
    view.SetFont(toolkit::Font{QStringLiteral("Arial"), 20, true, false, Qt::black});
    view.SetColumns({{QStringLiteral("Name"), 0}});
    const QString fits = QStringLiteral("Ann");
    const QString shrinks = QStringLiteral("Margaret Oyelaran-Whitcombe");
    const QString cut = QStringLiteral("Anna-Katharina Wolfeschlegelstein-Müller");
    for (const QString& name : {fits, shrinks, cut}) view.AddRow({name});
    form.Show();

    // With a minimum of 0 no shrinking is allowed, so the middle name is cut at full size. With
    // 12, the middle name shrinks until it fits whole, and the longest shrinks but is still cut.
    const struct {
        int minPixelSize;
        int row;
        bool whole;
        bool smaller;
    } cases[] = {
        {0, 0, true, false}, {0, 1, false, false}, {12, 0, true, false}, {12, 1, true, true}, {12, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minPixelSize);
        SCOPED_TRACE(c.row);
        view.SetMinPixelSize(c.minPixelSize);
        const toolkit::ShownCell shown = view.Shown(c.row, 0);
        // A cell counts as whole only when the text shown equals the stored text exactly.
        EXPECT_EQ(shown.text == view.Cell(c.row, 0), c.whole) << shown.text.toStdString();
        EXPECT_EQ(shown.pixelSize < 20, c.smaller) << shown.pixelSize;
        EXPECT_GE(shown.pixelSize, c.minPixelSize);
    }
}

}  // namespace
