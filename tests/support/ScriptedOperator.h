#pragma once

#include "toolkit/AudioDevice.h"
#include "toolkit/CursorService.h"
#include "toolkit/FileDialogService.h"
#include "toolkit/MessageService.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace testing_support {

/** Message boxes that record every text and answer from a script (Yes when it runs out). */
class ScriptedMessages final : public toolkit::MessageService {
public:
    void ShowError(const QString& title, const QString& text) override;
    bool Confirm(const QString& title, const QString& text) override;

    QStringList errors;
    QStringList questions;
    QString lastTitle;
    std::deque<bool> answers;
    /** Runs while a box is "open", as the operator reading it. */
    std::function<void()> whileOpen;
};

/** File dialogs that answer from a script of paths (nothing = cancelled). */
class ScriptedFileDialogs final : public toolkit::FileDialogService {
public:
    std::optional<QString> GetOpenFileName(const toolkit::FileDialogRequest& request) override;
    std::optional<QString> GetSaveFileName(const toolkit::FileDialogRequest& request) override;

    std::deque<std::optional<QString>> answers;
    std::vector<toolkit::FileDialogRequest> requests;

private:
    std::optional<QString> Next(const toolkit::FileDialogRequest& request);
};

/** A pointer that goes where it is told, or stays put when `frozen` (as on Wayland). */
class FakeCursor final : public toolkit::CursorService {
public:
    QPoint Position() const override { return position; }
    void SetPosition(const QPoint& desktopPosition) override {
        if (!frozen) position = desktopPosition;
    }

    QPoint position;
    bool frozen = false;
};

/** A sound output that accepts everything and plays nothing. */
class SilentAudio final : public toolkit::AudioDevice {
public:
    bool Start(int, Source) override { return true; }
    void Stop() override {}
};

}  // namespace testing_support
