/*
 * Draws on a QImage given by pointer, in design pixels, with the image's device pixel ratio
 * mapping them to device pixels. Every drawing call goes through Paint, which opens a QPainter
 * limited to clip_, runs the drawing and then reports the changed design rectangle to the change
 * handler. A null image turns the drawing calls into nothing, though LineTo still moves the pen.
 */
#include "toolkit/Canvas.h"

#include "toolkit/Picture.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace toolkit {

namespace {
QRectF InDevicePixels(const QRect& rect, double ratio) {
    return QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
}
}  // namespace

Canvas::Canvas(QImage* target, ChangeHandler changed) : target_(target), changed_(std::move(changed)) {}

// A null image counts as ratio 1.0, so design and device pixels coincide.
double Canvas::Ratio() const { return target_->isNull() ? 1.0 : target_->devicePixelRatio(); }

void Canvas::Touch(const QRect& rect) {
    if (changed_) changed_(rect);
}

void Canvas::Paint(const std::function<void(QPainter&)>& paint, const QRect& affected) {
    if (target_->isNull()) return;
    {
        // The painter lives in this inner scope, so drawing is finished before the handler below
        // hears of it.
        QPainter painter(target_);
        if (!clip_.isEmpty()) painter.setClipRegion(clip_);
        paint(painter);
    }
    // The report is cut to the clip's bounds: affected (0,0,100,100) with a clip at (50,50,10,10)
    // reports (50,50,10,10).
    Touch(clip_.isEmpty() ? affected : affected.intersected(clip_.boundingRect()));
}

void Canvas::LineTo(int x, int y) {
    const QPoint from = penPosition_;
    const QPoint to(x, y);
    penPosition_ = to;
    if (target_->isNull()) return;
    // A box around both ends, widened by a pixel each side to cover the pen and antialiasing.
    const QRect affected = QRect(from, to).normalized().adjusted(-1, -1, 1, 1);
    // The small margin above 1 keeps a ratio that is 1 but for rounding on the plain-screen path.
    if (Ratio() > 1.01) {
        // Finer than a design pixel: straight lines cover the same design pixels as on a plain
        // screen, slanted ones are smooth instead of stepped.
        Paint(
            [&](QPainter& painter) {
                if (from.y() == to.y() || from.x() == to.x()) {
                    // From (10,5) to (4,5) fills x 5 to 10, and from (4,5) to (10,5) fills x 4 to
                    // 9: in both the end point is left out.
                    const QRect line =
                        from.y() == to.y()
                            ? QRect(std::min(from.x(), to.x() + 1), from.y(), std::abs(to.x() - from.x()), 1)
                            : QRect(from.x(), std::min(from.y(), to.y() + 1), 1, std::abs(to.y() - from.y()));
                    painter.fillRect(line, penColor_);
                    return;
                }
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(penColor_, 1.0, Qt::SolidLine, Qt::FlatCap));
                // The half-pixel offset runs the line through pixel centres.
                painter.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
            },
            affected);
        return;
    }
    // The end point belongs to the next line of a polyline, so it keeps its colour.
    const bool keepEnd = from != to && target_->rect().contains(to);
    // The end pixel is read before drawing and written back after, so it keeps its colour; a
    // zero-length line is drawn and keeps nothing.
    const QRgb endColor = keepEnd ? target_->pixel(to) : 0;
    Paint(
        [&](QPainter& painter) {
            painter.setPen(QPen(penColor_, 0));
            painter.drawLine(from, to);
        },
        affected);
    if (keepEnd) target_->setPixel(to, endColor);
}

void Canvas::FillRect(const QRect& rect) {
    Paint([&](QPainter& painter) { painter.fillRect(rect, brushColor_); }, rect);
}

void Canvas::Draw(int x, int y, const Picture& picture) {
    if (picture.Empty()) return;
    const QRect where(x, y, picture.Width(), picture.Height());
    Paint([&](QPainter& painter) { painter.drawImage(QPointF(x, y), picture.DrawableImageAt(Ratio())); }, where);
}

void Canvas::StretchDraw(const QRect& rect, const Picture& picture) {
    if (picture.Empty() || rect.width() <= 0 || rect.height() <= 0) return;
    const double ratio = Ratio();
    // The picture is sized in device pixels, so it is scaled once to the target's density.
    const QSize size(static_cast<int>(std::lround(rect.width() * ratio)),
                     static_cast<int>(std::lround(rect.height() * ratio)));
    Paint(
        [&](QPainter& painter) { painter.drawImage(QPointF(rect.topLeft()), picture.DrawableImageSized(size, ratio)); },
        rect);
}

void Canvas::CopyRect(const QRect& dest, const Picture& picture, const QRect& source) {
    if (picture.Empty()) return;
    CopyRect(dest, picture.Image(), source);
}

void Canvas::CopyRect(const QRect& dest, const QImage& image, const QRect& source) {
    if (image.isNull()) return;
    // The source rectangle is in the image's design pixels and is turned into its device pixels.
    const QRectF from = InDevicePixels(source, image.devicePixelRatio());
    Paint(
        [&](QPainter& painter) {
            // Source mode copies the alpha as well, overwriting the target instead of blending
            // with it.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // Smoothing is needed only when the image's density differs from the target's.
            if (!qFuzzyCompare(image.devicePixelRatio(), Ratio()))
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(dest), image, from);
        },
        dest);
}

}  // namespace toolkit
