#pragma once

#include "ScriptedOperator.h"
#include "toolkit/Application.h"
#include "toolkit/VirtualClock.h"

#include <memory>

namespace testing_support {

/** The virtual clock, counting how often the program lets time pass. */
class CountingClock final : public toolkit::Clock {
public:
    explicit CountingClock(toolkit::Tick start) : clock_(start) {}
    toolkit::Tick TickCount() const override { return clock_.TickCount(); }
    void Idle(std::optional<toolkit::Tick> deadline) override {
        ++idles;
        clock_.Idle(deadline);
    }
    void Sleep(toolkit::Tick deadline) override { clock_.Sleep(deadline); }
    void Advance(toolkit::Tick ms) { clock_.Advance(ms); }

    int idles = 0;

private:
    toolkit::VirtualClock clock_;
};

/**
 * A toolkit on a virtual clock with a scripted operator: time passes only when waited for. With
 * `caches`, it keeps its work there, as each program of the simulator does.
 */
struct ToolkitHarness {
    explicit ToolkitHarness(toolkit::Tick start = 1000, toolkit::Caches* caches = nullptr)
        : clock(start), app({&clock, &messages, &fileDialogs, &cursor, &audio, caches}) {
        app.SetTitle(QStringLiteral("Test"));
        // English, as the program speaks until told otherwise, its counts in their English forms.
        app.SetCatalog(QStringLiteral(":/i18n/darivo"));
        app.SetLanguage(QStringLiteral("en"));
    }

    CountingClock clock;
    ScriptedMessages messages;
    ScriptedFileDialogs fileDialogs;
    sim::ObedientCursor cursor;
    sim::SilentAudioDevice audio;
    toolkit::Application app;
};

}  // namespace testing_support
