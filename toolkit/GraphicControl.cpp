/*
 * GraphicControl backs each control with a Qt widget that Qt does not erase before painting. The
 * widget's paint event scales the painter from the widget's pixel size to the control's design
 * size and hands it to the derived Paint. The widget points back to its control, and the
 * destructor clears that pointer so a late paint event does nothing.
 */
#include "toolkit/GraphicControl.h"

#include "toolkit/Form.h"

#include <QPainter>
#include <QWidget>

namespace toolkit {

class GraphicControl::View final : public QWidget {
public:
    GraphicControl* control = nullptr;

    View() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!control) return;
        QPainter painter(this);
        // Derived controls paint in design pixels, whatever the view scale.
        const double scale = control->Owner().ViewScale();
        // The factor comes from the widget's actual size rather than from the view scale. For
        // example, a control 30 design pixels wide shown in a 60-pixel widget paints at factor 2,
        // so the design area fills the widget edge to edge.
        if (scale != 1.0) painter.scale(width() / double(control->Width()), height() / double(control->Height()));
        control->Paint(painter);
    }
};

GraphicControl::GraphicControl(Form& owner) : Control(owner, std::make_unique<View>()) {
    static_cast<View*>(Widget())->control = this;
    // New controls start as 30 by 30 design pixels.
    SetBounds(0, 0, 30, 30);
}

GraphicControl::~GraphicControl() { static_cast<View*>(Widget())->control = nullptr; }

void GraphicControl::Invalidate() { Widget()->update(); }

void GraphicControl::PaintNow() {
    // repaint paints at once, but only a visible widget can take it; a hidden one gets a queued
    // update instead.
    if (Widget()->isVisible())
        Widget()->repaint();
    else
        Widget()->update();
}

QColor GraphicControl::Color() { return Owner().Color(); }

double GraphicControl::PaintScale() const { return DeviceScale(); }

}  // namespace toolkit
