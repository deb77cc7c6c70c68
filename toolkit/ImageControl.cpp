/*
 * ImageControl draws its picture in a plain widget, which paints nothing when the picture is
 * empty. Stretched, the picture is asked for at the widget's size in device pixels. Otherwise the
 * painter is scaled by the view scale, and the picture is asked for at the scale times the
 * screen's pixel ratio. Changing the picture or the stretch only queues a repaint.
 */
#include "toolkit/ImageControl.h"

#include "toolkit/Form.h"

#include <QPainter>
#include <QWidget>

namespace toolkit {

class ImageControl::View final : public QWidget {
public:
    ImageControl* control = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!control || control->picture_.Empty()) return;
        QPainter painter(this);
        const Picture& picture = control->picture_;
        const double ratio = devicePixelRatioF();
        if (control->stretch_) {
            // For example, a 200 by 100 widget on a ratio-2 screen asks for a 400 by 200 image.
            const QSize size = (QSizeF(this->size()) * ratio).toSize();
            painter.drawImage(QPointF(0, 0), picture.DrawableImageSized(size, ratio));
        } else {
            // The picture is as many design pixels wide as it says, wherever it is shown.
            const double scale = control->Owner().ViewScale();
            painter.scale(scale, scale);
            // At view scale 1.5 on a ratio-2 screen, the picture is asked for at 3 device pixels
            // per design pixel.
            painter.drawImage(QPointF(0, 0), picture.DrawableImageAt(scale * ratio));
        }
    }
};

ImageControl::ImageControl(Form& owner) : Control(owner, std::make_unique<View>()) {
    static_cast<View*>(Widget())->control = this;
}

void ImageControl::PictureChanged() { Widget()->update(); }

void ImageControl::SetStretch(bool stretch) {
    stretch_ = stretch;
    Widget()->update();
}

}  // namespace toolkit
