#include "SimulatedGame.h"

#include "ObedientCursor.h"
#include "OperatorFileDialogs.h"
#include "OperatorMessages.h"
#include "ScriptedOperator.h"
#include "SilentAudioDevice.h"
#include "app/Program.h"
#include "model/SeededRandom.h"
#include "toolkit/Application.h"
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

    ScriptedOperator person(app, program);
    GameReport report = person.Play();
    report.game = settings.game;
    report.seed = settings.seed;
    report.messages = messages.Texts();
    return report;
}

}  // namespace sim
