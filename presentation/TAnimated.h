#pragma once

#include "toolkit/GraphicControl.h"
#include "toolkit/Picture.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>

namespace toolkit {
class Form;
class Scheduler;
class Timer;
}  // namespace toolkit

namespace presentation {

/**
 * Shows one frame of a strip of pictures laid side by side, each frame as wide as the control,
 * and steps through them on the toolkit's clock while playing. The characters' idle and
 * talking animations run on it.
 */
class TAnimated final : public toolkit::GraphicControl {
public:
    /** TransparentColor's value for "every pixel is copied". */
    static constexpr std::int32_t kNoTransparentColor = -1;

    explicit TAnimated(toolkit::Form& owner);
    ~TAnimated() override;

    /** Copies the strip and takes its height (30 for a picture without one); Width and Frame stay. */
    void SetBitMap(const toolkit::Picture& bitMap);
    void SetBitMap(const QImage& bitMap);
    const toolkit::Picture& BitMap() const { return bitMap_; }

    /** Only stored: it bounds Frame's wrap-around, it does not cut the strip. Below 1 counts as 1. */
    void SetFrameCount(std::int32_t frameCount);
    std::int32_t FrameCount() const { return frameCount_; }

    /** Wraps modulo FrameCount; any negative frame means the last one. Fires OnChangeFrame on a change. */
    void SetFrame(std::int32_t frame);
    std::int32_t Frame() const { return frame_; }

    /** Milliseconds between frames; 0 or less stands still, even while playing. Restarts the timing. */
    void SetInterval(std::int32_t ms);
    std::int32_t Interval() const { return interval_; }

    /** Starts or stops stepping; the first step comes one interval later. */
    void SetPlay(bool play);
    bool Play() const { return play_; }

    /** Whether playing goes on past the end of the strip; read at each step. */
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    /** Whether playing steps backwards, ending at frame 0; read at each step. */
    void SetReverse(bool reverse) { reverse_ = reverse; }
    bool Reverse() const { return reverse_; }

    /** An RGB value 0xRRGGBB whose pixels show the control's colour, or negative for none. */
    void SetTransparentColor(std::int32_t color);
    std::int32_t TransparentColor() const { return transparentColor_; }

    std::function<void(TAnimated&)> OnChangeFrame;

protected:
    void Paint(QPainter& painter) override;

private:
    void Step();
    void StartTimer();
    /** Forgets the strip made for the screen; Paint makes it again at the screen's density. */
    void PrepareStrip();
    void PrepareStrip(int ratio);

    toolkit::Scheduler& scheduler_;
    toolkit::Picture bitMap_;
    // The strip as painted: the transparent colour keyed out once here, so a frame change only
    // copies pixels already in memory.
    QImage shown_;
    int shownRatio_ = 0;
    std::int32_t frameCount_ = 1;
    std::int32_t frame_ = 0;
    std::int32_t interval_ = 0;
    std::int32_t transparentColor_ = kNoTransparentColor;
    bool loop_ = true;
    bool reverse_ = false;
    bool play_ = false;
    // Exists only while stepping; a new one is made on every restart so that timing always
    // counts a full interval from the moment of the change.
    std::unique_ptr<toolkit::Timer> timer_;
};

}  // namespace presentation
