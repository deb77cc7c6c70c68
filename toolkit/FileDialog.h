#pragma once

#include "toolkit/FileDialogService.h"

#include <QString>

namespace toolkit {

class Application;

/**
 * An open or save dialog component. It remembers the file chosen last, and starts in that
 * file's folder the next time; the program's current folder is left as it was.
 */
class FileDialog {
public:
    enum class Kind { Open, Save };

    FileDialog(Application& app, Kind kind) : app_(app), kind_(kind) {}

    void SetTitle(const QString& title) { request_.title = title; }
    void SetFilter(const QString& filter) { request_.filter = filter; }
    void SetDefaultExt(const QString& suffix) { request_.defaultSuffix = suffix; }
    void SetFileMustExist(bool mustExist) { request_.fileMustExist = mustExist; }
    void SetConfirmOverwrite(bool confirm) { request_.confirmOverwrite = confirm; }
    void SetInitialDir(const QString& folder) { request_.folder = folder; }

    /** The file chosen last; empty until one was chosen. */
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }

    /** Shows the dialog; true when the operator chose a file, which FileName then holds. */
    bool Execute();

private:
    Application& app_;
    Kind kind_;
    FileDialogRequest request_;
    QString fileName_;
};

}  // namespace toolkit
