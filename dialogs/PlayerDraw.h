#pragma once

#include "model/RandomSource.h"

#include <QString>
#include <QStringList>

namespace dialogs {

/** What a draw of the five players came to. */
struct DrawOutcome {
    QStringList names;  // the picks that succeeded, player 1 first
    QString error;      // empty when all five succeeded
};

/**
 * Draws five players from the list's lines (at least five). Each pick gives up after 100
 * tries that read a blank line. Pick 2 that repeats pick 1 takes the line after it; picks 3 to
 * 5 draw again, without counting a try, until they differ from the picks before them.
 */
DrawOutcome PickPlayers(const QStringList& lines, model::RandomSource& random);

}  // namespace dialogs
