#pragma once

#include <QString>

#include <optional>

namespace toolkit {

/** What an open or save dialog is asked to show. */
struct FileDialogRequest {
    QString title;
    QString filter;    // Qt filter syntax, e.g. "Text files (*.txt);;All files (*)"
    QString folder;    // where the dialog starts
    QString fileName;  // preselected name
    QString defaultSuffix;
    bool fileMustExist = false;
    bool confirmOverwrite = false;
};

/** The open and save file dialogs. Tests hand in scripted paths instead. */
class FileDialogService {
public:
    virtual ~FileDialogService() = default;

    /** The chosen file, or nothing when the operator cancelled. */
    virtual std::optional<QString> GetOpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> GetSaveFileName(const FileDialogRequest& request) = 0;
};

}  // namespace toolkit
