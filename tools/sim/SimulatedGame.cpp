#include "SimulatedGame.h"

#include "FilmingClock.h"
#include "ObedientCursor.h"
#include "OperatorFileDialogs.h"
#include "OperatorMessages.h"
#include "ScriptedOperator.h"
#include "SilentAudioDevice.h"
#include "app/Program.h"
#include "evening/DrawRecord.h"
#include "model/SeededRandom.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/QtServices.h"

#include <QImage>
#include <QPixmapCache>
#include <QWidget>

#include <cmath>
#include <optional>
#include <utility>

namespace sim {

namespace {
// Any value will do; a fixed one keeps the clock-derived draws of a seed the same on every run.
constexpr toolkit::Tick kStartTick = 1000;

// zlib's fastest level: a game's frames at a display scale of 2 are written in half the time
// of the default level, for files about a sixth larger.
constexpr int kFramePngQuality = 80;

/**
 * Saves the client area as the screen shows it, at the screen's own pixels: the capture comes at
 * the window surface's whole ratio, and a screen between two ratios (1.5) scales it smoothly on
 * the way out, as the window does.
 */
void SaveFrame(toolkit::Form& form, const QString& fileName) {
    QImage frame = form.CaptureClient();
    const double deviceScale = form.ViewScale() * form.Window()->devicePixelRatioF();
    const QSize onScreen(static_cast<int>(std::lround(form.ClientWidth() * deviceScale)),
                         static_cast<int>(std::lround(form.ClientHeight() * deviceScale)));
    if (frame.size() != onScreen) frame = frame.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    frame.save(fileName, "PNG", kFramePngQuality);
}

/** The real program on a fresh virtual clock, with silent sound and the operator's answers. */
struct SimulatedProgram {
    SimulatedProgram(const GameSettings& settings, toolkit::Caches& caches)
        : clock(kStartTick),
          fileDialogs(settings.nameListPath),
          app({&clock, &messages, &fileDialogs, ChosenPointer(settings), &audio, &caches}),
          random(settings.seed),
          program(app, random, DrawSeeds(settings)),
          record(settings.recordPath) {
        app::TMainForm& form = program.MainForm();
        form.Sound1->SetChecked(settings.sound);
        form.Animations1->SetChecked(settings.animations);
        form.SetPace(settings.pace);
        form.SetLanguageChoice(settings.language);
        form.ExcludePastWinners1->SetChecked(settings.excludePastWinners);
        form.RuleOfDraws = settings.drawRule;
        form.LinesWhenRecorded = settings.linesWhenRecorded;
        form.FollowUpWhenRecorded = settings.followUpWhenRecorded;
        if (!settings.recordPath.isEmpty()) form.Tonight.SetRecord(&record);
        form.Tonight.SetPrizes(settings.prizes);
        form.QuickDraw1->SetChecked(settings.quick);

        // For reviewing a game by eye: the window as the room would see it, ten times a second
        // unless asked otherwise. The clock takes the pictures, not a timer, so that they keep
        // coming while the program holds a scene's last frame in a busy wait.
        if (!settings.framesFolder.isEmpty()) {
            clock.Film(static_cast<toolkit::Tick>(settings.framesEveryMs), [&form, settings](toolkit::Tick sinceStart) {
                const QString name = QStringLiteral("%1/g%2-%3.png")
                                         .arg(settings.framesFolder)
                                         .arg(settings.game, 3, 10, QLatin1Char('0'))
                                         .arg(sinceStart, 7, 10, QLatin1Char('0'));
                SaveFrame(form, name);
            });
        }
    }
    ~SimulatedProgram() {
        // The camera looks at a form that goes before the clock does.
        clock.Film(0, nullptr);
        // The style keeps pictures of the buttons it has drawn, keyed to the palettes of windows
        // about to go; a real run keeps its windows, so only many programs in one process would
        // pile them up (until the cache's own limit).
        QPixmapCache::clear();
    }

    FilmingClock clock;
    OperatorMessages messages;
    OperatorFileDialogs fileDialogs;
    ObedientCursor cursor;
    toolkit::QtCursorService realCursor;
    SilentAudioDevice audio;
    toolkit::Application app;
    model::SeededRandom random;
    app::Program program;
    evening::DrawRecord record;

private:
    toolkit::CursorService* ChosenPointer(const GameSettings& settings) {
        if (settings.realPointer) return &realCursor;
        return &cursor;
    }

    /** The first draw's seed when the settings give one; the program's own choice after it. */
    std::function<std::uint64_t()> DrawSeeds(const GameSettings& settings) {
        if (!settings.drawSeed) return {};
        return [this, first = std::optional<std::uint64_t>(settings.drawSeed)]() mutable {
            if (first) return *std::exchange(first, std::nullopt);
            return app::SeedFrom(random);
        };
    }
};

}  // namespace

GameReport PlaySimulatedGame(const GameSettings& settings, toolkit::Caches& caches) {
    SimulatedProgram simulated(settings, caches);
    ScriptedOperator person(simulated.app, simulated.program, settings, simulated.messages);
    GameReport report = person.Play();
    report.game = settings.game;
    report.seed = settings.seed;
    return report;
}

void PlaySimulatedDraws(const GameSettings& settings, toolkit::Caches& caches, int draws,
                        const std::function<void(const GameReport&)>& onReport) {
    SimulatedProgram simulated(settings, caches);
    ScriptedOperator person(simulated.app, simulated.program, settings, simulated.messages);
    person.PlaySeveralDraws(draws, [&](const GameReport& ended) {
        GameReport report = ended;
        report.seed = settings.seed;
        onReport(report);
    });
    GameReport last = person.Play();
    last.seed = settings.seed;
    onReport(last);
}

}  // namespace sim
