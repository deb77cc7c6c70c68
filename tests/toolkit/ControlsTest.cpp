/*
 * Checks toolkit controls against the Qt widgets that show them, measured with the real fonts on
 * Qt's screen. It covers the memo's line count as wrapped, how labels hide access marks, refit
 * their text about their alignment and wrap words, and how buttons grow, shrink or refit their
 * captions. It also covers menu items and submenus refilled before opening, and a file dialog that
 * remembers the last file and folder. Every test builds a fresh ToolkitHarness. OverTheSea and
 * LargestDifference render a widget over a fixed dark ground and compare two renders pixel by
 * pixel, channel by channel.
 */
#include "ToolkitHarness.h"
#include "toolkit/Button.h"

#include <QFontInfo>
#include "toolkit/FileDialog.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Memo.h"
#include "toolkit/MenuItem.h"

#include <QImage>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using testing_support::ToolkitHarness;

TEST(Memo, CountsLinesAsDisplayedWrappedAtItsWidthEvenWhileHidden) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    form.SetClientSize(640, 445);
    toolkit::Memo memo(form);
    memo.SetBounds(168, 8, 313, 329);
    memo.SetFont(toolkit::Font{QStringLiteral("Arial"), 13, false, false, Qt::black});
    // Hidden, so the count must come from laying the text out at the memo's width rather than from
    // painting.
    memo.SetVisible(false);

    struct Case {
        const char* name;
        QString text;
        int lines;
    };
    // At Arial 13 this name is wider than the memo's 313 pixels, so it wraps onto a second line.
    const QString longName = QStringLiteral("Maximiliana Theodora Wilhelmina von Aschenbrenner-Hohenzollern");
    const Case cases[] = {
        {"short names", QStringLiteral("Ann\nBob\nCy"), 3},
        {"an empty line counts", QStringLiteral("Ann\n\nCy"), 3},
        {"a name wider than the editor counts twice", QStringLiteral("Ann\n") + longName, 3},
        {"no line after a final line break", QStringLiteral("Ann\nBob\nCy\n"), 3},
        {"an empty text has no lines", QString(), 0},
        {"a line of spaces is a line", QStringLiteral("Ann\n   \nCy"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memo.SetText(c.text);
        EXPECT_EQ(memo.DisplayedLineCount(), c.lines);
    }
    memo.SetText(QStringLiteral("Ann\n") + longName);
    const QStringList pieces = memo.DisplayedLines();
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0], QStringLiteral("Ann"));
    // The wrap splits the name without losing or adding characters.
    EXPECT_EQ((pieces[1] + pieces[2]), longName) << "the pieces of a wrapped name are the name";
    form.Show();
    memo.SetVisible(true);
    // After showing, pending work is processed so the count is taken from the memo as it is
    // displayed.
    toolkit.app.ProcessMessages();
    EXPECT_EQ(memo.DisplayedLineCount(), 3) << "the same count while shown";
}

TEST(Label, AccessMarksAreNotShown) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    toolkit::Label label(form);
    // "&W" loses its mark and "&&" shows as a single "&". Caption() still returns the text as set.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("&Weapon"), QStringLiteral("Weapon")},
        {QStringLiteral("Fish && Chips"), QStringLiteral("Fish & Chips")},
        {QStringLiteral("RIP: Ann"), QStringLiteral("RIP: Ann")},
    };
    for (const auto& [caption, shown] : cases) {
        label.SetCaption(caption);
        EXPECT_EQ(label.Caption(), caption);
        // The label's widget is a QLabel, and its text is what is actually drawn.
        EXPECT_EQ(static_cast<QLabel*>(label.Widget())->text(), shown);
    }
}

TEST(Label, FittingItsTextKeepsTheEdgeOrCentreItsAlignmentNames) {
    struct Case {
        toolkit::Alignment alignment;
        bool alignFirst;
        const char* name;
    };
    const Case cases[] = {
        {toolkit::Alignment::Left, false, "left"},
        {toolkit::Alignment::Center, false, "centre, aligned after the font"},
        {toolkit::Alignment::Center, true, "centre, aligned before the font"},
        {toolkit::Alignment::Right, false, "right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolkitHarness toolkit;
        toolkit::Form form(toolkit.app);
        toolkit::Label label(form);
        label.SetBounds(16, 128, 96, 19);
        // Alignment is set either before or after the font, so that the order of the two calls
        // does not matter.
        if (c.alignFirst) label.SetAlignment(c.alignment);
        label.SetFont(toolkit::Font{QStringLiteral("Arial"), 16, false, true, Qt::black});
        if (!c.alignFirst) label.SetAlignment(c.alignment);
        label.SetCaption(QStringLiteral("France"));
        // The second, longer caption makes the label refit, which is where its aligned edge or
        // centre must hold.
        label.SetCaption(QStringLiteral("United States"));
        const QRect r = label.BoundsRect();
        EXPECT_GT(r.width(), 60);
        // QRect::right() is left + width − 1. So the kept point is left for Left, (left + right +
        // 1) / 2 for Center and right + 1 for Right. For the bounds 16, 96 these are placed at 16,
        // 64 and 112.
        const int kept = c.alignment == toolkit::Alignment::Left     ? r.left()
                         : c.alignment == toolkit::Alignment::Center ? (r.left() + r.right() + 1) / 2
                                                                     : r.right() + 1;
        const int placed = c.alignment == toolkit::Alignment::Left     ? 16
                           : c.alignment == toolkit::Alignment::Center ? 16 + 96 / 2
                                                                       : 16 + 96;
        // One pixel of slack covers the halving of an odd width.
        EXPECT_NEAR(kept, placed, 1);
    }
}

TEST(Label, AWordWrappedLabelKeepsItsWidthAndGrowsDownwards) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    form.SetClientSize(640, 445);
    toolkit::Label label(form);
    label.SetBounds(8, 384, 41, 16);
    label.SetFont(toolkit::Font{QStringLiteral("Arial"), 13, false, false, Qt::black});
    label.SetWordWrap(true);
    label.SetCaption(QStringLiteral("Ann"));
    // The height of a single line, used as the unit for the wrapped cases below.
    const int oneLine = label.Height();
    label.SetCaption(QStringLiteral("Ann Bea Cy"));
    EXPECT_EQ(label.Width(), 41);
    EXPECT_EQ(label.Left(), 8);
    // "Ann Bea Cy" does not fit in 41 pixels, so it wraps onto two or more lines while the width
    // and left stay put.
    EXPECT_GE(label.Height(), 2 * oneLine);

    // A word too wide for the label widens it about the same centre instead of being cut.
    label.SetAlignment(toolkit::Alignment::Center);
    label.SetCaption(QStringLiteral("RIP: Wolfeschlegelstein"));
    EXPECT_GT(label.Width(), 41);
    EXPECT_GE(label.Height(), 2 * oneLine);
    // At left 8, widening about the centre would push the left edge below 0, so the label is kept
    // inside the form.
    EXPECT_GE(label.Left(), 0) << "widened near the window's edge, it stays inside";

    label.SetBounds(300, 384, 41, 16);
    label.SetCaption(QStringLiteral("RIP: Wolfeschlegelstein"));
    // At left 300 there is room, so the centre stays at 300 + 20 = 320, give or take a pixel.
    EXPECT_NEAR(label.Left() + label.Width() / 2, 300 + 41 / 2, 1) << "widened about its centre";
}

TEST(Button, ACaptionTooLongForItsWidthGrowsTheButtonAsFarAsAllowedThenShrinksButIsNeverCut) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    form.SetClientSize(400, 100);
    form.SetFont(toolkit::Font{QStringLiteral("Arial"), 11, false, false, Qt::black});
    toolkit::Button button(form);
    button.SetBounds(150, 10, 100, 27);
    // Measures the caption at the pixel size the widget uses now, so after shrinking it measures
    // the smaller font.
    const auto captionRoom = [&button] {
        return button.NeededWidth(toolkit::Font{QStringLiteral("Arial"), QFontInfo(button.Widget()->font()).pixelSize(),
                                                false, false, Qt::black});
    };
    // `widest` is the width a button may grow to. A `width` of −1 means the width is not checked.
    const struct {
        const char* caption;
        int widest;
        int width;     // the button's, in the design's pixels
        bool smaller;  // the caption shown below the form's 11 pixels
    } cases[] = {
        {"&OK", 0, 100, false},
        {"&Nieuwe spelers erbij", 0, 100, true},
        // Wide enough with the room it may take: it grows about its centre, at the font's own size.
        {"&Neue Spieler suchen", 180, -1, false},
        // More than the room: as wide as allowed, and the caption a little smaller.
        {"&Neue Spieler suchen, bitte", 140, 140, true},
        {"&OK", 180, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The limit is set before the caption so the refit triggered by SetCaption uses it.
        button.SetWidest(c.widest);
        button.SetCaption(QString::fromUtf8(c.caption));
        if (c.width > 0) {
            EXPECT_EQ(button.Width(), c.width);
        }
        EXPECT_LE(captionRoom(), button.Width()) << "the caption is cut";
        // However wide it grew, it stands where it was put, its centre kept.
        EXPECT_NEAR(button.Left() + button.Width() / 2.0, 200, 1);
        EXPECT_EQ(QFontInfo(button.Widget()->font()).pixelSize() < 11, c.smaller);
        // Three quarters of 11 is 8.25, so 9 is the smallest whole pixel size allowed.
        EXPECT_GE(QFontInfo(button.Widget()->font()).pixelSize(), 9) << "no smaller than three quarters";
        // Only the font changes, never the colours: a disabled button still reads as disabled.
        EXPECT_FALSE(button.Widget()->testAttribute(Qt::WA_SetPalette));
    }
    // Moved down, it keeps the place and width it was given, not the ones it grew to.
    button.SetWidest(180);
    button.SetCaption(QStringLiteral("&Neue Spieler suchen"));
    const int grown = button.Width();
    // Moving the button and then giving it a caption that fits shows that it refits from the
    // bounds it was given (150, 100), not from the grown ones.
    button.SetTop(50);
    button.SetCaption(QStringLiteral("&OK"));
    EXPECT_EQ(button.Width(), 100);
    EXPECT_EQ(button.Left(), 150);
    EXPECT_GT(grown, 100);
}

TEST(MenuItem, AClickRunsTheHandlerButLeavesTheCheckMarkToTheProgram) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    toolkit::MainMenu menu(toolkit.app, form);
    toolkit::MenuItem& options = menu.AddMenu(QStringLiteral("&Options"));
    int clicks = 0;
    toolkit::MenuItem& sound = options.AddItem(QStringLiteral("&Sound"), [&] { ++clicks; });
    sound.SetChecked(true);
    sound.Click();
    EXPECT_EQ(clicks, 1);
    // The handler did not touch the check mark and neither did Click, so it stays as the program
    // set it.
    EXPECT_TRUE(sound.Checked());

    sound.SetEnabled(false);
    sound.Click();
    EXPECT_EQ(clicks, 1) << "a disabled command does nothing";
}

TEST(MenuItem, ASubmenuIsFilledAfreshEachTimeItOpens) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    toolkit::MainMenu menu(toolkit.app, form);
    toolkit::MenuItem& options = menu.AddMenu(QStringLiteral("&Options"));
    toolkit::MenuItem& choices = options.AddSubmenu(QStringLiteral("Full Screen &On"));
    QStringList offered = {QStringLiteral("One"), QStringLiteral("Two")};
    QString chosen;
    choices.OnAboutToShow = [&] {
        choices.ClearItems();
        // `caption` is captured by value because the loop variable is gone before the item is
        // clicked.
        for (const QString& caption : offered) choices.AddItem(caption, [&chosen, caption] { chosen = caption; });
    };
    const auto open = [&] {
        // Takes the first QMenu found under the form's window.
        auto* qmenu = form.Window()->findChild<QMenu*>();
        ASSERT_NE(qmenu, nullptr);
        for (QAction* action : qmenu->actions())
            if (action->menu()) Q_EMIT action->menu()->aboutToShow();
    };

    open();
    ASSERT_EQ(choices.Items().size(), 2u);
    choices.Items()[1]->Click();
    EXPECT_EQ(chosen, QStringLiteral("Two"));

    offered = {QStringLiteral("Three")};
    open();
    // ClearItems removed both earlier items before "Three" was added.
    ASSERT_EQ(choices.Items().size(), 1u) << "what was offered before is gone";
    EXPECT_EQ(choices.Items()[0]->Caption(), QStringLiteral("Three"));
    choices.Items()[0]->Click();
    EXPECT_EQ(chosen, QStringLiteral("Three"));
}

TEST(FileDialog, RemembersTheChosenFileAndReactivatesTheForm) {
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    int activations = 0;
    form.OnActivate = [&] { ++activations; };
    form.Show();
    toolkit::FileDialog dialog(toolkit.app, toolkit::FileDialog::Kind::Open);
    dialog.SetFilter(QStringLiteral("Text files (*.txt)"));

    // The scripted answers are consumed in order: first a chosen path, then nullopt, which stands
    // for a cancel.
    toolkit.fileDialogs.answers = {QStringLiteral("/tmp/lists/names.txt"), std::nullopt};
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/lists/names.txt"));
    EXPECT_FALSE(dialog.Execute()) << "cancelled";
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/lists/names.txt")) << "a cancel keeps the last file";
    ASSERT_EQ(toolkit.fileDialogs.requests.size(), 2u);
    EXPECT_EQ(toolkit.fileDialogs.requests[0].filter, QStringLiteral("Text files (*.txt)"));
    // The second request starts in the folder of the file chosen the first time.
    EXPECT_EQ(toolkit.fileDialogs.requests[1].folder, QStringLiteral("/tmp/lists"));
    // One activation from Show and one more after each of the two dialogs closes.
    EXPECT_EQ(activations, 3);
}

}  // namespace

namespace {

/** `widget` drawn over a dark blue ground, as a label over the battle is. */
QImage OverTheSea(QWidget& widget) {
    // Filled with the dark blue before rendering, so both images blend their text edges against
    // the same ground.
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(qRgb(10, 40, 90));
    // Only DrawChildren is passed, without DrawWindowBackground, so the widget's own background
    // does not cover the ground.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The largest absolute difference in any one of red, green or blue over all pixels. It reads `b`
// at `a`'s coordinates, so `b` must be at least as large as `a`.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

}  // namespace

TEST(Label, ShowsItsTextAsAPlainLabelWouldAndRedrawsItWhenTextOrLookChange) {
    // The label keeps its drawn text between paints; what it shows must be what a label laying
    // the text out at every paint shows, after any change.
    ToolkitHarness toolkit;
    toolkit::Form form(toolkit.app);
    form.SetClientSize(640, 445);
    struct Case {
        const char* name;
        QString caption;
        toolkit::Alignment alignment;
        toolkit::Font font;
        bool enabled;
    };
    const toolkit::Font arial{QStringLiteral("Arial"), 16, true, true, Qt::yellow};
    const toolkit::Font times{QStringLiteral("Times New Roman"), 21, false, false, Qt::white};
    const Case cases[] = {
        {"left", QStringLiteral("Boat Sinker"), toolkit::Alignment::Left, arial, true},
        {"centred on two lines", QStringLiteral("Baroness von\nBilgewater"), toolkit::Alignment::Center, arial, true},
        {"right", QStringLiteral("Cuba"), toolkit::Alignment::Right, times, true},
        {"right to left", QStringLiteral("עמנואלה J. כץ"), toolkit::Alignment::Center, arial, true},
        {"Chinese", QStringLiteral("王秀英"), toolkit::Alignment::Left, times, true},
        {"greyed", QStringLiteral("RIP: Ann"), toolkit::Alignment::Left, times, false},
    };
    toolkit::Label label(form);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label.SetFont(c.font);
        label.SetAlignment(c.alignment);
        label.SetEnabled(c.enabled);
        // The same box is set for every case, after the font and alignment, so each case starts
        // from equal bounds.
        label.SetBounds(20, 20, 300, 60);
        label.SetCaption(c.caption);
        const auto* shown = static_cast<QLabel*>(label.Widget());
        // A reference QLabel copies the shown label's font, palette, alignment, enabled state,
        // text and size, and lays its text out at every paint.
        QLabel plain;
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(shown->font());
        plain.setPalette(shown->palette());
        plain.setAlignment(shown->alignment());
        plain.setEnabled(c.enabled);
        plain.setText(shown->text());
        plain.resize(shown->size());
        const QImage expected = OverTheSea(plain);
        ASSERT_EQ(OverTheSea(*label.Widget()).size(), expected.size());
        // At most 2 levels in any channel may differ between the toolkit label and the reference
        // label.
        EXPECT_LE(LargestDifference(OverTheSea(*label.Widget()), expected), 2);
        QImage sea(expected.size(), QImage::Format_RGB32);
        sea.fill(qRgb(10, 40, 90));
        // The reference itself must differ strongly from bare ground, so the test never passes by
        // comparing two empty images.
        EXPECT_GT(LargestDifference(expected, sea), 100) << "the text was drawn";
    }
    // Only the colour changes, as a flashing name's does.
    label.SetFont(toolkit::Font{QStringLiteral("Arial"), 16, true, true, Qt::red});
    const QImage red = OverTheSea(*label.Widget());
    label.SetFont(toolkit::Font{QStringLiteral("Arial"), 16, true, true, Qt::black});
    // Red against black differs by more than 100 in the red channel, so a label still showing its
    // earlier drawing would fail here.
    EXPECT_GT(LargestDifference(red, OverTheSea(*label.Widget())), 100) << "the new colour is drawn";
}
