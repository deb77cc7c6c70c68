#pragma once

#include "toolkit/Clock.h"
#include "toolkit/Scheduler.h"

#include <QCursor>
#include <QFont>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>

class QWidget;

namespace toolkit {

class AudioDevice;
class KeyPreview;
class AudioMixer;
struct Caches;
class CursorService;
class FileDialogService;
class Form;
class MessageService;
class Translations;

/** The collaborators a test or the simulator may replace. */
struct Services {
    Clock* clock = nullptr;
    MessageService* messages = nullptr;
    FileDialogService* fileDialogs = nullptr;
    CursorService* cursor = nullptr;
    AudioDevice* audio = nullptr;
    /** What is kept from one program to the next; none: the application keeps its own. */
    Caches* caches = nullptr;
};

/**
 * The program's message loop, timers and form activation. There is one thread; handlers run
 * nested inside ProcessMessages, inside the waits or inside a modal loop, and every one of
 * them goes through Guard, so an error escaping a handler is reported and the program goes on.
 */
class Application {
public:
    explicit Application(const Services& services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Clock& GetClock() { return clock_; }
    Scheduler& GetScheduler() { return scheduler_; }
    MessageService& Messages() { return messages_; }
    FileDialogService& FileDialogs() { return fileDialogs_; }
    CursorService& Cursor() { return cursor_; }
    AudioDevice& Audio() { return audio_; }
    /** Decoded pictures, laid-out text and the files found usable, kept for the forms and the show. */
    Caches& GetCaches() { return caches_; }

    /** Registers the program's own cursor under `cursorId` (1 and up) for every form and control. */
    void RegisterCursor(int cursorId, const QCursor& cursor) { cursors_.insert(cursorId, cursor); }
    /** The cursor a number stands for: crDefault, crArrow, crHourGlass or a registered one; else the arrow. */
    QCursor CursorFor(int cursorId) const;

    /** The one mixer every sound player plays through; it starts the audio device when first used. */
    AudioMixer& Mixer() { return *mixer_; }

    /**
     * Whether sound can be heard: starts the audio device if no player has yet, and gives the
     * same answer ever after. Without sound the players go on silently, with the same timing.
     */
    bool SoundAvailable();

    /**
     * Screen pixels per design pixel for every form (1 in a window, larger on a full screen),
     * so the dialogs and boxes over the show are as large as the show.
     */
    double ViewScale() const { return viewScale_; }
    void SetViewScale(double viewScale);

    /**
     * The program's catalog of texts, as Translations takes it (":/i18n/darivo"); set before the
     * first SetLanguage. Without one only Qt's own texts follow the language.
     */
    void SetCatalog(const QString& catalog) { catalog_ = catalog; }
    /**
     * Speaks `code` ("de", "pt_BR") from now on: the program's texts and Qt's own, the default
     * locale, the faces Chinese, Japanese and Korean are drawn with; then every form is told, so
     * it can show its texts again. What a form shows later (a dialog, a box) comes up in it.
     */
    void SetLanguage(const QString& code);
    /** The language last set; empty before any, when every text is the program's English. */
    QString Language() const;

    void SetTitle(const QString& title) { title_ = title; }
    const QString& Title() const { return title_; }

    /** Handles pending window-system events, then fires every due timer. */
    void ProcessMessages();

    /**
     * Blocks until there may be work: a window-system event, a due timer, or `deadline` when
     * given. Never spins.
     */
    void WaitForWork(std::optional<Tick> deadline = std::nullopt);

    /** Waits strictly more than `ms` milliseconds while processing messages. */
    void WaitProcessing(Tick ms);

    /** Waits strictly more than `ms` milliseconds; nothing else of the program runs meanwhile. */
    void WaitBusy(Tick ms);

    /**
     * Runs `handler`, showing an error that escapes it in the error box; a handler that
     * abandons itself (HandlerAbandoned) ends quietly.
     */
    void Guard(const std::function<void()>& handler);

    /** The top-level loop: shows `mainForm` and processes messages until termination. */
    void Run(Form& mainForm);

    /** Runs messages until `done` says so or the application terminates. */
    void RunModalLoop(const std::function<bool()>& done);

    bool Terminated() const { return terminated_; }
    void Terminate() { terminated_ = true; }

    Form* MainForm() const { return mainForm_; }
    void SetMainForm(Form* form) { mainForm_ = form; }

    /** The active form, whose activation handler has run last. */
    Form* ActiveForm() const { return active_; }

    /**
     * Makes `form` the active form and runs its activation handler now, as the window system
     * would while showing it; the handler may run a loop of its own and return much later.
     */
    void Activate(Form* form);

    /** The error box; the form that was active runs its activation again afterwards. */
    void ShowError(const QString& text);

    /** The warning box; the form that was active runs its activation again afterwards. */
    void ShowWarning(const QString& text);

    /** The Yes/No box; the form that was active runs its activation again afterwards. */
    bool Confirm(const QString& text);
    /** The Yes/No box whose default is No, for a step that ends something under way. */
    bool ConfirmRisky(const QString& text);

    /** A question with its own answers (see MessageService::Choose); the number of the one chosen. */
    int Choose(const QString& text, const QStringList& answers);

    /** An open or save dialog; the form that was active runs its activation again afterwards. */
    std::optional<QString> ChooseFile(const struct FileDialogRequest& request, bool save);

    /**
     * A black cover over the whole screen `over` is on, until any key or a click lifts it. Like a
     * box, it holds whatever asked for it until then; the form that was active runs its activation
     * again afterwards.
     */
    void ShowBlackScreen(Form* over);
    bool BlackScreenShown() const { return blackScreen_; }

private:
    friend class Form;
    friend class KeyPreview;
    /** The form whose top-level window `window` is; none for a box or a window of Qt's own. */
    Form* FormOfWindow(const QWidget* window) const;
    void FormCreated(Form* form) { forms_.insert(form); }
    void FormDestroyed(Form* form);
    template <typename Box>
    auto WithBox(Box box);

    Clock& clock_;
    MessageService& messages_;
    FileDialogService& fileDialogs_;
    CursorService& cursor_;
    AudioDevice& audio_;
    std::unique_ptr<Caches> ownCaches_;
    Caches& caches_;
    std::unique_ptr<AudioMixer> mixer_;
    Scheduler scheduler_;
    std::set<Form*> forms_;
    Form* mainForm_ = nullptr;
    Form* active_ = nullptr;
    bool terminated_ = false;
    double viewScale_ = 1.0;
    QString title_;
    QString catalog_;
    std::unique_ptr<Translations> translations_;
    // The application's font as Qt chose it, before any language added faces behind it.
    std::unique_ptr<QFont> baseFont_;
    QHash<int, QCursor> cursors_;
    std::unique_ptr<KeyPreview> keyPreview_;
    bool blackScreen_ = false;
};

}  // namespace toolkit
