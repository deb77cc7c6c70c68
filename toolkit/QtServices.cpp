#include "toolkit/QtServices.h"

#include "toolkit/Application.h"

#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace toolkit {

namespace {
int RunBox(Application* app, QMessageBox& box) {
    box.setWindowModality(Qt::ApplicationModal);
    bool finished = false;
    int answer = QMessageBox::NoButton;
    QObject::connect(&box, &QMessageBox::finished, [&](int result) {
        finished = true;
        answer = result;
    });
    box.show();
    app->RunModalLoop([&] { return finished; });
    return answer;
}
}  // namespace

void QtMessageService::ShowError(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    RunBox(app_, box);
}

bool QtMessageService::Confirm(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    return RunBox(app_, box) == QMessageBox::Yes;
}

std::optional<QString> QtFileDialogService::GetOpenFileName(const FileDialogRequest& request) {
    return Run(request, false);
}

std::optional<QString> QtFileDialogService::GetSaveFileName(const FileDialogRequest& request) {
    return Run(request, true);
}

std::optional<QString> QtFileDialogService::Run(const FileDialogRequest& request, bool save) {
    const QString currentFolder = QDir::currentPath();
    QFileDialog dialog(nullptr, request.title, request.folder, request.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !request.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    bool finished = false;
    int result = QDialog::Rejected;
    QObject::connect(&dialog, &QFileDialog::finished, [&](int code) {
        finished = true;
        result = code;
    });
    dialog.show();
    app_->RunModalLoop([&] { return finished; });
    QDir::setCurrent(currentFolder);
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QPoint QtCursorService::Position() const { return QCursor::pos(); }

void QtCursorService::SetPosition(const QPoint& desktopPosition) { QCursor::setPos(desktopPosition); }

}  // namespace toolkit
