#pragma once

#include <QPoint>

namespace toolkit {

/** The mouse pointer's desktop position. Tests hand in a fake pointer instead. */
class CursorService {
public:
    virtual ~CursorService() = default;

    virtual QPoint Position() const = 0;

    /** Asks to move the pointer; some window systems refuse, which reading back reveals. */
    virtual void SetPosition(const QPoint& desktopPosition) = 0;
};

}  // namespace toolkit
