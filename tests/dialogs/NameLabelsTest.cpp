// The names in the Today's Players and Winner dialogs: every script drawn without an empty box,
// and every name, up to forty wide characters, inside its own place in the dialog. The Winner
// dialog shows the name as large as its place holds.
//
// With DARIVO_GRAB_DIR set, the dialogs are also saved there as pictures, to look at by eye.

#include "../toolkit/NameFixtures.h"
#include "ToolkitHarness.h"
#include "dialogs/TProfilesDlg.h"
#include "dialogs/TWinnerDlg.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::kFortyCharacterNames;
using testing_support::kNamesInEveryScript;
using testing_support::MissingGlyphs;
using testing_support::ToolkitHarness;

// Below this no name is drawn, whatever space a dialog gives it.
constexpr int kSmallestReadable = 8;

// Returns the five name labels in row order, so the tests can pair index 0 with G1Smile and
// Bevel1, index 1 with G2Salute and Bevel2, and so on.
std::vector<toolkit::Label*> Names(dialogs::TProfilesDlg& dlg) {
    return {&dlg.Name1, &dlg.Name2, &dlg.Name3, &dlg.Name4, &dlg.Name5};
}

/** Saves `form`'s client area as NAME.png in DARIVO_GRAB_DIR, when that is set. */
void Grab(toolkit::Form& form, const QString& name) {
    const QString folder = qEnvironmentVariable("DARIVO_GRAB_DIR");
    // If the variable is unset or empty, no picture is taken and no file is written.
    if (folder.isEmpty()) return;
    // mkpath also creates any missing parent folders, and it succeeds when the folder already
    // exists.
    QDir().mkpath(folder);
    // The form is shown and pending messages are processed before the grab, so the picture shows
    // the window as drawn. Hiding it afterwards puts it back in the hidden state the test carries
    // on from.
    form.Show();
    form.App().ProcessMessages();
    // A failed save is a non-fatal failure, so the test's own checks still run.
    EXPECT_TRUE(form.Window()->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    form.Hide();
}

// Replaces each space with a hyphen and keeps every other character, so "too long" becomes
// "too-long".
QString FileName(const char* kind) { return QString::fromLatin1(kind).replace(QLatin1Char(' '), QLatin1Char('-')); }

// Members are built in the order they are declared, so the harness must stay above the dialog that
// is constructed on its app.
class TodaysPlayersNames : public testing::Test {
protected:
    /** The five names shown, each row as its introduction leaves it. */
    void ShowNames(const QStringList& five) {
        // The names go in before FormActivate, so activation sees these captions.
        dlg.SetNames(five);
        dlg.FormActivate();
        for (toolkit::Label* name : Names(dlg)) name->SetVisible(true);
        // All row controls are shown at once, as every row's introduction would leave them, and
        // then TodaysPlayers is hidden.
        for (toolkit::Control* control : std::initializer_list<toolkit::Control*>{
                 &dlg.G1Smile, &dlg.G2Salute, &dlg.G3Growl, &dlg.G4Talk, &dlg.G5Glance, &dlg.Ship1,  &dlg.Ship2,
                 &dlg.Ship3,   &dlg.Ship4,    &dlg.Ship5,   &dlg.Bevel1, &dlg.Bevel2,   &dlg.Bevel3, &dlg.Bevel4,
                 &dlg.Bevel5,  &dlg.Label1,   &dlg.Label2,  &dlg.Label3, &dlg.Label4,   &dlg.Label5})
            control->SetVisible(true);
        dlg.TodaysPlayers.SetVisible(false);
    }

    ToolkitHarness toolkit;
    dialogs::TProfilesDlg dlg{toolkit.app};
};

TEST_F(TodaysPlayersNames, EveryNameFitsItsRowBetweenTheCharacterAndTheShip) {
    std::vector<testing_support::LongName> names = kFortyCharacterNames;
    names.push_back({"short", QStringLiteral("Al"), false});
    // Each case gives a kind for the trace and the file name, the name itself, and whether it is
    // too long to fit at the design size.
    for (const auto& [kind, name, tooLong] : names) {
        SCOPED_TRACE(kind);
        // The same name goes in all five rows, so every row is checked against the same text.
        ShowNames(QStringList{name, name, name, name, name});
        Grab(dlg, QStringLiteral("todays-players-") + FileName(kind));
        const toolkit::Control* characters[] = {&dlg.G1Smile, &dlg.G2Salute, &dlg.G3Growl, &dlg.G4Talk, &dlg.G5Glance};
        const toolkit::Control* shipFrames[] = {&dlg.Bevel1, &dlg.Bevel2, &dlg.Bevel3, &dlg.Bevel4, &dlg.Bevel5};
        const std::vector<toolkit::Label*> labels = Names(dlg);
        for (std::size_t row = 0; row < labels.size(); ++row) {
            SCOPED_TRACE(row + 1);
            const toolkit::Label& label = *labels[row];
            const QRect bounds = label.BoundsRect();
            // The label's box must lie wholly inside the client area, from (0,0) to ClientWidth by
            // ClientHeight.
            EXPECT_TRUE(QRect(0, 0, dlg.ClientWidth(), dlg.ClientHeight()).contains(bounds));
            EXPECT_GE(bounds.left(), characters[row]->BoundsRect().right()) << "clear of the character";
            EXPECT_LT(bounds.right(), shipFrames[row]->Left()) << "clear of the ship's frame";
            EXPECT_LT(bounds.bottom(), dlg.OKBtn.Top());
            if (row + 1 < labels.size()) {
                EXPECT_LT(bounds.bottom(), labels[row + 1]->Top()) << "clear of the next row";
            }
            // The size may not fall below the larger of the label's own fit minimum and 8. For
            // example, a minimum of 6 still requires 8.
            EXPECT_GE(label.GetFont().pixelSize, std::max(label.Fit().minPixelSize, kSmallestReadable));
            // size() counts UTF-16 units, so "Al" counts 2 and must keep the design size exactly.
            if (name.size() < 10) {
                EXPECT_EQ(label.GetFont().pixelSize, label.DesignFont().pixelSize) << "a short name keeps its size";
            }
            if (tooLong) {
                EXPECT_LT(label.GetFont().pixelSize, label.DesignFont().pixelSize) << "it shrank";
            }
            // The caption must equal the name, so the name is fitted by shrinking the font and not
            // by cutting the text.
            EXPECT_EQ(label.Caption(), name);
        }
    }
}

TEST_F(TodaysPlayersNames, ANameInEveryScriptHasAGlyphForEveryCharacter) {
    QStringList all;
    for (const auto& [script, name] : kNamesInEveryScript) all << name;
    // Steps through the names five at a time. mid() returns only what is left, so the last group
    // may hold fewer than five, and only that many labels are checked.
    for (qsizetype first = 0; first < all.size(); first += 5) {
        const QStringList five = all.mid(first, 5);
        ShowNames(five);
        // Groups are numbered from 1: a group starting at first = 10 is saved as group 3.
        Grab(dlg, QStringLiteral("todays-players-scripts-%1").arg(first / 5 + 1));
        const std::vector<toolkit::Label*> labels = Names(dlg);
        for (qsizetype i = 0; i < five.size(); ++i) {
            const toolkit::Label& label = *labels[static_cast<std::size_t>(i)];
            // Glyphs are checked in the font the label has after fitting, not in its design font.
            const QStringList missing = MissingGlyphs(five[i], toolkit::ToQFont(label.GetFont()));
            EXPECT_TRUE(missing.isEmpty()) << five[i].toStdString() << ": " << missing.join(", ").toStdString()
                                           << "; scripts/setup installs the fonts of every script";
        }
    }
}

class WinnerName : public testing::Test {
protected:
    /** The name as the dialog shows it when it opens. */
    void Show(const QString& name) {
        // The caption is set before FormActivate. Timer1 is then disabled, so it cannot fire while
        // the test reads the dialog.
        dlg.WinnerName.SetCaption(name);
        dlg.FormActivate();
        dlg.Timer1.SetEnabled(false);
    }

    ToolkitHarness toolkit;
    dialogs::TWinnerDlg dlg{toolkit.app};
};

TEST_F(WinnerName, TheNameIsAsLargeAsItsBandHoldsInsideTheFrameUnderThePicture) {
    const toolkit::Label& label = dlg.WinnerName;
    Show(QStringLiteral("Ann"));
    // The size for "Ann" is the upper bound that every later name is held to.
    const int shortPixels = label.GetFont().pixelSize;
    EXPECT_GT(shortPixels, label.DesignFont().pixelSize) << "a short name grows";

    std::vector<testing_support::LongName> names = kFortyCharacterNames;
    names.push_back({"short", QStringLiteral("Ann"), false});
    // At 22 units this name is neither too long nor at the 40-unit mark, so only the bounds on
    // size apply to it.
    names.push_back({"opponent-long", QStringLiteral("Skipper Mortimer Gloam"), false});
    for (const auto& [kind, name, tooLong] : names) {
        SCOPED_TRACE(kind);
        Show(name);
        Grab(dlg, QStringLiteral("winner-") + FileName(kind));
        const QRect bounds = label.BoundsRect();
        // Inside the outer frame, below the picture's corner frames, above the OK button.
        QRect frame = dlg.Bevel7.BoundsRect();
        EXPECT_TRUE(frame.contains(bounds));
        // The name may not overlap any of the corner frames.
        for (const auto& corner : dlg.CornerBevels) EXPECT_FALSE(corner->BoundsRect().intersects(bounds));
        EXPECT_LT(bounds.bottom(), dlg.OKBtn.Top());
        // The label's centre must be within 1.5 px of the dialog's centre. With a client width of
        // 400, a label at left 100 with width 201 has its centre at 200.5 and passes.
        EXPECT_NEAR(bounds.left() + bounds.width() / 2.0, dlg.ClientWidth() / 2.0, 1.5) << "centred in the dialog";
        EXPECT_GE(label.GetFont().pixelSize, std::max(label.Fit().minPixelSize, kSmallestReadable));
        EXPECT_LE(label.GetFont().pixelSize, shortPixels);
        // Names of 40 or more units must come out strictly smaller than "Ann".
        if (name.size() >= 40) {
            EXPECT_LT(label.GetFont().pixelSize, shortPixels) << "smaller than a short name";
        }
        if (tooLong) {
            EXPECT_LT(label.GetFont().pixelSize, label.DesignFont().pixelSize) << "it shrank";
        }
    }
}

TEST_F(WinnerName, ANameInEveryScriptHasAGlyphForEveryCharacter) {
    for (const auto& [script, name] : kNamesInEveryScript) {
        SCOPED_TRACE(script);
        Show(name);
        Grab(dlg, QStringLiteral("winner-script-") + FileName(script));
        const QStringList missing = MissingGlyphs(name, toolkit::ToQFont(dlg.WinnerName.GetFont()));
        EXPECT_TRUE(missing.isEmpty()) << name.toStdString() << ": " << missing.join(", ").toStdString()
                                       << "; scripts/setup installs the fonts of every script";
    }
}

// A prize's name in the band the dialogs give it: long, in three scripts, at the window's own
// size and as large as a full screen shows the dialog.
struct PrizeCase {
    const char* kind;
    // kind labels the trace and, through FileName, the picture's file name.
    QString prize;
};
const PrizeCase kLongPrizes[] = {
    {"Latin", QStringLiteral("Grand prize: a weekend for two at the Brimvale Lighthouse Hotel")},
    {"CJK", QStringLiteral("特等奖：布里姆维尔灯塔酒店双人周末游及全套海鲜大餐")},
    {"Arabic", QStringLiteral("الجائزة الكبرى: عطلة نهاية أسبوع لشخصين في فندق المنارة")},
};
// Each test runs every prize at the window's own scale and again at 2.5.
constexpr double kScales[] = {1.0, 2.5};

/** The prize's label inside the dialog, between `above` and the buttons, whole and readable. */
void ExpectPrizeFits(toolkit::Form& dlg, const toolkit::Label& label, const QString& prize, int above,
                     const toolkit::Control& button) {
    EXPECT_TRUE(label.Visible());
    // The caption only has to contain the prize, so the label may add text around it.
    EXPECT_TRUE(label.Caption().contains(prize));
    const QRect bounds = label.BoundsRect();
    EXPECT_TRUE(QRect(0, 0, dlg.ClientWidth(), dlg.ClientHeight()).contains(bounds));
    EXPECT_GE(bounds.top(), above) << "clear of what is above it";
    EXPECT_LT(bounds.bottom(), button.Top()) << "clear of the buttons";
    // The same lower bound as for names: the label's fit minimum or 8, whichever is larger.
    EXPECT_GE(label.GetFont().pixelSize, std::max(label.Fit().minPixelSize, kSmallestReadable));
    const QStringList missing = MissingGlyphs(label.Caption(), toolkit::ToQFont(label.GetFont()));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

TEST_F(TodaysPlayersNames, ThePrizeFitsItsBandUnderTheRowsInEveryScriptAndAtEveryScale) {
    for (const double scale : kScales) {
        toolkit.app.SetViewScale(scale);
        for (const auto& [kind, prize] : kLongPrizes) {
            SCOPED_TRACE(kind);
            SCOPED_TRACE(scale);
            // Two-letter names keep every row at its design size, so only the prize band changes
            // with scale and script.
            ShowNames({QStringLiteral("Al"), QStringLiteral("Bo"), QStringLiteral("Cy"), QStringLiteral("Di"),
                       QStringLiteral("Ed")});
            dlg.SetPrize(prize);
            Grab(dlg, QStringLiteral("todays-players-prize-%1-%2").arg(FileName(kind)).arg(scale));
            // The prize must start at or below the bottom of Bevel7.
            ExpectPrizeFits(dlg, dlg.PrizeName, prize, dlg.Bevel7.BoundsRect().bottom(), dlg.OKBtn);
            EXPECT_LT(dlg.Name5.BoundsRect().bottom(), dlg.PrizeName.Top());
        }
    }
    // Without a prize, the dialog is as it always was.
    const int withPrize = dlg.ClientHeight();
    // An empty string clears the prize: its label is hidden and the client area gets shorter.
    dlg.SetPrize(QString());
    EXPECT_FALSE(dlg.PrizeName.Visible());
    EXPECT_LT(dlg.ClientHeight(), withPrize);
    // With the band gone, OK must still sit below the frame.
    EXPECT_GT(dlg.OKBtn.Top(), dlg.Bevel7.BoundsRect().bottom());
}

TEST_F(WinnerName, ThePrizeFitsItsBandUnderTheNameInEveryScriptAndAtEveryScale) {
    for (const double scale : kScales) {
        toolkit.app.SetViewScale(scale);
        for (const auto& [kind, prize] : kLongPrizes) {
            SCOPED_TRACE(kind);
            SCOPED_TRACE(scale);
            // Here the prize is set before Show. Show then activates the dialog with the first
            // forty-unit name, so the prize's band lies under a long name.
            dlg.SetPrize(prize);
            Show(kFortyCharacterNames.front().name);
            Grab(dlg, QStringLiteral("winner-prize-%1-%2").arg(FileName(kind)).arg(scale));
            ExpectPrizeFits(dlg, dlg.PrizeName, prize, dlg.WinnerName.BoundsRect().bottom(), dlg.OKBtn);
            EXPECT_TRUE(dlg.Bevel7.BoundsRect().contains(dlg.PrizeName.BoundsRect())) << "inside the frame";
            // Equal tops mean Not Here and OK sit side by side on one line.
            EXPECT_EQ(dlg.NotHereBtn.Top(), dlg.OKBtn.Top()) << "Not Here beside OK";
        }
    }
}

}  // namespace
