/*
 * Lists the desktop's screens in a fixed order from left to right and then from top to bottom,
 * finds a screen by name and captions it for menus. It also picks a screen other than the show's
 * for operator dialogs, and fits a design-sized area into a room of screen pixels at one uniform
 * scale, centred.
 */
#include "toolkit/Screens.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace toolkit {

std::vector<ScreenInfo> CurrentScreens() {
    std::vector<ScreenInfo> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(ScreenInfo{screen->name(), screen->geometry(), screen == primary});
    // Qt's own order follows when each screen came, and changes as they come and go.
    std::stable_sort(screens.begin(), screens.end(), [](const ScreenInfo& a, const ScreenInfo& b) {
        const QPoint p = a.geometry.topLeft();
        const QPoint q = b.geometry.topLeft();
        // Ties on x fall to y; being stable, the sort keeps Qt's order for screens that share a
        // top-left corner.
        return p.x() != q.x() ? p.x() < q.x() : p.y() < q.y();
    });
    return screens;
}

QScreen* ScreenNamed(const QString& name) {
    // An empty name matches no screen, even one whose own name is empty.
    if (name.isEmpty()) return nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    return nullptr;
}

QString ScreenCaption(const ScreenInfo& screen) {
    return QStringLiteral("%1 \u2014 %2\u00d7%3")
        .arg(screen.name)
        .arg(screen.geometry.width())
        .arg(screen.geometry.height());
}

QString OperatorScreen(const std::vector<ScreenInfo>& screens, const QString& showScreen) {
    const auto primary = std::find_if(screens.begin(), screens.end(), [](const ScreenInfo& s) { return s.primary; });
    // With A primary and B beside it, a show on B sends the dialog to A, and a show on A sends it
    // to B through the search below.
    if (primary != screens.end() && primary->name != showScreen) return primary->name;
    const auto other =
        std::find_if(screens.begin(), screens.end(), [&](const ScreenInfo& s) { return s.name != showScreen; });
    // Empty when the list is empty or every screen bears the show's name.
    return other != screens.end() ? other->name : QString();
}

bool WindowsCanBePlaced() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

ScaledPlacement FitInto(const QRect& room, const QSize& design, double smallest) {
    ScaledPlacement placement;
    if (design.isEmpty() || room.isEmpty()) {
        // Nothing to measure a fit by: the area keeps its own size, or `smallest` when that is
        // larger.
        placement.scale = std::max(1.0, smallest);
    } else {
        // Room 1920×1080 and design 800×600 give min(2.4, 1.8) = 1.8, so the area is 1440×1080.
        placement.scale = std::max(
            smallest, std::min(room.width() / double(design.width()), room.height() / double(design.height())));
    }
    // Sized as Form maps a design rectangle's edges, so the client area and its placement agree.
    const QSize size(static_cast<int>(std::lround(design.width() * placement.scale)),
                     static_cast<int>(std::lround(design.height() * placement.scale)));
    // In that example the area sits at x 240, y 0; when `smallest` makes it larger than the room,
    // the offsets go negative and it overhangs both sides equally.
    placement.rect = QRect(
        QPoint(room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2), size);
    return placement;
}

}  // namespace toolkit
