#pragma once

#include "toolkit/Control.h"

#include <QColor>

class QPainter;

namespace toolkit {

/**
 * The base of controls that paint themselves over their form: derived classes draw their
 * whole area in Paint, so nothing is erased underneath first and nothing flickers.
 */
class GraphicControl : public Control {
public:
    explicit GraphicControl(Form& owner);
    ~GraphicControl() override;

    /** Asks for a repaint of the control's area when messages are next processed. */
    void Invalidate();
    /** Repaints the control's area at once, even inside a handler that processes nothing. */
    void PaintNow();

    /** The control's own colour, taken from its form. */
    QColor Color();

protected:
    /** Paints the control's area, in design pixels. */
    virtual void Paint(QPainter& painter) = 0;
    /** Device pixels per design pixel on the screen being painted. */
    double PaintScale() const;

private:
    class View;
};

}  // namespace toolkit
