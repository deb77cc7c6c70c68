#include "toolkit/ImageControl.h"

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
        const QImage& image = control->picture_.DrawableImage();
        if (control->stretch_) painter.drawImage(rect(), image);
        else painter.drawImage(QPoint(0, 0), image);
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
