#pragma once

#include "toolkit/CursorService.h"
#include "toolkit/FileDialogService.h"
#include "toolkit/MessageService.h"

#include <memory>

class QMessageBox;

namespace toolkit {

class Application;

/** The kinds of box QtMessageService shows. */
enum class BoxKind { Error, Warning, Question, RiskyQuestion, Choice };

/**
 * The box QtMessageService shows for `kind`, made but not shown: its icon, its text, its buttons
 * (`answers` for a Choice, in their order) and its default answer.
 */
std::unique_ptr<QMessageBox> MakeMessageBox(BoxKind kind, const QString& title, const QString& text,
                                            const QStringList& answers = {});

/** Message boxes on Qt, run in the toolkit's own loop so timers go on firing meanwhile. */
class QtMessageService final : public MessageService {
public:
    void Attach(Application& app) { app_ = &app; }
    void ShowError(const QString& title, const QString& text) override;
    void ShowWarning(const QString& title, const QString& text) override;
    bool Confirm(const QString& title, const QString& text) override;
    bool ConfirmRisky(const QString& title, const QString& text) override;
    int Choose(const QString& title, const QString& text, const QStringList& answers) override;

private:
    Application* app_ = nullptr;
};

/** Qt's own file dialogs, run in the toolkit's loop; the current folder is left as it was. */
class QtFileDialogService final : public FileDialogService {
public:
    void Attach(Application& app) { app_ = &app; }
    std::optional<QString> GetOpenFileName(const FileDialogRequest& request) override;
    std::optional<QString> GetSaveFileName(const FileDialogRequest& request) override;

private:
    std::optional<QString> Run(const FileDialogRequest& request, bool save);
    Application* app_ = nullptr;
};

/** The real mouse pointer. */
class QtCursorService final : public CursorService {
public:
    QPoint Position() const override;
    void SetPosition(const QPoint& desktopPosition) override;
};

}  // namespace toolkit
