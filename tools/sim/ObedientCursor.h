#pragma once

#include "toolkit/CursorService.h"

namespace sim {

/** A mouse pointer that nobody touches: it goes wherever the program moves it. */
class ObedientCursor final : public toolkit::CursorService {
public:
    QPoint Position() const override { return position_; }
    void SetPosition(const QPoint& desktopPosition) override { position_ = desktopPosition; }

private:
    QPoint position_;
};

}  // namespace sim
