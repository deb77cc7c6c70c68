#pragma once

#include "ToolkitHarness.h"
#include "app/Program.h"
#include "model/SeededRandom.h"
#include "toolkit/ModalResult.h"
#include "toolkit/Timer.h"

#include <QDir>

#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

/** Runs the program on a virtual clock from `folder`, with a script of timed operator actions. */
class ProgramRun {
public:
    /** `drawSeeds` gives each draw its seed; without it they follow from `seed`. */
    explicit ProgramRun(const QString& folder = QStringLiteral(DARIVO_RUN_DIR), std::uint32_t seed = 1,
                        std::function<std::uint64_t()> drawSeeds = {})
        : previousFolder_(QDir::currentPath()), random_(seed) {
        QDir::setCurrent(folder);
        program_ = std::make_unique<app::Program>(toolkit_.app, random_, std::move(drawSeeds));
        // The operator sends every Today's Players introduction on with OK as soon as it
        // opens, as one would who has seen it before; a test of the dialog turns this off.
        dialogs::TProfilesDlg& profiles = program_->ProfilesDlg();
        profiles.OnActivate = [this, &profiles, activate = profiles.OnActivate] {
            if (activate) activate();
            if (acceptProfiles && profiles.IsModal() && profiles.GetModalResult() == toolkit::mrNone)
                profiles.OKBtn.Click();
        };
    }
    ~ProgramRun() {
        program_.reset();
        QDir::setCurrent(previousFolder_);
    }

    /** Does `action` `atMs` milliseconds into the run, from inside the program's own loop. */
    void At(toolkit::Tick atMs, std::function<void()> action) {
        auto timer = std::make_unique<toolkit::Timer>(toolkit_.app.GetScheduler(), static_cast<int>(atMs));
        toolkit::Timer* raw = timer.get();
        timer->OnTimer = [raw, action = std::move(action)] {
            raw->SetEnabled(false);
            action();
        };
        timer->SetEnabled(true);
        script_.push_back(std::move(timer));
    }

    /** Does `action` every `periodMs` milliseconds until the run ends. */
    void Every(toolkit::Tick periodMs, std::function<void()> action) {
        auto timer = std::make_unique<toolkit::Timer>(toolkit_.app.GetScheduler(), static_cast<int>(periodMs));
        timer->OnTimer = std::move(action);
        timer->SetEnabled(true);
        script_.push_back(std::move(timer));
    }

    void Run() { program_->Run(); }

    bool acceptProfiles = true;

    app::Program& program() { return *program_; }
    app::TMainForm& form() { return program_->MainForm(); }
    app::BattleState& state() { return program_->State(); }
    testing_support::ToolkitHarness& toolkit() { return toolkit_; }

private:
    QString previousFolder_;
    testing_support::ToolkitHarness toolkit_;
    model::SeededRandom random_;
    std::unique_ptr<app::Program> program_;
    std::vector<std::unique_ptr<toolkit::Timer>> script_;
};


}  // namespace testing_support
