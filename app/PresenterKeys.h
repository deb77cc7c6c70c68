#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace app {

/**
 * Where the show is, as the keys of a presenter's remote see it. The remote sends Page Down,
 * Page Up, F5, Escape and "."; a keyboard adds Right, Space, Enter and B.
 */
enum class ShowMoment {
    Idle,            ///< the main window, no draw under way, the list's editor without the focus
    Typing,          ///< the list's editor has the focus
    TodaysPlayers,   ///< the Today's Players dialog
    Battle,          ///< a draw's battle plays, to its Winner dialog
    Winner,          ///< the Winner dialog
    QuickWinners,    ///< a quick draw's Winners dialog
    AfterWinner,     ///< the main window after a winner, the list hidden
};

/** What a key does at a moment of the show. */
enum class KeyDeed {
    PassOn,           ///< the key is the focused control's, as if nothing had looked at it
    Nothing,          ///< the key is taken and does nothing
    Start,            ///< as the Start button
    FullScreen,       ///< the show fills its screen
    LeaveFullScreen,  ///< back into the window
    BlackScreen,      ///< a black cover until any key or click
    DefaultButton,    ///< the dialog's default button: OK, or the next step
    Play,             ///< Options > Play
};

/** The keys the table speaks of. Next is Page Down, Right, Space or Enter. */
enum class PresenterKey { Next, F5, Escape, Black, PageUp, Other };

PresenterKey PresenterKeyOf(int qtKey);

/**
 * The one table of what the remote's keys do. No key stops or starts over a battle: its Next does
 * nothing. Escape leaves a full screen everywhere; out of it, Escape is Today's Players' Cancel.
 */
KeyDeed DeedOf(ShowMoment moment, PresenterKey key, bool fullScreen);

/** The Keys box's column headings: the moment, then Next, F5, Escape, "." or B, Page Up. */
QStringList KeysHeadings();
/** The Keys box's rows, a row per moment: its name, then each key's deed as the operator reads it. */
std::vector<QStringList> KeysTable();

}  // namespace app
