#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <functional>

class QImage;
class QPainter;

namespace toolkit {

class Picture;

/**
 * Drawing operations on an image: a picture's pixels or a window's surface. The pen and brush
 * colours persist between calls, as does the pen position for MoveTo / LineTo.
 */
class Canvas {
public:
    using ChangeHandler = std::function<void(const QRect&)>;

    Canvas(QImage* target, ChangeHandler changed);

    void SetPenColor(const QColor& color) { penColor_ = color; }
    const QColor& PenColor() const { return penColor_; }
    void SetBrushColor(const QColor& color) { brushColor_ = color; }
    const QColor& BrushColor() const { return brushColor_; }

    void MoveTo(int x, int y) { penPosition_ = QPoint(x, y); }
    /** A one-pixel line in the pen colour, leaving out the end point. */
    void LineTo(int x, int y);

    /** Fills `rect` (right and bottom edges exclusive) with the brush colour. */
    void FillRect(const QRect& rect);

    /** Draws `picture` at its own size, honouring its transparency. */
    void Draw(int x, int y, const Picture& picture);

    /** Draws `picture` scaled smoothly into `rect`, honouring its transparency. */
    void StretchDraw(const QRect& rect, const Picture& picture);

    /** Copies `source` rectangle of `picture`'s pixels (transparency ignored) into `dest`. */
    void CopyRect(const QRect& dest, const Picture& picture, const QRect& source);

    /** Copies an image (a capture, a surface) scaled into `dest`. */
    void CopyRect(const QRect& dest, const QImage& image, const QRect& source);

    /**
     * Limits drawing to `clip` until it is cleared, as a repaint of part of a window only
     * touches that part. An empty region clears it.
     */
    void SetClip(const QRegion& clip) { clip_ = clip; }

    /** The pixels drawn on, for copying an area of a window's surface elsewhere. */
    const QImage& Pixels() const { return *target_; }

    /** Device pixels per design pixel of what is drawn on; every coordinate is in design pixels. */
    double Ratio() const;

private:
    /** Runs `paint` with a painter on the target, then reports the affected area. */
    void Paint(const std::function<void(QPainter&)>& paint, const QRect& affected);
    void Touch(const QRect& rect);

    QImage* target_;
    ChangeHandler changed_;
    QColor penColor_ = Qt::black;
    QColor brushColor_ = Qt::white;
    QPoint penPosition_;
    QRegion clip_;
};

}  // namespace toolkit
