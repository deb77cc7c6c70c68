#pragma once

#include "toolkit/FileDialogService.h"

namespace sim {

/** The operator's answers to file dialogs: always the one name list to open, never a file to save. */
class OperatorFileDialogs final : public toolkit::FileDialogService {
public:
    explicit OperatorFileDialogs(const QString& nameListPath) : nameListPath_(nameListPath) {}

    std::optional<QString> GetOpenFileName(const toolkit::FileDialogRequest&) override { return nameListPath_; }
    std::optional<QString> GetSaveFileName(const toolkit::FileDialogRequest&) override { return std::nullopt; }

private:
    QString nameListPath_;
};

}  // namespace sim
