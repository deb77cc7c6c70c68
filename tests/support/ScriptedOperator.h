#pragma once

#include "sim/ObedientCursor.h"
#include "sim/SilentAudioDevice.h"
#include "toolkit/AudioDevice.h"
#include "toolkit/FileDialogService.h"
#include "toolkit/MessageService.h"

#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

/** Message boxes that record every text and answer from a script (Yes when it runs out). */
class ScriptedMessages final : public toolkit::MessageService {
public:
    void ShowError(const QString& title, const QString& text) override;
    void ShowWarning(const QString& title, const QString& text) override;
    bool Confirm(const QString& title, const QString& text) override;
    /** Answers from `choices` (the first answer when it runs out); the texts go to `questions`. */
    int Choose(const QString& title, const QString& text, const QStringList& answers) override;

    QStringList errors;
    QStringList warnings;
    QStringList questions;
    QString lastTitle;
    std::deque<bool> answers;
    std::deque<int> choices;
    /** The answers offered by the last Choose. */
    QStringList offered;
    /** Every Choose's text and the answers it offered, in the order they came. */
    std::vector<std::pair<QString, QStringList>> chosen;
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

/**
 * A sound output that plays only when a test pulls from it, on the test's own thread, so the
 * samples a mix makes can be read exactly. With `available` false it is a machine without sound.
 */
class RecordingAudio final : public toolkit::AudioDevice {
public:
    bool Start(int rate, Source source) override {
        ++starts;
        if (!available) return false;
        sampleRate = rate;
        source_ = std::move(source);
        return true;
    }
    void Stop() override { source_ = nullptr; }

    bool Started() const { return static_cast<bool>(source_); }

    /** The next `count` samples of the mix, as the device's thread would take them. */
    std::vector<std::int16_t> Pull(int count) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(count), 0);
        if (source_) source_(samples.data(), count);
        return samples;
    }

    bool available = true;
    int starts = 0;
    int sampleRate = 0;

private:
    Source source_;
};

}  // namespace testing_support
