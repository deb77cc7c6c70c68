/*
 * Shows an open or save dialog through the application and remembers the chosen path, so the next
 * call starts there.
 */
#include "toolkit/FileDialog.h"

#include "toolkit/Application.h"

#include <QFileInfo>

namespace toolkit {

bool FileDialog::Execute() {
    // A copy, so the last file's folder never replaces the one SetInitialDir set.
    FileDialogRequest request = request_;
    if (!fileName_.isEmpty()) {
        const QFileInfo previous(fileName_);
        request.folder = previous.absolutePath();
        request.fileName = previous.fileName();
    }
    const auto chosen = app_.ChooseFile(request, kind_ == Kind::Save);
    if (!chosen) return false;
    fileName_ = *chosen;
    return true;
}

}  // namespace toolkit
