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
    if (OnChangeFrame) OnChangeFrame(*this);
    Invalidate();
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
    timer_ = std::make_unique<toolkit::Timer>(scheduler_, interval_);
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
    if (transparentColor_ < 0 || bitMap_.Empty()) {
        shown_ = bitMap_.Image();
        return;
    }
    const QRgb key = 0xff000000u | (static_cast<QRgb>(transparentColor_) & 0x00ffffffu);
    shown_ = bitMap_.Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shown_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        for (int x = 0; x < shown_.width(); ++x) {
            if ((line[x] | 0xff000000u) == key) line[x] = 0;
        }
    }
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
    if (area.isEmpty() || left >= shown_.width()) return;
    const QRect source(static_cast<int>(left), 0, std::min<std::int64_t>(Width(), shown_.width() - left),
                       std::min(Height(), shown_.height()));
    painter.drawImage(QPoint(0, 0), shown_, source);
}

}  // namespace presentation
