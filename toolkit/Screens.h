#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QScreen;

namespace toolkit {

/** A screen as the operator knows it: its name, where it sits on the desktop, and whether it is the primary one. */
struct ScreenInfo {
    QString name;
    QRect geometry;
    bool primary = false;
};

/** The screens there are now, as they sit on the desktop: from the left, and from the top. */
std::vector<ScreenInfo> CurrentScreens();

/** The screen of that name, if it is there now. */
QScreen* ScreenNamed(const QString& name);

/** How a menu names a screen: "HDMI-1 — 1920×1080", its size as the desktop measures it. */
QString ScreenCaption(const ScreenInfo& screen);

/**
 * Where a dialog whose contents the room should not see goes while the show fills `showScreen`:
 * the primary screen when the show is elsewhere, else the first other one of `screens`; empty
 * when the show's screen is the only one, and the dialog has nowhere else to go.
 */
QString OperatorScreen(const std::vector<ScreenInfo>& screens, const QString& showScreen);

/** Whether the window system lets a program place its own windows (X11 does; Wayland does not). */
bool WindowsCanBePlaced();

/** A design-sized area shown as large as it fits in a room of screen pixels, kept in proportion. */
struct ScaledPlacement {
    double scale = 1.0;
    /** Where the scaled area sits in the room: in its middle. */
    QRect rect;
};

/**
 * The largest uniform scale at which `design` fits into `room`, and where it then sits, centred.
 * The scale is never below `smallest`: a room too small crops the area rather than shrinking it.
 */
ScaledPlacement FitInto(const QRect& room, const QSize& design, double smallest = 0.0);

}  // namespace toolkit
