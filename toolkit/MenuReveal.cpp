/*
 * Hides the menu bar while active and brings it back when the pointer comes near the window's top
 * edge. Events come from two places, the bar itself and the window's native window. Mouse moves go
 * to PointerAt, which shows the bar near the top and hides it elsewhere. A Leave from either
 * source goes to PointerGone. In both cases the bar stays while the pointer is over it or one of
 * its menus is open. Watch runs on each SetActive(true) and picks up the window's native window
 * and any new bar menus at that moment.
 */
#include "toolkit/MenuReveal.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace toolkit {

MenuReveal::MenuReveal(QWidget& window, QMenuBar& bar) : window_(window), bar_(bar) { bar_.installEventFilter(this); }

MenuReveal::~MenuReveal() {
    if (watched_) watched_->removeEventFilter(this);
}

void MenuReveal::SetActive(bool active) {
    active_ = active;
    if (active_) {
        Watch();
        // Turning off leaves the bar as it is, and the filters stay installed; eventFilter passes
        // everything through while inactive.
        bar_.hide();
    }
}

bool MenuReveal::Revealed() const { return active_ && bar_.isVisible(); }

void MenuReveal::Watch() {
    // The bar's menus are followed as they close: the pointer was in them, not on the window.
    for (QAction* action : bar_.actions()) {
        QMenu* menu = action->menu();
        // Menus already in menus_ are skipped, so calling SetActive(true) again does not connect a
        // second handler to the same menu.
        if (!menu || std::find(menus_.begin(), menus_.end(), menu) != menus_.end()) continue;
        menus_.emplace_back(menu);
        QObject::connect(menu, &QMenu::aboutToHide, this, [this] {
            if (active_ && !bar_.rect().contains(bar_.mapFromGlobal(QCursor::pos()))) bar_.hide();
        });
    }
    // Every move of the pointer over the window reaches its native window, whichever control is
    // under it; the controls themselves track no moves.
    QWindow* handle = window_.windowHandle();
    if (handle == watched_) return;
    if (watched_) watched_->removeEventFilter(this);
    watched_ = handle;
    if (watched_) watched_->installEventFilter(this);
}

bool MenuReveal::eventFilter(QObject* watched, QEvent* event) {
    if (!active_) return false;
    if (watched == watched_) {
        if (event->type() == QEvent::MouseMove)
            PointerAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::Leave)
            PointerGone();
    } else if (watched == &bar_ && event->type() == QEvent::Leave) {
        PointerGone();
    }
    return false;
}

void MenuReveal::PointerAt(const QPoint& windowPoint) {
    if (windowPoint.y() < kEdge) {
        if (!bar_.isVisible()) {
            bar_.show();
            bar_.raise();
        }
        return;
    }
    // With kEdge at 3, a move to y=2 shows the bar. A move to y=40 outside the bar's geometry
    // hides it, unless a bar menu is open.
    if (bar_.isVisible() && !bar_.geometry().contains(windowPoint) && !MenuOpen()) bar_.hide();
}

void MenuReveal::PointerGone() {
    if (bar_.isVisible() && !MenuOpen()) bar_.hide();
}

bool MenuReveal::MenuOpen() const {
    const QAction* active = bar_.activeAction();
    return active && active->menu() && active->menu()->isVisible();
}

}  // namespace toolkit
