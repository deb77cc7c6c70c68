// A name never runs out of its window or into its neighbours, and is never cut: a fitting label
// breaks it into lines where its space is tall enough, shrinks it a pixel at a time down to the
// smallest size its space allows, and grows a short one where its space asks for that. A name in
// Arabic or Hebrew reads from the right, centred like any other.

#include "NameFixtures.h"
#include "ToolkitHarness.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using testing_support::kFortyCharacterNames;
using testing_support::ToolkitHarness;

const QRect kWindow(0, 0, 640, 445);

toolkit::Font Arial(int pixels, bool bold, bool italic) {
    return toolkit::Font{QStringLiteral("Arial"), pixels, bold, italic, Qt::black};
}

/** The kinds of space a name is given, as the program's windows give them. */
struct Space {
    const char* name;
    toolkit::Font font;
    toolkit::TextFit fit;
    QString prefix;
};
const Space kSpaces[] = {
    {"a caption over the battle", Arial(16, true, true), {186, 30, 8, 0}, QString()},
    {"a row of Today's Players", Arial(16, true, true), {178, 48, 8, 0}, QString()},
    {"the place under a character", Arial(13, false, false), {68, 61, 8, 0}, QStringLiteral("RIP: ")},
};

/** The text the label's widget shows, its lines broken where the label broke them. */
QString Shown(toolkit::Label& label) { return static_cast<QLabel*>(label.Widget())->text(); }

class LabelFit : public testing::Test {
protected:
    LabelFit() { form.SetClientSize(kWindow.width(), kWindow.height()); }

    /** A label set up as the program sets a name's: font, alignment, space, then its place. */
    std::unique_ptr<toolkit::Label> NameLabel(const toolkit::Font& font, const toolkit::TextFit& fit,
                                              toolkit::Alignment alignment, const QPoint& at) {
        auto label = std::make_unique<toolkit::Label>(form);
        label->SetFont(font);
        label->SetAlignment(alignment);
        label->SetTextFit(fit);
        label->SetBounds(at.x(), at.y(), 0, 0);
        return label;
    }

    /** The height of one line of `font`, as an unfitted label takes it. */
    int OneLineHeight(const toolkit::Font& font, const QString& text) {
        toolkit::Label plain(form);
        plain.SetFont(font);
        plain.SetCaption(text);
        return plain.Height();
    }

    ToolkitHarness toolkit;
    toolkit::Form form{toolkit.app};
};

TEST_F(LabelFit, AFortyCharacterNameStaysInItsSpaceAndShrinksNoFurtherThanTheSmallestSize) {
    for (const Space& space : kSpaces) {
        for (const auto& [kind, name, tooLong] : kFortyCharacterNames) {
            SCOPED_TRACE(std::string(space.name) + ", " + kind);
            const auto label = NameLabel(space.font, space.fit, toolkit::Alignment::Center, QPoint(320, 200));
            label->SetCaption(space.prefix + name);
            const int pixels = label->GetFont().pixelSize;
            EXPECT_LE(pixels, space.font.pixelSize);
            if (tooLong) {
                EXPECT_LT(pixels, space.font.pixelSize) << "it shrank";
            }
            EXPECT_GE(pixels, space.fit.minPixelSize);
            EXPECT_LE(label->Width(), space.fit.maxWidth) << "broken, inside a word if need be, rather than wider";
            // Only a text too long even at the smallest size may take more lines than its space.
            if (pixels > space.fit.minPixelSize) {
                EXPECT_LE(label->Height(), space.fit.maxHeight);
            }
            EXPECT_TRUE(kWindow.contains(label->BoundsRect()));
            EXPECT_EQ(Shown(*label).remove(QRegularExpression(QStringLiteral("\\s"))),
                      QString(space.prefix + name).remove(QRegularExpression(QStringLiteral("\\s"))))
                << "every letter is shown, only broken into lines";
        }
    }
}

TEST_F(LabelFit, ANameBreaksIntoLinesBeforeItShrinks) {
    const Space& row = kSpaces[1];
    // Too wide for one line of the row, but two lines of it at the design size.
    const QString name = QStringLiteral("Ann Marie Dorothea Fenwick-Hall");
    const auto label = NameLabel(row.font, row.fit, toolkit::Alignment::Center, QPoint(185, 40));
    label->SetCaption(name);
    EXPECT_EQ(label->GetFont().pixelSize, row.font.pixelSize) << "two lines of the design size fit the row";
    EXPECT_GE(label->Height(), 2 * OneLineHeight(row.font, QStringLiteral("Anna")));
    EXPECT_LE(label->Height(), row.fit.maxHeight);
    EXPECT_LE(label->Width(), row.fit.maxWidth);
}

TEST_F(LabelFit, ANameBreaksBetweenItsWordsBeforeInsideOne) {
    struct Case {
        const char* name;
        Space space;
        QString caption;
        QString lines;
    };
    const Case cases[] = {
        {"a Chinese name under its epitaph", kSpaces[2], QStringLiteral("RIP: 王小明"), QStringLiteral("RIP:\n王小明")},
        {"a double-barrelled surname", kSpaces[2], QStringLiteral("Zoë Ångström-Ñúñez"),
         QStringLiteral("Zoë\nÅngström-\nÑúñez")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto label = NameLabel(c.space.font, c.space.fit, toolkit::Alignment::Center, QPoint(320, 200));
        label->SetCaption(c.caption);
        EXPECT_EQ(Shown(*label).toStdString(), c.lines.toStdString());
    }

    // Forty Chinese characters have no space to break at: they break between characters.
    const QString chinese = kFortyCharacterNames[1].name;
    const auto label = NameLabel(kSpaces[0].font, kSpaces[0].fit, toolkit::Alignment::Center, QPoint(320, 200));
    label->SetCaption(chinese);
    const QStringList lines = Shown(*label).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.join(QString()), chinese);
}

TEST_F(LabelFit, AShortNameKeepsTheDesignSize) {
    for (const Space& space : kSpaces) {
        for (const auto& [script, name] : testing_support::kNamesInEveryScript) {
            // Short is what a first name and a surname usually take; the Greek one is longer.
            if (name.size() > 18) continue;
            SCOPED_TRACE(std::string(space.name) + ", " + script);
            const auto label = NameLabel(space.font, space.fit, toolkit::Alignment::Center, QPoint(320, 200));
            label->SetCaption(space.prefix + name);
            EXPECT_EQ(label->GetFont().pixelSize, space.font.pixelSize);
            // The wide spaces hold any of these names on one line, however tall its script's line.
            if (space.prefix.isEmpty()) {
                EXPECT_EQ(label->Height(), OneLineHeight(space.font, name));
            }
        }
    }
}

TEST_F(LabelFit, AShortNameGrowsToTheLargestSizeItsSpaceHolds) {
    // The Winner dialog's band: the name as large as it fits.
    const toolkit::Font design = Arial(21, true, true);
    const toolkit::TextFit band{403, 46, 12, 46};
    const auto label = NameLabel(design, band, toolkit::Alignment::Center, QPoint(223, 177));
    label->SetCaption(QStringLiteral("Ann"));
    const int shortPixels = label->GetFont().pixelSize;
    EXPECT_GT(shortPixels, design.pixelSize);
    EXPECT_LE(label->Height(), band.maxHeight);
    // One pixel more would not have fitted: the next size up is taller than the band.
    const auto larger = NameLabel(Arial(shortPixels + 1, true, true), {}, toolkit::Alignment::Center, QPoint(223, 177));
    larger->SetCaption(QStringLiteral("Ann"));
    EXPECT_GT(larger->Height(), band.maxHeight);

    label->SetCaption(kFortyCharacterNames[0].name);
    EXPECT_LT(label->GetFont().pixelSize, shortPixels) << "a long name is smaller than a short one";
    EXPECT_GE(label->GetFont().pixelSize, band.minPixelSize);
    EXPECT_LE(label->Height(), band.maxHeight);
    EXPECT_LE(label->Width(), band.maxWidth);
}

TEST_F(LabelFit, ItKeepsTheEdgeOrCentreItWasPlacedByAndStaysInsideTheForm) {
    const toolkit::Font font = Arial(16, true, true);
    struct Case {
        const char* name;
        toolkit::Alignment alignment;
        QPoint at;
        toolkit::TextFit fit;
        QString caption;
        // Where the placed edge or centre must stay, when the form does not push it.
        std::optional<int> kept;
    };
    const QString opponent = QStringLiteral("Skipper Mortimer Gloam");
    const QString longName = kFortyCharacterNames[0].name;
    const toolkit::TextFit caption = kSpaces[0].fit;
    const toolkit::TextFit underCharacter = kSpaces[2].fit;
    const Case cases[] = {
        {"centred on the opponent's side", toolkit::Alignment::Center, {543, 16}, caption, opponent, 543},
        {"centred near the left edge", toolkit::Alignment::Center, {20, 100}, caption, longName, std::nullopt},
        {"left edge near the right edge", toolkit::Alignment::Left, {600, 100}, caption, longName, std::nullopt},
        {"left edge in the open", toolkit::Alignment::Left, {100, 100}, caption, longName, 100},
        {"right edge near the left edge", toolkit::Alignment::Right, {30, 100}, caption, longName, std::nullopt},
        {"right edge in the open", toolkit::Alignment::Right, {400, 100}, caption, opponent, 400},
        {"at the window's bottom", toolkit::Alignment::Center, {300, 440}, underCharacter, longName, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto label = NameLabel(font, c.fit, c.alignment, c.at);
        label->SetCaption(c.caption);
        const QRect bounds = label->BoundsRect();
        EXPECT_TRUE(kWindow.contains(bounds))
            << bounds.x() << ',' << bounds.y() << ' ' << bounds.width() << 'x' << bounds.height();
        if (!c.kept) continue;
        const int kept = c.alignment == toolkit::Alignment::Left    ? bounds.left()
                         : c.alignment == toolkit::Alignment::Right ? bounds.right() + 1
                                                                    : bounds.left() + bounds.width() / 2;
        EXPECT_NEAR(kept, *c.kept, 1);
    }
}

TEST_F(LabelFit, AChangeOfColourKeepsTheFittedSizeAndAChangeOfSizeFitsAgain) {
    const Space& space = kSpaces[0];
    const auto label = NameLabel(space.font, space.fit, toolkit::Alignment::Center, QPoint(320, 16));
    label->SetCaption(kFortyCharacterNames[0].name);
    const int fitted = label->GetFont().pixelSize;
    ASSERT_LT(fitted, space.font.pixelSize);
    const QRect bounds = label->BoundsRect();

    toolkit::Font red = space.font;
    red.color = Qt::red;
    label->SetFont(red);
    EXPECT_EQ(label->GetFont().pixelSize, fitted) << "a flashing name does not jump in size";
    EXPECT_EQ(label->GetFont().color, QColor(Qt::red));
    EXPECT_EQ(label->BoundsRect(), bounds);

    label->SetFont(toolkit::Font{QStringLiteral("Arial"), 10, true, true, Qt::black});
    EXPECT_LE(label->GetFont().pixelSize, 10) << "a smaller design size is fitted from";
    EXPECT_EQ(label->DesignFont().pixelSize, 10);
}

TEST_F(LabelFit, TextIsMeasuredInTheDesignsPixelsWhateverSizeTheScreenShowsIt) {
    // The form may show its controls larger than the design; the label's own widget font then
    // says nothing about the space the text takes in the design's pixels.
    for (const Space& space : kSpaces) {
        SCOPED_TRACE(space.name);
        const auto label = NameLabel(space.font, space.fit, toolkit::Alignment::Center, QPoint(320, 200));
        label->SetCaption(space.prefix + kFortyCharacterNames[0].name);
        const QRect atDesignSize = label->BoundsRect();
        QFont shownLarger = label->Widget()->font();
        shownLarger.setPixelSize(shownLarger.pixelSize() * 3);
        label->Widget()->setFont(shownLarger);
        label->SetCaption(space.prefix + kFortyCharacterNames[0].name);
        EXPECT_EQ(label->BoundsRect(), atDesignSize);
    }
}

/** What the label's widget draws, black on white, at the widget's own size. */
QImage Drawn(toolkit::Label& label) {
    QWidget* widget = label.Widget();
    QImage image(widget->size(), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

/** The ends of the ink in `image`, and the middle of the widest blank between them. */
struct Ink {
    int left = 0;
    int right = -1;
    double widestGap = 0;
};

Ink InkOf(const QImage& image) {
    std::vector<bool> inked(static_cast<std::size_t>(image.width()), false);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] < 160) inked[static_cast<std::size_t>(x)] = true;
    }
    Ink ink;
    const auto first = std::find(inked.begin(), inked.end(), true);
    const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
    if (first >= last) return ink;
    ink.left = static_cast<int>(first - inked.begin());
    ink.right = static_cast<int>(last - inked.begin()) - 1;
    std::ptrdiff_t widest = 0;
    for (auto blank = std::find(first, last, false); blank < last;) {
        const auto blankEnd = std::find(blank, last, true);
        if (blankEnd - blank > widest) {
            widest = blankEnd - blank;
            ink.widestGap = (blank - inked.begin()) + widest / 2.0;
        }
        blank = std::find(blankEnd, last, false);
    }
    return ink;
}

TEST_F(LabelFit, ARightToLeftNameReadsFromTheRightAndStaysCentred) {
    // Each name has a long first word and a short last one, so the side of the name the space
    // between words falls on tells the side its first word is drawn at.
    struct Case {
        const char* name;
        QString caption;
        bool firstWordAtTheRight;
    };
    const Case cases[] = {
        {"Arabic", QStringLiteral("عبدالرحمن علي"), true},
        {"Hebrew", QStringLiteral("עמנואלה כץ"), true},
        // Only the direction of the whole line puts the long first word at the right here: on a
        // line forced to run from the left, the Latin initial would split it into two runs.
        {"Hebrew with a Latin initial", QStringLiteral("עמנואלה J. כץ"), true},
        {"Latin, the check's own control", QStringLiteral("Emmanuelle Li"), false},
    };
    for (const Space& space : kSpaces) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(space.name) + ", " + c.name);
            toolkit::Label label(form);
            label.SetFont(space.font);
            label.SetAlignment(toolkit::Alignment::Center);
            label.SetTextFit({200, 60, 8, 0});
            label.SetBounds(300, 100, 0, 0);
            label.SetCaption(c.caption);
            EXPECT_NEAR(label.Left() + label.Width() / 2.0, 300, 1) << "centred on its place";

            const QImage drawn = Drawn(label);
            const Ink ink = InkOf(drawn);
            ASSERT_LT(ink.left, ink.right) << "the name was drawn";
            const double middle = (ink.left + ink.right) / 2.0;
            if (c.firstWordAtTheRight) {
                EXPECT_LT(ink.widestGap, middle) << "the long first word is at the right";
            } else {
                EXPECT_GT(ink.widestGap, middle) << "the long first word is at the left";
            }
            EXPECT_NEAR(middle, drawn.width() / 2.0, drawn.width() / 10.0) << "the ink is centred in the label";
        }
    }
}

}  // namespace
