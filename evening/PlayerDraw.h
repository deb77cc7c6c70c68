#pragma once

#include "model/RandomSource.h"

#include <QString>
#include <QStringList>

namespace evening {

/**
 * The rule a draw picks its five by. A record keeps it, so that every draw replays by the rule it
 * was drawn by; a record line without one was drawn by the first.
 */
enum class DrawRule {
    /** The editor's lines as displayed, a wrapped name a candidate for each piece (the first program's). */
    Lines = 1,
    /** The list's names: one chance for each person, however the editor shows the name. */
    Names = 2,
};

/** The rule every new draw is drawn by. */
inline constexpr DrawRule kCurrentDrawRule = DrawRule::Names;

/**
 * Whether a candidate is blank, and never drawn: for a draw by names one of nothing but spaces;
 * for a draw by lines an empty line, as the first program read its lines (a line of spaces was
 * a name to it, and the draws it recorded must replay).
 */
bool IsBlank(const QString& candidate, DrawRule rule);

/** What a draw of the five players came to. */
struct DrawOutcome {
    QStringList names;  // the picks that succeeded, player 1 first
    QString error;      // empty when all five succeeded
};

/**
 * The names of a list: its lines as the file and the editor hold them (not as displayed), each
 * without the spaces around it, the empty ones left out.
 */
QStringList NamesOf(const QString& text);

/**
 * The draw by names: each pick is a number from 0 to N-1 over the N names, drawn again while it
 * names one already picked. Needs at least five names; with fewer it draws none and says so in
 * the first rule's words.
 */
DrawOutcome PickFromNames(const QStringList& names, model::RandomSource& random);

/** The five players by `rule`'s pick. */
DrawOutcome PickFive(const QStringList& candidates, DrawRule rule, model::RandomSource& random);

/**
 * The draw by displayed lines, kept to replay the draws recorded by it: five players from the
 * lines (at least five). Each pick gives up after 100 tries that read a blank line. Pick 2 that
 * repeats pick 1 takes the line after it; picks 3 to 5 draw again, without counting a try, until
 * they differ from the picks before them.
 */
DrawOutcome PickFromLines(const QStringList& lines, model::RandomSource& random);

}  // namespace evening
