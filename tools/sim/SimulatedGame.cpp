#include "SimulatedGame.h"

#include "ObedientCursor.h"
#include "OperatorFileDialogs.h"
#include "OperatorMessages.h"
#include "ScriptedOperator.h"
#include "SilentAudioDevice.h"
#include "app/Program.h"
#include "model/SeededRandom.h"

#include <QImage>
#include "toolkit/Application.h"
#include "toolkit/Timer.h"
#include "toolkit/VirtualClock.h"

namespace sim {

namespace {
// Any value will do; a fixed one keeps the clock-derived draws of a seed the same on every run.
constexpr toolkit::Tick kStartTick = 1000;
}  // namespace

GameReport PlaySimulatedGame(const GameSettings& settings) {
    toolkit::VirtualClock clock(kStartTick);
    OperatorMessages messages;
    OperatorFileDialogs fileDialogs(settings.nameListPath);
    ObedientCursor cursor;
    SilentAudioDevice audio;
    toolkit::Application app({&clock, &messages, &fileDialogs, &cursor, &audio});
    model::SeededRandom random(settings.seed);
    app::Program program(app, random);

    app::TMainForm& form = program.MainForm();
    form.Sound1->SetChecked(settings.sound);
    form.Animations1->SetChecked(settings.animations);

    // For reviewing a game by eye: the window as the room would see it, ten times a second.
    toolkit::Timer camera(app.GetScheduler(), 100);
    if (!settings.framesFolder.isEmpty()) {
        camera.OnTimer = [&] {
            const QString name = QStringLiteral("%1/g%2-%3.png")
                                     .arg(settings.framesFolder)
                                     .arg(settings.game, 3, 10, QLatin1Char('0'))
                                     .arg(clock.TickCount() - kStartTick, 7, 10, QLatin1Char('0'));
            form.CaptureClient().save(name);
        };
        camera.SetEnabled(true);
    }

    ScriptedOperator person(app, program, settings, messages);
    GameReport report = person.Play();
    report.game = settings.game;
    report.seed = settings.seed;
    report.messages = messages.Texts();
    return report;
}

}  // namespace sim
