#pragma once

#include "evening/DrawRecord.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace evening {

/**
 * Keeps the draw under way and writes it to the record of draws once it ends, however it
 * ends. Without a record (tests, the simulator unless asked) draws are kept nowhere.
 */
class DrawBook {
public:
    void SetRecord(DrawRecord* record) { record_ = record; }
    DrawRecord* Record() const { return record_; }

    /**
     * Told when an ending cannot be written, with why; once, until a write succeeds again, so
     * a full disk does not stop every draw of the evening with a box.
     */
    std::function<void(const QString&)> OnWriteFailed;

    /** A draw begins: what it is drawn from and its seed. Any draw still under way is forgotten. */
    void Begin(DrawEntry started);
    /** The five were drawn: from now on the draw is under way and its ending is recorded. */
    void Drawn(const QStringList& players);
    /** The battle of the draw under way began, so sinkings count from now. */
    void BattleBegan() { battleBegan_ = true; }
    bool BattleUnderWay() const { return open_.has_value() && battleBegan_; }

    /** The draw under way, if any. */
    const std::optional<DrawEntry>& Current() const { return open_; }

    /**
     * Ends the draw under way, if any: `sunk` is the slots sunk so far (only once its battle
     * began), `winner` the survivor when it was won.
     */
    void End(DrawEnding ending, const std::vector<int>& sunk = {}, const QString& winner = {});

    /**
     * Everyone who won a recorded draw; nothing in `error` when the record was read (no
     * record yet is an empty one).
     */
    QStringList PastWinners(QString& error) const;

private:
    DrawRecord* record_ = nullptr;
    std::optional<DrawEntry> begun_;
    std::optional<DrawEntry> open_;
    bool battleBegan_ = false;
    bool warned_ = false;
};

}  // namespace evening
