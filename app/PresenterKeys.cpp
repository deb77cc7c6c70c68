#include "app/PresenterKeys.h"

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

std::array<QString, 6> KeysHeadings() {
    return {QStringLiteral("Where"),  QStringLiteral("Next"),       QStringLiteral("F5"),
            QStringLiteral("Escape"), QStringLiteral("\".\" or B"), QStringLiteral("Page Up")};
}

namespace {
QString Described(ShowMoment moment, PresenterKey key, KeyDeed deed) {
    switch (deed) {
        case KeyDeed::PassOn:
            if (key == PresenterKey::Black) return QStringLiteral("typed");
            return moment == ShowMoment::TodaysPlayers ? QStringLiteral("Cancel") : QStringLiteral("the editor's");
        case KeyDeed::Nothing:
            return QStringLiteral("nothing");
        case KeyDeed::Start:
            return QStringLiteral("Start");
        case KeyDeed::FullScreen:
            return QStringLiteral("full screen");
        case KeyDeed::LeaveFullScreen:
            return QStringLiteral("leave full screen");
        case KeyDeed::BlackScreen:
            return QStringLiteral("black screen");
        case KeyDeed::DefaultButton:
            return moment == ShowMoment::QuickWinners ? QStringLiteral("Show All, then OK") : QStringLiteral("OK");
        case KeyDeed::Play:
            return QStringLiteral("Options > Play");
    }
    return {};
}
}  // namespace

std::array<KeysRow, 8> KeysTable() {
    // Read off the table the keys go by, so the box cannot say other than what they do.
    const std::pair<ShowMoment, const char*> moments[] = {
        {ShowMoment::Idle, "Main window, no draw"},  {ShowMoment::Typing, "Typing in the list"},
        {ShowMoment::TodaysPlayers, "Today's Players"}, {ShowMoment::Battle, "Battle"},
        {ShowMoment::Winner, "Winner"},              {ShowMoment::QuickWinners, "Quick draw's Winners"},
        {ShowMoment::AfterWinner, "After a winner"},
    };
    const PresenterKey columns[] = {PresenterKey::Next, PresenterKey::F5, PresenterKey::Escape, PresenterKey::Black,
                                    PresenterKey::PageUp};
    std::array<KeysRow, 8> rows;
    for (std::size_t r = 0; r < std::size(moments); ++r) {
        const ShowMoment moment = moments[r].first;
        rows[r].moment = QString::fromUtf8(moments[r].second);
        for (std::size_t c = 0; c < std::size(columns); ++c) {
            const KeyDeed full = DeedOf(moment, columns[c], true);
            const KeyDeed windowed = DeedOf(moment, columns[c], false);
            QString text = Described(moment, columns[c], full);
            if (windowed != full && windowed != KeyDeed::Nothing)
                text += QStringLiteral(", else ") + Described(moment, columns[c], windowed);
            rows[r].deeds[c] = text;
        }
    }
    rows.back().moment = QStringLiteral("Black screen");
    rows.back().deeds.fill(QStringLiteral("lift it"));
    return rows;
}

}  // namespace app
