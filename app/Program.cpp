#include "app/Program.h"

#include "model/SeededRandom.h"
#include "toolkit/Application.h"
#include "toolkit/QtServices.h"
#include "toolkit/RealClock.h"
#include "toolkit/SdlAudioDevice.h"

#include <QApplication>
#include <QStyleFactory>

#include <chrono>

namespace app {

Program::Program(toolkit::Application& app, model::RandomSource& random) : app_(app) {
    app_.SetTitle(QStringLiteral("Brimvale Darivo"));
    // The main window is created first and is the application's main window.
    mainForm_ = std::make_unique<TMainForm>(app_, data_, state_, random);
    app_.SetMainForm(mainForm_.get());
    aboutBox_ = std::make_unique<dialogs::TAboutBox>(app_);
    winnerDlg_ = std::make_unique<dialogs::TWinnerDlg>(app_);
    mainForm_->WinnerDlg = winnerDlg_.get();
    profilesDlg_ = std::make_unique<dialogs::TProfilesDlg>(app_);
}

Program::~Program() = default;

void Program::Run() { app_.Run(*mainForm_); }

int RunDarivo(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimvale Darivo"));
    // One look on every desktop, and one that honours the controls' own colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    toolkit::RealClock clock;
    toolkit::QtMessageService messages;
    toolkit::QtFileDialogService fileDialogs;
    toolkit::QtCursorService cursor;
    toolkit::SdlAudioDevice audio;
    toolkit::Application app({&clock, &messages, &fileDialogs, &cursor, &audio});
    messages.Attach(app);
    fileDialogs.Attach(app);

    const auto wallClock = std::chrono::system_clock::now().time_since_epoch().count();
    model::SeededRandom random(static_cast<std::uint32_t>(wallClock ^ (wallClock >> 32)));
    Program program(app, random);
    program.Run();
    return 0;
}

}  // namespace app
