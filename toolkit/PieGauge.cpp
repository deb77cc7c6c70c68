/*
 * Paints a round gauge: a white disc with a slice in the fore colour covering progress percent of
 * it, clockwise from twelve o'clock. SetProgress clamps to 0..100 and repaints only on a change;
 * SetForeColor always repaints.
 */
#include "toolkit/PieGauge.h"

#include <QPainter>
#include <QWidget>

namespace toolkit {

class PieGauge::View final : public QWidget {
public:
    PieGauge* gauge = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by half a pixel so the antialiased rim is not clipped at the widget's edge.
        const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(disc);
        if (gauge && gauge->progress_ > 0) {
            painter.setBrush(gauge->foreColor_);
            // Qt measures angles in 1/16 degree, counter-clockwise from three o'clock.
            const int span = -gauge->progress_ * 360 * 16 / 100;
            // A progress of 25 gives a span of -25*360*16/100 = -1440, a quarter turn; the
            // negative span runs clockwise.
            if (gauge->progress_ >= 100)
                painter.drawEllipse(disc);
            else
                painter.drawPie(disc, 90 * 16, span);
        }
    }
};

PieGauge::PieGauge(Form& owner) : Control(owner, std::make_unique<View>()) {
    static_cast<View*>(Widget())->gauge = this;
}

void PieGauge::SetProgress(int progress) {
    progress = std::clamp(progress, 0, 100);
    if (progress == progress_) return;
    progress_ = progress;
    Widget()->update();
}

void PieGauge::SetForeColor(const QColor& color) {
    foreColor_ = color;
    Widget()->update();
}

}  // namespace toolkit
