#include "presentation/TAnimated.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Timer.h"

#include <QPainter>

#include <algorithm>

namespace presentation {

namespace {
// The height a control keeps when it is given a picture without one, its size at creation.
constexpr int kDefaultSide = 30;

// The quickest a desktop timer ticks: one frame of a 60 Hz display. An interval of 1 means
// "as fast as the timer allows", and a blink of three frames must last long enough to be seen.
constexpr std::int32_t kFastestIntervalMs = 16;
}  // namespace

TAnimated::TAnimated(toolkit::Form& owner) : GraphicControl(owner), scheduler_(owner.App().GetScheduler()) {
    SetBounds(Left(), Top(), kDefaultSide, kDefaultSide);
}

TAnimated::~TAnimated() = default;

void TAnimated::SetBitMap(const toolkit::Picture& bitMap) {
    bitMap_ = bitMap;
    PrepareStrip();
    SetHeight(bitMap_.Height() > 0 ? bitMap_.Height() : kDefaultSide);
    Invalidate();
}

void TAnimated::SetBitMap(const QImage& bitMap) {
    toolkit::Picture picture;
    if (!bitMap.isNull()) picture.Assign(bitMap);
    SetBitMap(picture);
}

void TAnimated::SetFrameCount(std::int32_t frameCount) {
    // Frame wraps modulo the count, so a count below 1 would leave no frame to show.
    frameCount_ = std::max<std::int32_t>(frameCount, 1);
}

void TAnimated::SetFrame(std::int32_t frame) {
    const std::int32_t wrapped = frame < 0 ? frameCount_ - 1 : frame % frameCount_;
    if (wrapped == frame_) return;
    frame_ = wrapped;
    // The new frame is on the screen before anyone is told of it: a handler that waits on the
    // last frame of a scene holds that frame, not the one before.
    PaintNow();
    if (OnChangeFrame) OnChangeFrame(*this);
}

void TAnimated::SetInterval(std::int32_t ms) {
    if (ms == interval_) return;
    // May run inside the old timer's own tick (from an OnChangeFrame handler); the toolkit
    // allows a timer to be destroyed there.
    timer_.reset();
    interval_ = ms;
    if (play_ && interval_ > 0) StartTimer();
}

void TAnimated::SetPlay(bool play) {
    if (play == play_) return;
    play_ = play;
    if (!play_)
        timer_.reset();
    else if (interval_ > 0)
        StartTimer();
}

void TAnimated::SetTransparentColor(std::int32_t color) {
    if (color == transparentColor_) return;
    transparentColor_ = color;
    PrepareStrip();
    Invalidate();
}

void TAnimated::StartTimer() {
    timer_ = std::make_unique<toolkit::Timer>(scheduler_, std::max(interval_, kFastestIntervalMs));
    timer_->OnTimer = [this] { Step(); };
    timer_->SetEnabled(true);
}

void TAnimated::Step() {
    // Everything after SetFrame reads members afresh: the OnChangeFrame handler may have
    // stopped playing, changed the interval or replaced the timer this tick came from.
    const bool backwards = reverse_;
    SetFrame(backwards ? frame_ - 1 : frame_ + 1);
    const bool atEnd = backwards ? frame_ == 0 : frame_ == frameCount_ - 1;
    if (atEnd && !loop_) {
        // Stopping at the end is not a change the program asked for, so it bypasses SetPlay.
        play_ = false;
        timer_.reset();
    }
}

void TAnimated::PrepareStrip() {
    shown_ = QImage();
    shownRatio_ = 0;
}

void TAnimated::PrepareStrip(int ratio) {
    shownRatio_ = ratio;
    const QImage copy = ratio > 1 ? bitMap_.Copy(ratio) : QImage();
    const QImage& source = copy.isNull() ? bitMap_.Image() : copy;
    QImage keyed = transparentColor_ < 0 ? source
                                         : toolkit::CutOut(source, static_cast<QRgb>(transparentColor_) & 0x00ffffffu)
                                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Cut out first, then scaled: the key colour never bleeds into a figure's edge.
    const QSize size(bitMap_.Width() * ratio, bitMap_.Height() * ratio);
    if (keyed.size() != size) keyed = keyed.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    keyed.setDevicePixelRatio(ratio);
    shown_ = keyed;
}

void TAnimated::Paint(QPainter& painter) {
    const QRect area(0, 0, Width(), Height());
    if (bitMap_.Empty()) {
        painter.fillRect(area, Qt::white);
        return;
    }
    // Keyed-out pixels and any part of the frame past the strip's end show the control's colour.
    painter.fillRect(area, Color());
    const std::int64_t left = static_cast<std::int64_t>(frame_) * Width();
    if (area.isEmpty() || left >= bitMap_.Width()) return;
    const double scale = PaintScale();
    const int ratio = toolkit::DrawingRatioFor(scale);
    if (ratio != shownRatio_) PrepareStrip(ratio);
    const QRect source(static_cast<int>(left), 0, std::min<std::int64_t>(Width(), bitMap_.Width() - left),
                       std::min(Height(), bitMap_.Height()));
    if (std::abs(scale - ratio) > 0.01) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(source.translated(static_cast<int>(-left), 0)), shown_,
                      QRectF(source.x() * ratio, source.y() * ratio, source.width() * ratio, source.height() * ratio));
}

}  // namespace presentation
