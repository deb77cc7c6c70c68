#include "toolkit/Canvas.h"

#include "toolkit/Picture.h"

#include <QImage>
#include <QPainter>

namespace toolkit {

Canvas::Canvas(QImage* target, ChangeHandler changed) : target_(target), changed_(std::move(changed)) {}

void Canvas::Touch(const QRect& rect) {
    if (changed_) changed_(rect);
}

void Canvas::Paint(const std::function<void(QPainter&)>& paint, const QRect& affected) {
    if (target_->isNull()) return;
    {
        QPainter painter(target_);
        if (!clip_.isEmpty()) painter.setClipRegion(clip_);
        paint(painter);
    }
    Touch(clip_.isEmpty() ? affected : affected.intersected(clip_.boundingRect()));
}

void Canvas::LineTo(int x, int y) {
    const QPoint from = penPosition_;
    const QPoint to(x, y);
    penPosition_ = to;
    if (target_->isNull()) return;
    // The end point belongs to the next line of a polyline, so it keeps its colour.
    const bool keepEnd = from != to && target_->rect().contains(to);
    const QRgb endColor = keepEnd ? target_->pixel(to) : 0;
    Paint(
        [&](QPainter& painter) {
            painter.setPen(QPen(penColor_, 0));
            painter.drawLine(from, to);
        },
        QRect(from, to).normalized().adjusted(-1, -1, 1, 1));
    if (keepEnd) target_->setPixel(to, endColor);
}

void Canvas::FillRect(const QRect& rect) {
    Paint([&](QPainter& painter) { painter.fillRect(rect, brushColor_); }, rect);
}

void Canvas::Draw(int x, int y, const Picture& picture) {
    if (picture.Empty()) return;
    const QRect where(x, y, picture.Width(), picture.Height());
    Paint([&](QPainter& painter) { painter.drawImage(QPoint(x, y), picture.DrawableImage()); }, where);
}

void Canvas::StretchDraw(const QRect& rect, const Picture& picture) {
    if (picture.Empty() || rect.width() <= 0 || rect.height() <= 0) return;
    Paint([&](QPainter& painter) { painter.drawImage(rect, picture.DrawableImage()); }, rect);
}

void Canvas::CopyRect(const QRect& dest, const Picture& picture, const QRect& source) {
    if (picture.Empty()) return;
    CopyRect(dest, picture.Image(), source);
}

void Canvas::CopyRect(const QRect& dest, const QImage& image, const QRect& source) {
    if (image.isNull()) return;
    Paint(
        [&](QPainter& painter) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(dest, image, source);
        },
        dest);
}

}  // namespace toolkit
