#include "app/PresenterKeys.h"

#include <QCoreApplication>
#include <Qt>

#include <utility>

namespace app {

PresenterKey PresenterKeyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_PageDown:
        case Qt::Key_Right:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return PresenterKey::Next;
        case Qt::Key_F5:
            return PresenterKey::F5;
        case Qt::Key_Escape:
            return PresenterKey::Escape;
        case Qt::Key_Period:
        case Qt::Key_B:
            return PresenterKey::Black;
        case Qt::Key_PageUp:
            return PresenterKey::PageUp;
        default:
            return PresenterKey::Other;
    }
}

KeyDeed DeedOf(ShowMoment moment, PresenterKey key, bool fullScreen) {
    const bool typing = moment == ShowMoment::Typing;
    switch (key) {
        case PresenterKey::Other:
            return KeyDeed::PassOn;
        case PresenterKey::F5:
            return KeyDeed::FullScreen;
        case PresenterKey::Escape:
            if (fullScreen) return KeyDeed::LeaveFullScreen;
            // In a window, Escape is Today's Players' Cancel, as it always was.
            return moment == ShowMoment::TodaysPlayers ? KeyDeed::PassOn : KeyDeed::Nothing;
        case PresenterKey::Black:
            return typing ? KeyDeed::PassOn : KeyDeed::BlackScreen;
        case PresenterKey::PageUp:
            return typing ? KeyDeed::PassOn : KeyDeed::Nothing;
        case PresenterKey::Next:
            switch (moment) {
                case ShowMoment::Idle:
                    return KeyDeed::Start;
                case ShowMoment::Typing:
                    return KeyDeed::PassOn;
                case ShowMoment::TodaysPlayers:
                case ShowMoment::Winner:
                case ShowMoment::QuickWinners:
                    return KeyDeed::DefaultButton;
                case ShowMoment::Battle:
                    return KeyDeed::Nothing;
                case ShowMoment::AfterWinner:
                    return KeyDeed::Play;
            }
    }
    return KeyDeed::PassOn;
}

namespace {
// The Keys box's words: the table's headings, what a key does, and where.
struct KeyWords {
    Q_DECLARE_TR_FUNCTIONS(KeyWords)
};
}  // namespace

QStringList KeysHeadings() {
    //: Help > Keys...: the heading of the column that names the moment of the show
    return {KeyWords::tr("Where"),
            //: Help > Keys...: the heading of the keys a presenter's remote sends for its forward button
            KeyWords::tr("Next"),
            //: Help > Keys...: a key's name as the keyboard shows it
            KeyWords::tr("F5"),
            //: Help > Keys...: a key's name as the keyboard shows it
            KeyWords::tr("Escape"),
            //: Help > Keys...: two keys, the full stop and the letter B, as the keyboard shows them
            KeyWords::tr("\".\" or B"),
            //: Help > Keys...: a key's name as the keyboard shows it
            KeyWords::tr("Page Up")};
}

namespace {
QString Described(ShowMoment moment, PresenterKey key, KeyDeed deed) {
    switch (deed) {
        case KeyDeed::PassOn:
            //: Help > Keys...: what the key does while the operator types in the list: it types itself
            if (key == PresenterKey::Black) return KeyWords::tr("typed");
            //: Help > Keys...: what the key does in Today's Players: the Cancel button's deed
            if (moment == ShowMoment::TodaysPlayers) return KeyWords::tr("Cancel");
            //: Help > Keys...: what the key does while the operator types in the list: what the editor does with it
            return KeyWords::tr("the editor's");
        case KeyDeed::Nothing:
            //: Help > Keys...: what the key does: nothing at all
            return KeyWords::tr("nothing");
        case KeyDeed::Start:
            //: Help > Keys...: what the key does: presses the start button
            return KeyWords::tr("Start");
        case KeyDeed::FullScreen:
            //: Help > Keys...: what the key does: the show fills the screen
            return KeyWords::tr("full screen");
        case KeyDeed::LeaveFullScreen:
            //: Help > Keys...: what the key does: the show goes back into its window
            return KeyWords::tr("leave full screen");
        case KeyDeed::BlackScreen:
            //: Help > Keys...: what the key does: the room sees black until any key
            return KeyWords::tr("black screen");
        case KeyDeed::DefaultButton:
            //: Help > Keys...: what the key does in the quick draw's Winners dialog: its two buttons in turn
            return moment == ShowMoment::QuickWinners ? KeyWords::tr("Show All, then OK") : KeyWords::tr("OK");
        case KeyDeed::Play:
            //: Help > Keys...: what the key does: the menu command Options > Play, named as the menu shows it
            return KeyWords::tr("Options > Play");
    }
    return {};
}
}  // namespace

std::vector<QStringList> KeysTable() {
    // Read off the table the keys go by, so the box cannot say other than what they do.
    // The moments of the show, named as the operator knows them.
    const std::pair<ShowMoment, QString> moments[] = {
        //: Help > Keys...: the moment the main window shows no draw
        {ShowMoment::Idle, KeyWords::tr("Main window, no draw")},
        //: Help > Keys...: the moment the operator types in the name list
        {ShowMoment::Typing, KeyWords::tr("Typing in the list")},
        //: Help > Keys...: the moment the dialog of that title is up
        {ShowMoment::TodaysPlayers, KeyWords::tr("Today's Players")},
        //: Help > Keys...: the moment a battle plays
        {ShowMoment::Battle, KeyWords::tr("Battle")},
        //: Help > Keys...: the moment the Winner dialog is up
        {ShowMoment::Winner, KeyWords::tr("Winner")},
        //: Help > Keys...: the moment the quick draw's Winners dialog is up
        {ShowMoment::QuickWinners, KeyWords::tr("Quick draw's Winners")},
        //: Help > Keys...: the moment after the Winner dialog has closed
        {ShowMoment::AfterWinner, KeyWords::tr("After a winner")},
    };
    const PresenterKey columns[] = {PresenterKey::Next, PresenterKey::F5, PresenterKey::Escape, PresenterKey::Black,
                                    PresenterKey::PageUp};
    std::vector<QStringList> rows;
    for (const auto& [moment, name] : moments) {
        QStringList row{name};
        for (const PresenterKey key : columns) {
            const KeyDeed full = DeedOf(moment, key, true);
            const KeyDeed windowed = DeedOf(moment, key, false);
            QString text = Described(moment, key, full);
            if (windowed != full && windowed != KeyDeed::Nothing)
                //: Help > Keys...: what a key does on a full screen, then what it does in a window
                text = KeyWords::tr("%1, else %2").arg(text, Described(moment, key, windowed));
            row << text;
        }
        rows.push_back(row);
    }
    //: Help > Keys...: the moment the room sees black
    QStringList black{KeyWords::tr("Black screen")};
    for (std::size_t i = 0; i < std::size(columns); ++i)
        //: Help > Keys...: what any key does under the black screen: takes it away
        black << KeyWords::tr("lift it");
    rows.push_back(black);
    return rows;
}

}  // namespace app
