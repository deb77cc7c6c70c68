#include "toolkit/Application.h"

#include "toolkit/AudioMixer.h"
#include "toolkit/Caches.h"
#include "toolkit/Cursors.h"
#include "toolkit/FileDialogService.h"
#include "toolkit/FileError.h"
#include "toolkit/Form.h"
#include "toolkit/HandlerAbandoned.h"
#include "toolkit/MessageService.h"
#include "toolkit/Translations.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace toolkit {

/**
 * Shows each key pressed to the form it was pressed in before its focused control, and lets a
 * presenter's remote answer a box: its Page Down and Right give the box's default answer, as
 * Enter does.
 */
class KeyPreview final : public QObject {
public:
    explicit KeyPreview(Application& app) : app_(app) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        // A key nobody took is handed on to the parents; only its first receiver is previewed.
        QWidget* window = widget->window();
        QWidget* first = window->focusWidget() ? window->focusWidget() : window;
        if (widget != first) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            if (key->key() != Qt::Key_PageDown && key->key() != Qt::Key_Right) return false;
            QPushButton* answer = box->defaultButton();
            if (!answer) return false;
            answer->click();
            return true;
        }
        Form* form = app_.FormOfWindow(window);
        if (!form || !form->OnKeyPreview) return false;
        bool taken = false;
        app_.Guard([&] { taken = form->OnKeyPreview(key->key()); });
        return taken;
    }

private:
    Application& app_;
};

namespace {
/** The black screen: nothing on it, not even the pointer; any key or click lifts it. */
class BlackCover final : public QWidget {
public:
    BlackCover() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
        setObjectName(QStringLiteral("BlackScreen"));
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setAutoFillBackground(true);
        setCursor(Qt::BlankCursor);
        setFocusPolicy(Qt::StrongFocus);
        setWindowModality(Qt::ApplicationModal);
    }
    bool lifted = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->isAutoRepeat()) lifted = true;
    }
    void mousePressEvent(QMouseEvent*) override { lifted = true; }
    void closeEvent(QCloseEvent*) override { lifted = true; }
};
}  // namespace

Application::Application(const Services& services)
    : clock_(*services.clock),
      messages_(*services.messages),
      fileDialogs_(*services.fileDialogs),
      cursor_(*services.cursor),
      audio_(*services.audio),
      ownCaches_(services.caches ? nullptr : std::make_unique<Caches>()),
      caches_(services.caches ? *services.caches : *ownCaches_),
      mixer_(std::make_unique<AudioMixer>(audio_)),
      scheduler_(*services.clock) {
    scheduler_.SetGuard([this](const std::function<void()>& handler) { Guard(handler); });
    if (QCoreApplication* qt = QCoreApplication::instance()) {
        keyPreview_ = std::make_unique<KeyPreview>(*this);
        qt->installEventFilter(keyPreview_.get());
    }
}

Application::~Application() {
    // The next application in this process (a test's, the simulator's next program) starts from
    // Qt's own font.
    if (baseFont_ && qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setFont(*baseFont_);
}

Form* Application::FormOfWindow(const QWidget* window) const {
    for (Form* form : forms_)
        if (form->Window() == window) return form;
    return nullptr;
}

QCursor Application::CursorFor(int cursorId) const {
    switch (cursorId) {
        case crDefault:
        case crArrow:
            return QCursor(Qt::ArrowCursor);
        case crHourGlass:
            return QCursor(Qt::WaitCursor);
        default:
            return cursors_.value(cursorId, QCursor(Qt::ArrowCursor));
    }
}

bool Application::SoundAvailable() { return mixer_->SoundAvailable(); }

void Application::Guard(const std::function<void()>& handler) {
    QString failure;
    try {
        handler();
        return;
    } catch (const HandlerAbandoned&) {
        return;
    } catch (const FileError& error) {
        failure = error.Message();
    } catch (const DeviceError& error) {
        failure = error.Message();
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    }
    ShowError(failure);
}

void Application::SetLanguage(const QString& code) {
    if (!translations_) translations_ = std::make_unique<Translations>(catalog_);
    translations_->Use(code);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (!baseFont_) baseFont_ = std::make_unique<QFont>(QApplication::font());
        // Only a language written in Han characters changes the desktop's font: every other keeps
        // the desktop's own, its fallbacks and all.
        const QLocale::Language language = QLocale().language();
        const bool han = language == QLocale::Japanese || language == QLocale::Chinese || language == QLocale::Korean;
        QApplication::setFont(han ? WithHanFaces(*baseFont_) : *baseFont_);
    }
    // A copy: a form's handler may make or close a form of its own.
    const std::set<Form*> forms = forms_;
    for (Form* form : forms)
        if (forms_.count(form)) form->LanguageChanged();
}

QString Application::Language() const { return translations_ ? translations_->Current() : QString(); }

void Application::SetViewScale(double viewScale) {
    if (viewScale <= 0 || viewScale == viewScale_) return;
    viewScale_ = viewScale;
    for (Form* form : forms_) form->ApplyViewScale(viewScale_);
}

void Application::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    scheduler_.FireDue();
    // What the timers changed is painted in this same pass, before the program's next step,
    // as a window system paints what a timer message invalidated before the loop goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void Application::WaitForWork(std::optional<Tick> deadline) {
    // Once terminating, every wait hurries to its end instead of sleeping.
    if (terminated_) return;
    if (const auto timer = scheduler_.NextDue()) {
        if (!deadline || TickBefore(*timer, *deadline)) deadline = timer;
    }
    clock_.Idle(deadline);
}

void Application::WaitProcessing(Tick ms) {
    const Tick start = clock_.TickCount();
    for (;;) {
        if (clock_.TickCount() - start > ms) return;
        if (terminated_) return;
        ProcessMessages();
        WaitForWork(start + ms + 1);
    }
}

void Application::WaitBusy(Tick ms) {
    const Tick start = clock_.TickCount();
    for (;;) {
        if (clock_.TickCount() - start > ms) return;
        if (terminated_) return;
        clock_.Sleep(start + ms + 1);
    }
}

void Application::Run(Form& mainForm) {
    if (!mainForm_) mainForm_ = &mainForm;
    mainForm.Show();
    while (!terminated_) {
        ProcessMessages();
        if (terminated_) break;
        WaitForWork();
    }
}

void Application::RunModalLoop(const std::function<bool()>& done) {
    while (!done() && !terminated_) {
        ProcessMessages();
        if (done() || terminated_) break;
        WaitForWork();
    }
}

void Application::Activate(Form* form) {
    active_ = form;
    if (form && forms_.count(form)) Guard([form] { form->HandleActivate(); });
}

void Application::FormDestroyed(Form* form) {
    forms_.erase(form);
    if (active_ == form) active_ = nullptr;
    if (mainForm_ == form) mainForm_ = nullptr;
}

template <typename Box>
auto Application::WithBox(Box box) {
    Form* previous = active_;
    active_ = nullptr;
    auto result = box();
    if (previous && forms_.count(previous)) Activate(previous);
    return result;
}

void Application::ShowError(const QString& text) {
    WithBox([&] {
        messages_.ShowError(title_, text);
        return 0;
    });
}

void Application::ShowWarning(const QString& text) {
    WithBox([&] {
        messages_.ShowWarning(title_, text);
        return 0;
    });
}

bool Application::Confirm(const QString& text) {
    return WithBox([&] { return messages_.Confirm(title_, text); });
}

bool Application::ConfirmRisky(const QString& text) {
    return WithBox([&] { return messages_.ConfirmRisky(title_, text); });
}

int Application::Choose(const QString& text, const QStringList& answers) {
    return WithBox([&] { return messages_.Choose(title_, text, answers); });
}

void Application::ShowBlackScreen(Form* over) {
    if (blackScreen_) return;
    WithBox([&] {
        BlackCover cover;
        const QWidget* shown = over ? over->Window() : nullptr;
        QScreen* screen = shown && shown->screen() ? shown->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            // Where the window system lets the program choose (Wayland does not place a window),
            // the screen itself is named before the window is shown.
            cover.winId();
            if (QWindow* handle = cover.windowHandle()) handle->setScreen(screen);
            cover.setGeometry(screen->geometry());
        }
        cover.showFullScreen();
        cover.raise();
        cover.activateWindow();
        cover.setFocus();
        blackScreen_ = true;
        RunModalLoop([&] { return cover.lifted; });
        blackScreen_ = false;
        return 0;
    });
}

std::optional<QString> Application::ChooseFile(const FileDialogRequest& request, bool save) {
    return WithBox(
        [&] { return save ? fileDialogs_.GetSaveFileName(request) : fileDialogs_.GetOpenFileName(request); });
}

}  // namespace toolkit
