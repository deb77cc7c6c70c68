#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/Languages.h"
#include "model/SeededRandom.h"
#include "toolkit/Application.h"
#include "toolkit/AudioMixer.h"
#include "toolkit/Cursors.h"
#include "toolkit/QtServices.h"
#include "toolkit/RealClock.h"
#include "toolkit/SdlAudioDevice.h"

#include "toolkit/FileError.h"
#include "toolkit/Timer.h"
#include "toolkit/WholeFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>

#include <cstdio>

namespace app {

namespace {
// Long enough for the main window to be on the screen before a box comes over it.
constexpr int kNoticeDelayMs = 100;

const QString kFullScreenSetting = QStringLiteral("FullScreen");
// The screen the show fills, by its name: the same projector is the same name at the next start.
const QString kFullScreenOnSetting = QStringLiteral("FullScreenOn");
const QString kExcludePastWinnersSetting = QStringLiteral("ExcludePastWinners");
const QString kQuickDrawSetting = QStringLiteral("QuickDraw");
// By the pace's name, so that a setting from a later version that this one does not know falls back to Full.
const QString kPaceSetting = QStringLiteral("Pace");
// Each table's import, by the file's absolute path.
const QString kImportsGroup = QStringLiteral("Imports");
// By the language's code; empty, or a code this version does not speak, follows the desktop.
const QString kLanguageSetting = QStringLiteral("Language");
// The program's catalogs of texts, one a language: ":/i18n/darivo_de.qm".
const QString kCatalog = QStringLiteral(":/i18n/darivo");

// What the operator is told about the record and the prize list.
struct ProgramWords {
    Q_DECLARE_TR_FUNCTIONS(ProgramWords)
};

/** The names its settings, its record of draws and its data folders are found by. */
void NameTheApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Brimvale"));
    QCoreApplication::setApplicationName(QStringLiteral("Brimvale Darivo"));
}

/** A settings key for a file's path: the settings' own separators and specials would split it. */
QString ImportKey(const QString& path) {
    return QString::fromLatin1(QFileInfo(path).absoluteFilePath().toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

}  // namespace

void KeepScreenChoices(TMainForm& form, QSettings& settings) {
    // The room's screen is chosen once, before the event, and kept for the next start. A screen
    // not there today is kept all the same: it is the projector, plugged in later.
    form.OnFullScreenChosen = [&settings](bool fullScreen) { settings.setValue(kFullScreenSetting, fullScreen); };
    form.OnFullScreenOnChosen = [&settings](const QString& screenName) {
        settings.setValue(kFullScreenOnSetting, screenName);
    };
    form.SetFullScreenOn(settings.value(kFullScreenOnSetting).toString());
    if (settings.value(kFullScreenSetting, false).toBool()) form.ShowFullScreen(true);
}

std::uint64_t SeedFrom(model::RandomSource& random) {
    std::uint64_t seed = 0;
    for (int part = 0; part < 4; ++part) seed = seed << 16 | static_cast<std::uint64_t>(random.Random(0x10000));
    return seed;
}

Program::Program(toolkit::Application& app, model::RandomSource& random, std::function<std::uint64_t()> drawSeeds)
    : app_(app) {
    app_.SetTitle(QStringLiteral("Brimvale Darivo"));
    app_.SetCatalog(kCatalog);
    // The language of the sources, until the program is told another: whatever the desktop speaks,
    // a program nobody chose a language for reads the same everywhere.
    if (app_.Language().isEmpty()) app_.SetLanguage(QStringLiteral("en"));
    if (!drawSeeds) drawSeeds = [&random] { return SeedFrom(random); };
    cosmetic_.SeedDraw(SeedFrom(random));
    // The main window is created first and is the application's main window.
    mainForm_ = std::make_unique<TMainForm>(app_, data_, state_, random, cosmetic_);
    mainForm_->NextDrawSeed = std::move(drawSeeds);
    mainForm_->DesktopLanguage = [] { return LanguageFor(QLocale::system().uiLanguages()); };
    mainForm_->Tonight.OnWriteFailed = [this](const QString& reason) {
        // Closing, the operator has nothing left to do about it.
        if (state_.QuitFlag) return;
        app_.ShowWarning(
            ProgramWords::tr(
                "This draw could not be added to the record of draws (%1): %2\n\nThe draw goes on, and each "
                "later one is tried again.")
                .arg(mainForm_->Tonight.Record() ? mainForm_->Tonight.Record()->Path() : QString(), reason));
    };
    app_.SetMainForm(mainForm_.get());
    mainForm_->AboutBox = &aboutBox_;
    mainForm_->WinnerDlg = &winnerDlg_;
    mainForm_->ProfilesDlg = &profilesDlg_;
    mainForm_->ImportDlg = &importDlg_;
    mainForm_->ShowPrizes = [this] { EditPrizes(); };
    mainForm_->ShowQuickDraw = [this](const QString& prize, int places,
                                      const std::function<std::optional<std::pair<int, QString>>()>& next) {
        return quickDrawDlg_.Get().Run(prize, places, next);
    };
    mainForm_->ShowDrawHistory = [this] {
        dialogs::TDrawHistoryDlg& history = drawHistoryDlg_.Get();
        // Tonight's draws, read afresh each time the list opens; clearing them starts a new evening.
        history.Tonight = &mainForm_->Tonight;
        history.SetListFolder(mainForm_->ListFolder());
        history.ShowModal();
    };
    mainForm_->ShowKeys = [this] { keysDlg_.Get().ShowModal(); };
}

void Program::TakeRemoteKeys(toolkit::Form& dialog, ShowMoment moment) {
    dialog.OnKeyPreview = [this, &dialog, moment](int key) {
        return mainForm_->PresenterKeyPressed(moment, key, dialog);
    };
}

std::unique_ptr<dialogs::TKeysDlg> Program::MakeKeysDlg() {
    auto dialog = std::make_unique<dialogs::TKeysDlg>(app_);
    dialog->SetTableSource([](dialogs::TKeysDlg& keys) { keys.SetTable(KeysHeadings(), KeysTable()); });
    return dialog;
}

std::unique_ptr<dialogs::TWinnerDlg> Program::MakeWinnerDlg() {
    auto dialog = std::make_unique<dialogs::TWinnerDlg>(app_);
    dialog->Music = &mainForm_->MediaPlayer1;
    dialog->PlaySound = [this](const QString& file) { mainForm_->PlaySound(file); };
    TakeRemoteKeys(*dialog, ShowMoment::Winner);
    dialog->ShowPace = [this] { return mainForm_->ShowPace(); };
    return dialog;
}

std::unique_ptr<dialogs::TQuickDrawDlg> Program::MakeQuickDrawDlg() {
    auto dialog = std::make_unique<dialogs::TQuickDrawDlg>(app_);
    dialog->PlaySound = [this](const QString& file) { mainForm_->PlaySound(file); };
    TakeRemoteKeys(*dialog, ShowMoment::QuickWinners);
    return dialog;
}

std::unique_ptr<dialogs::TProfilesDlg> Program::MakeProfilesDlg() {
    auto dialog = std::make_unique<dialogs::TProfilesDlg>(app_);
    dialog->Music = &mainForm_->MediaPlayer1;
    dialog->MainWindow = mainForm_.get();
    dialog->OpenSound = [this](toolkit::MediaPlayer& player) { mainForm_->Files.OpenSound(player); };
    dialog->SoundOn = [this] { return mainForm_->Sound1->Checked(); };
    dialog->ShowPace = [this] { return mainForm_->ShowPace(); };
    dialog->OnPickPlayers = [this] { mainForm_->RedrawPlayers(); };
    TakeRemoteKeys(*dialog, ShowMoment::TodaysPlayers);
    dialog->OnCancelled = [this] {
        mainForm_->DrawCancelled();
        state_.StartRequested = false;
        state_.GamePhase = 0;
        mainForm_->SetCursor(toolkit::crDefault);
    };
    return dialog;
}

Program::~Program() = default;

bool Program::DialogShownModal() const {
    const auto modal = [](const auto& dialog) { return dialog.IfMade() != nullptr && dialog.IfMade()->IsModal(); };
    return modal(aboutBox_) || modal(winnerDlg_) || modal(profilesDlg_) || modal(drawHistoryDlg_) ||
           modal(importDlg_) || modal(prizesDlg_) || modal(quickDrawDlg_) || modal(keysDlg_);
}

void Program::Run() {
    // Without a sound device the show still runs, silently and with the same timing; the
    // operator hears about it once, over the window it concerns, before the room notices. The
    // device is asked for once the window is up: opening it can take the sound server a while.
    noSoundNotice_ = std::make_unique<toolkit::Timer>(app_.GetScheduler(), kNoticeDelayMs);
    noSoundNotice_->OnTimer = [this] {
        noSoundNotice_->SetEnabled(false);
        if (!app_.SoundAvailable()) app_.ShowWarning(QCoreApplication::translate("AudioMixer", toolkit::kNoSoundText));
    };
    noSoundNotice_->SetEnabled(true);
    app_.Run(*mainForm_);
}

void Program::UsePrizeFile(const QString& path) {
    prizeFile_ = path;
    if (!QFileInfo::exists(path)) return;
    QString error;
    try {
        evening::PrizeList prizes = evening::PrizesFromText(toolkit::ReadWholeFile(path, path), error);
        if (error.isEmpty()) mainForm_->Tonight.SetPrizes(std::move(prizes));
    } catch (const toolkit::FileError& failure) {
        error = failure.Message();
    }
    // The file stays as it is until the operator saves a list in its place.
    if (!error.isEmpty())
        ShowNoticeOnceShown(
            ProgramWords::tr("The prize list \"%1\" cannot be used: %2\n\nTonight starts without prizes; File > "
                             "Prizes... sets them again.")
                .arg(path, error));
    mainForm_->UpdateTitle();
}

void Program::EditPrizes() {
    evening::Evening& tonight = mainForm_->Tonight;
    evening::PrizeList prizes = tonight.Prizes();
    std::optional<int> next = tonight.ChosenPrize();
    if (!prizesDlg_.Get().Edit(prizes, tonight.Progress(), next)) return;
    tonight.SetPrizes(prizes);
    tonight.ChooseNextPrize(next);
    if (prizeFile_.isEmpty()) return;
    try {
        QDir().mkpath(QFileInfo(prizeFile_).absolutePath());
        toolkit::SaveWholeFile(prizeFile_, evening::PrizesToText(prizes));
    } catch (const toolkit::FileError& failure) {
        app_.ShowError(
            ProgramWords::tr("The prize list cannot be saved (%1). Tonight's draws use it as it stands, but it "
                             "will not be there at the next start.")
                .arg(failure.Message()));
    }
}

void Program::ShowNoticeOnceShown(const QString& text) {
    notice_ = std::make_unique<toolkit::Timer>(app_.GetScheduler(), kNoticeDelayMs);
    notice_->OnTimer = [this, text] {
        notice_->SetEnabled(false);
        app_.ShowError(text);
    };
    notice_->SetEnabled(true);
}

void Program::OpenNameListOnceShown(const QString& path) {
    nameListOpening_ = std::make_unique<toolkit::Timer>(app_.GetScheduler(), kNoticeDelayMs);
    nameListOpening_->OnTimer = [this, path] {
        nameListOpening_->SetEnabled(false);
        // A file that cannot be read throws to the scheduler's guard, which shows its box.
        mainForm_->OpenNameList(path);
    };
    nameListOpening_->SetEnabled(true);
}

int RunDarivo(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Read before Qt starts, so help, version and the check need no display.
    const CommandLine command = ParseCommandLine(arguments, QDir::current());
    switch (command.action) {
        case CommandLine::Action::ShowHelp:
        case CommandLine::Action::ShowVersion:
            std::fputs(command.text.toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::Refuse:
            std::fputs(command.text.toLocal8Bit().constData(), stderr);
            return kExitBadUsage;
        case CommandLine::Action::PrintNames:
            // English for scripts and logs, numbers too, whatever the desktop speaks.
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            return RunPrintNames(command.nameList, command.import, stdout, stderr);
        case CommandLine::Action::Check: {
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            // Pictures decode and sounds load without a window system; the names make the
            // check look in the same data folders as the show.
            QCoreApplication core(argc, argv);
            NameTheApplication();
            return RunShowCheck(stdout, stderr);
        }
        case CommandLine::Action::Run:
            break;
    }

    QApplication qtApp(argc, argv);
    NameTheApplication();
    // How a Wayland desktop matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brimvale.Darivo"));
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

    // Every draw's seed comes from the system's random source: nobody can tell it from the clock.
    model::SeededRandom random(QRandomGenerator::system()->generate());
    // Declared before the program, which writes to it up to its last close.
    evening::DrawRecord draws(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                  .filePath(QStringLiteral("draws.jsonl")));
    // Declared before the program, whose screen choices are kept in it up to its last close.
    QSettings settings;
    Program program(app, random, [] { return QRandomGenerator::system()->generate64(); });
    program.MainForm().Tonight.SetRecord(&draws);
    // Before anything tells the operator anything. Chosen in Options > Language and kept;
    // --language speaks another for this run alone.
    program.MainForm().OnLanguageChosen = [](const QString& choice) { QSettings().setValue(kLanguageSetting, choice); };
    program.MainForm().SetLanguageChoice(
        !command.language.isEmpty()
            ? command.language
            : KnownLanguage(QSettings().value(kLanguageSetting).toString()).value_or(QString()));
    program.MainForm().OnExcludePastWinnersChosen = [](bool exclude) {
        QSettings().setValue(kExcludePastWinnersSetting, exclude);
    };
    program.MainForm().ExcludePastWinners1->SetChecked(QSettings().value(kExcludePastWinnersSetting, false).toBool());
    program.MainForm().OnQuickDrawChosen = [](bool quick) { QSettings().setValue(kQuickDrawSetting, quick); };
    program.MainForm().QuickDraw1->SetChecked(QSettings().value(kQuickDrawSetting, false).toBool());
    program.MainForm().OnPaceChosen = [](presentation::Pace pace) {
        QSettings().setValue(kPaceSetting, presentation::PaceName(pace));
    };
    program.MainForm().SetPace(
        presentation::PaceNamed(QSettings().value(kPaceSetting).toString()).value_or(presentation::Pace::Full));
    // The prize list lives beside the record, and is there at the next start.
    program.UsePrizeFile(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("prizes.txt")));
    KeepScreenChoices(program.MainForm(), settings);
    // The same export opened again next month comes up as it was imported.
    program.MainForm().RecallImport = [](const QString& path) {
        return QSettings().value(kImportsGroup + QLatin1Char('/') + ImportKey(path)).toMap();
    };
    program.MainForm().OnImportChosen = [](const QString& path, const QVariantMap& choice) {
        QSettings().setValue(kImportsGroup + QLatin1Char('/') + ImportKey(path), choice);
    };
    if (!command.nameList.isEmpty()) program.OpenNameListOnceShown(command.nameList);
    program.Run();
    return 0;
}

}  // namespace app
