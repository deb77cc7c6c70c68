// The names over and under the battle: the team's and the opponent's names from team.txt and
// opponents.txt, and each player's name with its "RIP: " under the characters. Up to forty wide
// characters, each stays inside the 640 x 445 window, clear of the grid, the flags and the
// gauges, at a size no smaller than its space's smallest.

#include "../toolkit/NameFixtures.h"
#include "BattleFixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::kFortyCharacterNames;
using testing_support::ProgramRun;

const QRect kWindow(0, 0, 640, 445);
// The flags are drawn this far down the battle area, under the side captions.
constexpr int kFlagTop = 48;
constexpr int kSmallestReadable = 8;

/** The run folder, its files linked, with one line of its own in team.txt and opponents.txt. */
class RunFolderWithCaptions {
public:
    explicit RunFolderWithCaptions(const QString& caption) {
        const QDir run(QStringLiteral(DARIVO_RUN_DIR));
        QDirIterator it(run.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (file.isExecutable()) continue;
            const QString target = dir_.filePath(run.relativeFilePath(file.filePath()));
            QDir().mkpath(QFileInfo(target).path());
            QFile::link(file.absoluteFilePath(), target);
        }
        for (const char* captions : {"team.txt", "opponents.txt"}) {
            QFile file(dir_.filePath(QLatin1String(captions)));
            file.remove();
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(caption.toUtf8() + "\n");
        }
    }

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

/** The battle set up with `caption` as both sides' names, as far as the first shot. */
struct BattleWithCaptions {
    explicit BattleWithCaptions(const QString& caption) : folder(caption), run(folder.path()) {
        app::TMainForm& form = run.form();
        form.Animations1->SetChecked(false);
        form.Sound1->SetChecked(false);
        form.New2Click();
        form.Memo1.SetText(testing_support::kNames);
        form.DoItBtnClick();
        form.MediaPlayer3.Open();
        form.MediaPlayer6.Open();
        form.MakeGrid(1, 0);
        form.PlayGame();
    }

    RunFolderWithCaptions folder;
    ProgramRun run;
};

struct Case {
    const char* kind;
    QString name;
    // Whether the captions over the battle shrink it; no matter, when it is neither.
    std::optional<bool> shrinks;
};

std::vector<Case> Cases() {
    std::vector<Case> cases{
        {"short", QStringLiteral("Ann"), false},
        {"the opponent that ran into the window's edge", QStringLiteral("Skipper Mortimer Gloam"), std::nullopt},
    };
    for (const auto& [kind, name, tooLong] : kFortyCharacterNames)
        cases.push_back({kind, name, tooLong ? std::optional(true) : std::nullopt});
    return cases;
}

/** The label's size is no smaller than its space's smallest; smaller than the design's, or the same. */
void ExpectReadable(const toolkit::Label& label, std::optional<bool> shrinks) {
    EXPECT_GE(label.GetFont().pixelSize, std::max(label.Fit().minPixelSize, kSmallestReadable));
    if (!shrinks) return;
    if (*shrinks) {
        EXPECT_LT(label.GetFont().pixelSize, label.DesignFont().pixelSize) << "it shrank";
    } else {
        EXPECT_EQ(label.GetFont().pixelSize, label.DesignFont().pixelSize);
    }
}

TEST(BattleNames, TheSideCaptionsStayOverTheirFlagsBesideTheGrid) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.kind);
        BattleWithCaptions battle(c.name);
        app::TMainForm& form = battle.run.form();
        ASSERT_EQ(form.Player1Name.Caption(), c.name);
        ASSERT_EQ(form.Player2Name.Caption(), c.name);
        const QRect grid = form.GridImage.BoundsRect();
        for (const toolkit::Label* caption : {&form.Player1Name, &form.Player2Name}) {
            const QRect bounds = caption->BoundsRect();
            EXPECT_TRUE(kWindow.contains(bounds)) << bounds.left() << ".." << bounds.right();
            EXPECT_FALSE(bounds.intersects(grid)) << "clear of the grid";
            EXPECT_LT(bounds.bottom(), kFlagTop) << "above the flag";
            ExpectReadable(*caption, c.shrinks);
        }
        // Centred over the flags, as they were laid out.
        EXPECT_NEAR(form.Player1Name.Left() + form.Player1Name.Width() / 2.0, 97, 1);
        EXPECT_NEAR(form.Player2Name.Left() + form.Player2Name.Width() / 2.0, 543, 1);
        for (const toolkit::Label* country : {&form.Player1Country, &form.Player2Country}) {
            EXPECT_TRUE(kWindow.contains(country->BoundsRect()));
            ExpectReadable(*country, false);
        }
    }
}

TEST(BattleNames, APlayersNameUnderTheBattleStaysInTheWindowClearOfTheGauges) {
    BattleWithCaptions battle(QStringLiteral("Boat Sinker"));
    app::TMainForm& form = battle.run.form();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.kind);
        for (std::size_t slot = 0; slot < form.Names.size(); ++slot) {
            SCOPED_TRACE(slot + 1);
            toolkit::Label& name = *form.Names[slot];
            // As the draw sets it, and as an elimination sets it again.
            name.SetCaption(c.name);
            name.SetCaption(QStringLiteral("RIP: ") + name.Caption());
            const QRect bounds = name.BoundsRect();
            EXPECT_TRUE(kWindow.contains(bounds)) << bounds.top() << ".." << bounds.bottom();
            // Only an epitaph too long for the row even at the smallest size rises from the
            // window's bottom into the battle area's edge.
            if (name.GetFont().pixelSize > name.Fit().minPixelSize) {
                EXPECT_GE(bounds.top(), form.kBattleHeight) << "in the row under the battle";
            }
            EXPECT_GE(bounds.top(), form.kBattleHeight - 16) << "no further than the battle area's edge";
            for (const auto& gauge : form.Damages) EXPECT_FALSE(bounds.intersects(gauge->BoundsRect()));
            ExpectReadable(name, c.name.size() <= 3 ? std::optional(false) : c.shrinks);
        }
    }
}

}  // namespace
