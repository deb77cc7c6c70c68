#pragma once

#include "toolkit/CursorService.h"

namespace sim {

/**
 * A mouse pointer that nobody touches: it goes wherever the program moves it. `frozen` keeps it
 * where it is, as a window system that will not let a program move the pointer (Wayland) does.
 * The tests use it too, setting `position` as an operator's hand would.
 */
class ObedientCursor final : public toolkit::CursorService {
public:
    QPoint Position() const override { return position; }
    void SetPosition(const QPoint& desktopPosition) override {
        if (!frozen) position = desktopPosition;
    }

    QPoint position;
    bool frozen = false;
};

}  // namespace sim
