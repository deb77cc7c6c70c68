#include "toolkit/QtServices.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Screens.h"

#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {

namespace {

/**
 * Keeps a dialog in the middle of a screen's free area while it is being shown: a message box
 * takes its final size only as it shows, after it was placed.
 */
class Centring final : public QObject {
public:
    explicit Centring(const QRect& area) : area_(area) {}
    void Centre(QWidget& dialog) const {
        dialog.move(area_.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) Centre(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    QRect area_;
};

/** The screen the show is on: the main window's, over which its boxes come up. */
QScreen* ShowScreenOf(Application* app) { return app->MainForm() ? app->MainForm()->WindowScreen() : nullptr; }

// Shows a Qt dialog and runs the toolkit's loop until it is answered, instead of Qt's own
// modal loop, so the program's timers and waits go on meanwhile. The dialog comes up in the
// middle of `screen` (Qt's own choice follows the pointer, which may be on another screen),
// `scale` times as large as its design.
int RunDialog(Application* app, QDialog& dialog, QScreen* screen, double scale) {
    dialog.setWindowModality(Qt::ApplicationModal);
    // Over a full screen a box is as much larger as the show, so the room is not left with a
    // speck in the middle of the projection.
    if (scale != 1.0) {
        QFont font = dialog.font();
        font.setPointSizeF(font.pointSizeF() * scale);
        dialog.setFont(font);
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            const int side =
                static_cast<int>(std::lround(box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize) * scale));
            const QStyle::StandardPixmap standard = box->icon() == QMessageBox::Critical ? QStyle::SP_MessageBoxCritical
                                                    : box->icon() == QMessageBox::Warning ? QStyle::SP_MessageBoxWarning
                                                    : box->icon() == QMessageBox::Question
                                                        ? QStyle::SP_MessageBoxQuestion
                                                        : QStyle::SP_MessageBoxInformation;
            box->setIconPixmap(box->style()->standardIcon(standard).pixmap(side, side));
        }
    }
    bool finished = false;
    int result = 0;
    QObject::connect(&dialog, &QDialog::finished, [&](int code) {
        finished = true;
        result = code;
    });
    if (screen) {
        dialog.setScreen(screen);
        Centring centring(screen->availableGeometry());
        if (WindowsCanBePlaced()) {
            dialog.adjustSize();
            centring.Centre(dialog);
            dialog.installEventFilter(&centring);
        }
        dialog.show();
        dialog.removeEventFilter(&centring);
    } else {
        dialog.show();
    }
    // The box takes the keyboard at once, so a presenter's remote answers it and not the show.
    dialog.raise();
    dialog.activateWindow();
    app->RunModalLoop([&] { return finished; });
    return result;
}

int RunBox(Application* app, QDialog& box) { return RunDialog(app, box, ShowScreenOf(app), app->ViewScale()); }

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(BoxKind kind, const QString& title, const QString& text,
                                            const QStringList& answers) {
    switch (kind) {
        case BoxKind::Error:
        case BoxKind::Warning: {
            auto box = std::make_unique<QMessageBox>(
                kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::Warning, title, text, QMessageBox::Ok);
            box->setDefaultButton(QMessageBox::Ok);
            return box;
        }
        case BoxKind::Question:
        case BoxKind::RiskyQuestion: {
            // The answer Enter (or a remote's Next) gives: No for a step that ends something under way.
            auto box =
                std::make_unique<QMessageBox>(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
            box->setDefaultButton(kind == BoxKind::Question ? QMessageBox::Yes : QMessageBox::No);
            return box;
        }
        case BoxKind::Choice:
            break;
    }
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text, QMessageBox::NoButton);
    std::vector<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QMessageBox::ButtonRole role = i == 0                    ? QMessageBox::AcceptRole
                                             : i + 1 == answers.size() ? QMessageBox::RejectRole
                                                                       : QMessageBox::ActionRole;
        buttons.push_back(box->addButton(answers[i], role));
    }
    if (!buttons.empty()) {
        box->setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
        box->setEscapeButton(buttons.back());
    }
    return box;
}

void QtMessageService::ShowError(const QString& title, const QString& text) {
    RunBox(app_, *MakeMessageBox(BoxKind::Error, title, text));
}

void QtMessageService::ShowWarning(const QString& title, const QString& text) {
    RunBox(app_, *MakeMessageBox(BoxKind::Warning, title, text));
}

bool QtMessageService::Confirm(const QString& title, const QString& text) {
    return RunBox(app_, *MakeMessageBox(BoxKind::Question, title, text)) == QMessageBox::Yes;
}

bool QtMessageService::ConfirmRisky(const QString& title, const QString& text) {
    return RunBox(app_, *MakeMessageBox(BoxKind::RiskyQuestion, title, text)) == QMessageBox::Yes;
}

int QtMessageService::Choose(const QString& title, const QString& text, const QStringList& answers) {
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(BoxKind::Choice, title, text, answers);
    RunBox(app_, *box);
    const QList<QAbstractButton*> buttons = box->buttons();
    // The answers in their order, whatever order the box lays its buttons out in.
    for (qsizetype i = 0; i < answers.size(); ++i)
        for (QAbstractButton* button : buttons)
            if (button == box->clickedButton() && button->text() == answers[i]) return static_cast<int>(i);
    return static_cast<int>(answers.size()) - 1;
}

std::optional<QString> QtFileDialogService::GetOpenFileName(const FileDialogRequest& request) {
    return Run(request, false);
}

std::optional<QString> QtFileDialogService::GetSaveFileName(const FileDialogRequest& request) {
    return Run(request, true);
}

std::optional<QString> QtFileDialogService::Run(const FileDialogRequest& request, bool save) {
    const QString currentFolder = QDir::currentPath();
    std::optional<QString> chosen;
    {
        QFileDialog dialog(nullptr, request.title, request.folder, request.filter);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save || !request.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
        // Over a full screen, the names on the disk stay off the projection: the dialog goes to
        // the operator's screen when there is one and it may be placed there, at its own size.
        QScreen* screen = ShowScreenOf(app_);
        double scale = app_->ViewScale();
        if (const Form* main = app_->MainForm(); main && main->FullScreen() && WindowsCanBePlaced()) {
            if (QScreen* away = ScreenNamed(OperatorScreen(CurrentScreens(), main->WindowScreen()->name()))) {
                screen = away;
                scale = 1.0;
            }
        }
        const int result = RunDialog(app_, dialog, screen, scale);
        QDir::setCurrent(currentFolder);
        if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    return chosen;
}

QPoint QtCursorService::Position() const { return QCursor::pos(); }

void QtCursorService::SetPosition(const QPoint& desktopPosition) {
    // A Wayland compositor keeps the pointer to the user: asking only fills the log with Qt's
    // refusal at every step of a glide, and the program's drawn cursor takes over all the same.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QCursor::setPos(desktopPosition);
}

}  // namespace toolkit
