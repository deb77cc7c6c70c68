/*
 * Turns one game's report into a single JSON object. Every field a game always has goes into one
 * initializer. Fields that only some games have are inserted afterwards, each when its condition
 * holds: the quick-draw fields, the times, the memory figures and the error.
 */
#include "GameReport.h"

#include <QJsonArray>

namespace sim {

namespace {
// Copies each value in order; an empty vector gives an empty array, so "sunk_order" and
// "kamikaze_turns" are written on every report.
QJsonArray Numbers(const std::vector<int>& values) {
    QJsonArray array;
    for (int value : values) array.append(value);
    return array;
}
}  // namespace

QJsonObject GameReport::ToJson() const {
    // The unsigned 32-bit seed is widened to qint64, so a seed above 2147483647 is still written
    // as the same positive number.
    QJsonObject json{
        {QStringLiteral("game"), game},
        {QStringLiteral("seed"), static_cast<qint64>(seed)},
        // As text, as the record of draws keeps it: a JSON number cannot hold every 64-bit seed.
        {QStringLiteral("draw_seed"), QString::number(drawSeed)},
        {QStringLiteral("players"), QJsonArray::fromStringList(players)},
        {QStringLiteral("team"), team},
        {QStringLiteral("opponent"), opponent},
        {QStringLiteral("countries"), QJsonArray::fromStringList(countries)},
        {QStringLiteral("winner"), winner},
        {QStringLiteral("prize"), prize},
        {QStringLiteral("absent"), QJsonArray::fromStringList(absent)},
        {QStringLiteral("winner_slot"), winnerSlot},
        {QStringLiteral("sunk_order"), Numbers(sunkOrder)},
        {QStringLiteral("kamikaze_turns"), Numbers(kamikazeTurns)},
        {QStringLiteral("computer_turns"), computerTurns},
        {QStringLiteral("computer_shots"), computerShots},
        {QStringLiteral("forced_picks"), forcedPicks},
        {QStringLiteral("hits"), hits},
        {QStringLiteral("misses"), misses},
        {QStringLiteral("left_shots"), leftShots},
        {QStringLiteral("drawn_cursor_moves"), drawnCursorMoves},
        {QStringLiteral("messages"), QJsonArray::fromStringList(messages)},
        {QStringLiteral("virtual_ms"), static_cast<qint64>(virtualMs)},
    };
    // Only a quick draw writes "quick" and "winners"; a battle's report leaves both keys out
    // rather than writing false and an empty list.
    if (quick) {
        json.insert(QStringLiteral("quick"), true);
        json.insert(QStringLiteral("winners"), QJsonArray::fromStringList(winners));
    }
    // Written on every report, even when the pace is empty.
    json.insert(QStringLiteral("pace"), pace);
    // In seconds, as a person reads a show's length; to the millisecond, as the clock counts it.
    if (showMs) json.insert(QStringLiteral("show_seconds"), static_cast<double>(*showMs) / 1000.0);
    // Each moment is written only when it happened, as whole virtual milliseconds after Start.
    if (restartedAt) json.insert(QStringLiteral("restarted_at"), static_cast<qint64>(*restartedAt));
    if (closedAt) json.insert(QStringLiteral("closed_at"), static_cast<qint64>(*closedAt));
    // The three figures go in together or not at all, each in KiB as MemoryUse holds them.
    if (memory) {
        json.insert(QStringLiteral("private_kb"), static_cast<qint64>(memory->privateKb));
        json.insert(QStringLiteral("proportional_kb"), static_cast<qint64>(memory->proportionalKb));
        json.insert(QStringLiteral("resident_kb"), static_cast<qint64>(memory->residentKb));
    }
    // The same test as Succeeded, so a successful game's object has no "error" key at all.
    if (!Succeeded()) json.insert(QStringLiteral("error"), error);
    return json;
}

}  // namespace sim
