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

QStringList KeysHeadings() {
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

std::vector<QStringList> KeysTable() {
    // Read off the table the keys go by, so the box cannot say other than what they do.
    const std::pair<ShowMoment, const char*> moments[] = {
        {ShowMoment::Idle, "Main window, no draw"},  {ShowMoment::Typing, "Typing in the list"},
        {ShowMoment::TodaysPlayers, "Today's Players"}, {ShowMoment::Battle, "Battle"},
        {ShowMoment::Winner, "Winner"},              {ShowMoment::QuickWinners, "Quick draw's Winners"},
        {ShowMoment::AfterWinner, "After a winner"},
    };
    const PresenterKey columns[] = {PresenterKey::Next, PresenterKey::F5, PresenterKey::Escape, PresenterKey::Black,
                                    PresenterKey::PageUp};
    std::vector<QStringList> rows;
    for (const auto& [moment, name] : moments) {
        QStringList row{QString::fromUtf8(name)};
        for (const PresenterKey key : columns) {
            const KeyDeed full = DeedOf(moment, key, true);
            const KeyDeed windowed = DeedOf(moment, key, false);
            QString text = Described(moment, key, full);
            if (windowed != full && windowed != KeyDeed::Nothing)
                text += QStringLiteral(", else ") + Described(moment, key, windowed);
            row << text;
        }
        rows.push_back(row);
    }
    QStringList black{QStringLiteral("Black screen")};
    for (std::size_t i = 0; i < std::size(columns); ++i) black << QStringLiteral("lift it");
    rows.push_back(black);
    return rows;
}

}  // namespace app
