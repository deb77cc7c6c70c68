/*
 * Exercises TAnimated, a control that shows one frame of a picture strip and can step through the
 * frames on a timer. Each test builds a Stage: a virtual-clock toolkit harness, a form and the
 * strip, with an OnChangeFrame handler that records every announced frame, the elapsed virtual
 * time and whether play was still on. The tests drive the control only through its setters and
 * through the harness's WaitProcessing and ProcessMessages. They check frame wrapping, when
 * stepping starts, retimes and stops, what handlers may do inside a tick, how the bitmap sets the
 * height, the pixels painted for a frame and transparent colour, and when paints happen.
 */
#include "ToolkitHarness.h"
#include "presentation/TAnimated.h"
#include "toolkit/Form.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace {

using presentation::TAnimated;

// The harness clock starts at kStart; Elapsed subtracts it, so recorded times count from the
// stage's build. kStep is the interval most play tests use.
constexpr toolkit::Tick kStart = 1000;
constexpr int kStep = 100;

/** One strip control on a fresh virtual-clock toolkit, recording every frame change. */
struct Stage {
    // One announced frame change, as the strip reported it inside its OnChangeFrame handler.
    struct Change {
        int frame;
        toolkit::Tick at;  // milliseconds since the stage was built
        // Play() as seen inside the handler; it shows whether the stop at the end of a strip comes
        // after the last announcement or before it.
        bool playing;
        // Defaulted equality lets whole vectors of changes be compared.
        friend bool operator==(const Change&, const Change&) = default;
    };

    // Installs the recording handler; tests that replace OnChangeFrame first keep a copy of it and
    // call that copy, so recording continues.
    Stage() {
        strip.OnChangeFrame = [this](TAnimated& sender) {
            // Only this stage's strip may announce through the handler.
            EXPECT_EQ(&sender, &strip);
            changes.push_back({sender.Frame(), Elapsed(), sender.Play()});
        };
    }

    // Virtual milliseconds since the harness was built at kStart.
    toolkit::Tick Elapsed() const { return toolkit.clock.TickCount() - kStart; }

    // Projects the recorded changes onto their frames so one EXPECT_EQ can compare the whole
    // sequence.
    std::vector<int> Frames() const {
        std::vector<int> frames;
        for (const auto& change : changes) frames.push_back(change.frame);
        return frames;
    }

    // Projects the recorded changes onto their elapsed times.
    std::vector<toolkit::Tick> Times() const {
        std::vector<toolkit::Tick> times;
        for (const auto& change : changes) times.push_back(change.at);
        return times;
    }

    // Declaration order is construction order: the harness must exist before the form built on its
    // app, and the form before the strip placed on it; destruction runs the other way.
    testing_support::ToolkitHarness toolkit{kStart};
    toolkit::Form form{toolkit.app};
    TAnimated strip{form};
    std::vector<Change> changes;
};

TEST(TAnimated, StartsAsAStillThirtyPixelSquareOnOneFrame) {
    Stage stage;
    EXPECT_EQ(stage.strip.Width(), 30);
    EXPECT_EQ(stage.strip.Height(), 30);
    EXPECT_EQ(stage.strip.FrameCount(), 1);
    EXPECT_EQ(stage.strip.Frame(), 0);
    EXPECT_EQ(stage.strip.Interval(), 0);
    EXPECT_TRUE(stage.strip.Loop());
    EXPECT_FALSE(stage.strip.Reverse());
    EXPECT_FALSE(stage.strip.Play());
    // A negative transparent colour means no colour is made transparent.
    EXPECT_LT(stage.strip.TransparentColor(), 0);
    EXPECT_TRUE(stage.strip.BitMap().Empty());
}

TEST(TAnimated, FrameWrapsModuloTheCountAnyNegativeMeansTheLastAndOnlyAChangeIsAnnounced) {
    struct Case {
        const char* name;
        int frameCount;
        int from;
        int set;
        int frame;
    };
    // Worked wraps: 23 % 10 is 3 and INT_MAX % 10 is 7. Every negative value, including INT_MIN,
    // goes to the last frame rather than counting back from the end.
    const Case cases[] = {
        {"the count itself is frame 0", 10, 4, 10, 0},
        {"past the count wraps", 10, 4, 23, 3},
        {"a negative frame is the last, not a wrap from the end", 10, 4, -5, 9},
        {"the most negative frame is the last", 10, 4, INT_MIN, 9},
        {"the largest frame wraps", 10, 4, INT_MAX, 7},
        {"the current frame is no change", 10, 4, 4, 4},
        {"a frame wrapping onto the current one is no change", 10, 3, 13, 3},
        {"a negative frame on the last one is no change", 10, 9, -1, 9},
        {"a count below one counts as one", 0, 0, 5, 0},
        {"a negative count counts as one", -3, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        // The count is first raised to 10 so that `from` can be set, then the case's count is
        // applied; a new count leaves the current frame alone, so the cases with count 0 and -3
        // start from frame 0.
        stage.strip.SetFrameCount(10);
        stage.strip.SetFrame(c.from);
        stage.strip.SetFrameCount(c.frameCount);
        // Drops the announcements made while setting up, so only the SetFrame under test is
        // counted.
        stage.changes.clear();

        stage.strip.SetFrame(c.set);
        EXPECT_EQ(stage.strip.Frame(), c.frame);
        // A SetFrame that lands on the current frame must announce nothing, even when it reaches
        // it by wrapping or through a negative value.
        if (c.frame == c.from)
            EXPECT_TRUE(stage.changes.empty());
        else
            EXPECT_EQ(stage.Frames(), std::vector<int>{c.frame}) << "the handler sees the new frame stored";
    }
}

TEST(TAnimated, AFrameCountOnlyBoundsLaterFramesAndLeavesTheCurrentOne) {
    Stage stage;
    stage.strip.SetFrameCount(10);
    stage.strip.SetFrame(7);
    stage.changes.clear();
    // Lowering the count below the current frame neither moves the frame nor announces anything;
    // only later SetFrame calls are bounded by it.
    stage.strip.SetFrameCount(4);
    EXPECT_EQ(stage.strip.Frame(), 7);
    EXPECT_TRUE(stage.changes.empty());
    EXPECT_EQ(stage.strip.FrameCount(), 4);
}

TEST(TAnimated, PlayingStepsOneFramePerIntervalAndWithoutLoopStopsAtTheEndOfTheStrip) {
    struct Case {
        const char* name;
        int frameCount;
        int from;
        bool reverse;
        bool loop;
        int ticks;  // how many intervals the strip is given
        std::vector<int> frames;
        bool playingAfter;
    };
    // Without loop, play ends on the last frame going forward or on frame 0 in reverse. Starting
    // from that end first wraps and then plays the whole strip, so frame 3 forward gives 0, 1, 2,
    // 3.
    const Case cases[] = {
        {"forward from the first frame", 4, 0, false, false, 10, {1, 2, 3}, false},
        {"forward from the last frame plays the whole strip once more", 4, 3, false, false, 10, {0, 1, 2, 3}, false},
        {"reverse from the first frame wraps to the last", 4, 0, true, false, 10, {3, 2, 1, 0}, false},
        {"reverse from the middle", 4, 2, true, false, 10, {1, 0}, false},
        {"a single frame stops at the first tick without a change", 1, 0, false, false, 10, {}, false},
        {"a single frame in reverse too", 1, 0, true, false, 10, {}, false},
        {"looping forward wraps round", 4, 0, false, true, 6, {1, 2, 3, 0, 1, 2}, true},
        {"looping in reverse wraps round", 4, 1, true, true, 5, {0, 3, 2, 1, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.strip.SetFrameCount(c.frameCount);
        stage.strip.SetFrame(c.from);
        stage.strip.SetReverse(c.reverse);
        stage.strip.SetLoop(c.loop);
        stage.strip.SetInterval(kStep);
        stage.changes.clear();
        // Turning play on shows no frame at once; the first step comes one interval later.
        stage.strip.SetPlay(true);
        EXPECT_EQ(stage.strip.Frame(), c.from) << "starting to play shows no frame at once";

        // For example, 10 intervals of 100 ms give 1000 virtual ms, which is more than any
        // non-looping case needs.
        stage.toolkit.app.WaitProcessing(static_cast<toolkit::Tick>(c.ticks * kStep));
        EXPECT_EQ(stage.Frames(), c.frames);
        for (std::size_t i = 0; i < stage.changes.size(); ++i) {
            // The i-th change lands exactly (i + 1) intervals after play was set; for example, the
            // third change comes at 300.
            EXPECT_EQ(stage.changes[i].at, static_cast<toolkit::Tick>((i + 1) * kStep)) << "change " << i;
            EXPECT_TRUE(stage.changes[i].playing) << "change " << i << ": the last change comes before the stop";
        }
        EXPECT_EQ(stage.strip.Play(), c.playingAfter);
        if (!c.playingAfter) {
            // A stopped strip rests on the end it was heading for.
            const int last = c.reverse ? 0 : c.frameCount - 1;
            EXPECT_EQ(stage.strip.Frame(), last);
        }
    }
}

// A single frame has nowhere to step, so the first tick stops it at exactly 100 ms and not at 99.
TEST(TAnimated, WithoutLoopTheStopComesAtTheTickThatReachesTheEnd) {
    Stage stage;
    stage.strip.SetFrameCount(1);
    stage.strip.SetLoop(false);
    stage.strip.SetInterval(kStep);
    stage.strip.SetPlay(true);
    stage.toolkit.app.WaitProcessing(kStep - 1);
    EXPECT_TRUE(stage.strip.Play()) << "not before its first tick";
    stage.toolkit.app.WaitProcessing(1);
    EXPECT_FALSE(stage.strip.Play());

    // Played again after the stop, it starts timing afresh from the moment Play is set.
    stage.strip.SetFrameCount(3);
    stage.toolkit.app.WaitProcessing(kStep * 5);
    const toolkit::Tick restart = stage.Elapsed();
    stage.strip.SetPlay(true);
    stage.toolkit.app.WaitProcessing(kStep * 5);
    // Frames 1 and 2 at one and two intervals after the restart, then the stop on the last frame.
    EXPECT_EQ(stage.Frames(), (std::vector<int>{1, 2}));
    EXPECT_EQ(stage.Times(), (std::vector<toolkit::Tick>{restart + kStep, restart + 2 * kStep}));
    EXPECT_FALSE(stage.strip.Play());
}

// With no positive interval nothing steps, but Play stays on. A new interval times its first step
// from the moment it is set, not from the old period.
TEST(TAnimated, WithoutAPositiveIntervalPlayingStandsStillUntilOneIsSetAndEachNewIntervalRestartsTheTiming) {
    Stage stage;
    stage.strip.SetFrameCount(100);
    stage.strip.SetPlay(true);
    stage.toolkit.app.WaitProcessing(1000);
    EXPECT_TRUE(stage.changes.empty());
    EXPECT_TRUE(stage.strip.Play());

    stage.strip.SetInterval(kStep);  // at 1001
    stage.toolkit.app.WaitProcessing(150);
    // 1101 is the 1001 at which the interval was set plus one 100 ms interval.
    EXPECT_EQ(stage.Times(), (std::vector<toolkit::Tick>{1101}));

    stage.strip.SetInterval(200);  // at 1152, half way through a period of the old interval
    stage.toolkit.app.WaitProcessing(50);
    stage.strip.SetInterval(200);  // the same interval again does not restart the timing
    stage.toolkit.app.WaitProcessing(400);
    // 1352 is 1152 + 200, not the 1201 the old period would give; 1552 is 1352 + 200, because
    // setting 200 again at 1202 left the timing alone.
    EXPECT_EQ(stage.Times(), (std::vector<toolkit::Tick>{1101, 1352, 1552}));

    stage.strip.SetInterval(0);  // at 1604: still playing, standing still
    stage.toolkit.app.WaitProcessing(1000);
    // Interval 0 stops the stepping: no fourth change arrives in 1000 ms.
    EXPECT_EQ(stage.changes.size(), 3u);
    EXPECT_TRUE(stage.strip.Play());

    stage.strip.SetPlay(false);  // no timer runs on; playing again waits a full interval
    stage.strip.SetInterval(kStep);
    stage.toolkit.app.WaitProcessing(1000);
    EXPECT_EQ(stage.changes.size(), 3u);
    const toolkit::Tick start = stage.Elapsed();
    stage.strip.SetPlay(true);
    stage.toolkit.app.WaitProcessing(kStep);
    // The first step after play is set again comes a full interval later, so no timer kept running
    // while play was off.
    EXPECT_EQ(stage.changes.back().at, start + kStep);
}

// A handler that calls SetInterval or SetPlay during a tick takes effect from that tick onwards.
TEST(TAnimated, AHandlerMayStopOrRetimeThePlayInsideATick) {
    Stage stage;
    stage.strip.SetFrameCount(10);
    stage.strip.SetInterval(kStep);
    // Keeps the recording handler so that the replacement handlers can chain to it.
    auto record = stage.strip.OnChangeFrame;
    stage.strip.OnChangeFrame = [&](TAnimated& sender) {
        record(sender);
        if (sender.Frame() == 2) sender.SetInterval(300);
        if (sender.Frame() == 4) sender.SetPlay(false);
    };
    stage.strip.SetPlay(true);
    stage.toolkit.app.WaitProcessing(3000);
    EXPECT_EQ(stage.Frames(), (std::vector<int>{1, 2, 3, 4}));
    // The change to 300 at frame 2 (at 200) puts frame 3 at 500 and frame 4 at 800, where the
    // handler stops play.
    EXPECT_EQ(stage.Times(), (std::vector<toolkit::Tick>{100, 200, 500, 800}));
    EXPECT_FALSE(stage.strip.Play());

    // The last tick of a strip without loop, whose handler stops the play itself as well.
    stage.strip.SetFrame(7);
    stage.strip.SetLoop(false);
    stage.strip.OnChangeFrame = [&](TAnimated& sender) {
        record(sender);
        if (sender.Frame() == 9) sender.SetPlay(false);
    };
    stage.strip.SetPlay(true);
    stage.toolkit.app.WaitProcessing(3000);
    // Frames 8 and 9 are played; the handler's stop on frame 9 and the strip's own stop at its end
    // together leave the strip stopped on 9.
    EXPECT_EQ(stage.Frames(), (std::vector<int>{1, 2, 3, 4, 7, 8, 9}));
    EXPECT_FALSE(stage.strip.Play());
    EXPECT_EQ(stage.strip.Frame(), 9);
}

TEST(TAnimated, AHiddenStripKeepsSteppingUntilStopped) {
    Stage stage;
    stage.form.Show();
    stage.strip.SetFrameCount(3);
    stage.strip.SetInterval(kStep);
    stage.strip.SetPlay(true);
    // Hiding the strip does not pause it: three frames looping by default give 1, 2, 0, 1 over
    // four intervals.
    stage.strip.SetVisible(false);
    stage.toolkit.app.WaitProcessing(4 * kStep);
    EXPECT_EQ(stage.Frames(), (std::vector<int>{1, 2, 0, 1}));
    EXPECT_TRUE(stage.strip.Play());
}

TEST(TAnimated, AStripSetsTheHeightButNotTheWidthOrTheFrame) {
    struct Case {
        const char* name;
        QImage picture;
        int height;
    };
    QImage tall(120, 55, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    // The bounds set a height of 10, yet an empty picture resets the height to the 30 of creation,
    // while a 55-high strip sets 55; the width set by SetBounds (40) and the frame stay as they
    // were.
    const Case cases[] = {
        {"a strip gives its height", tall, 55},
        {"an empty picture gives the height at creation", QImage(), 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.strip.SetFrameCount(3);
        stage.strip.SetFrame(2);
        stage.strip.SetBounds(5, 6, 40, 10);
        stage.strip.SetBitMap(c.picture);
        EXPECT_EQ(stage.strip.Height(), c.height);
        EXPECT_EQ(stage.strip.Width(), 40);
        EXPECT_EQ(stage.strip.Frame(), 2);
        EXPECT_EQ(stage.strip.BitMap().Height(), c.picture.height());
    }
}

TEST(TAnimated, ShowsItsFrameOfTheStripWithTheTransparentColourInTheFormsColour) {
    // Frames of 20 by 10, three side by side in a 60-wide strip; the count of 4 leaves frame 3
    // past the strip's width.
    constexpr int kFrameWidth = 20, kFrameHeight = 10, kFrames = 3;
    const QRgb fills[kFrames] = {qRgb(200, 0, 0), qRgb(0, 150, 0), qRgb(0, 0, 220)};
    const QRgb magenta = qRgb(255, 0, 255);
    const QRgb teal = qRgb(0, 128, 128);  // not the default, so the form's own colour shows
    const QRgb white = qRgb(255, 255, 255);
    // Every frame is filled with its own colour and has a magenta pixel at (3, 4).
    QImage strip(kFrameWidth * kFrames, kFrameHeight, QImage::Format_RGB32);
    for (int k = 0; k < kFrames; ++k) {
        for (int y = 0; y < kFrameHeight; ++y)
            for (int x = 0; x < kFrameWidth; ++x) strip.setPixel(k * kFrameWidth + x, y, fills[k]);
        strip.setPixel(k * kFrameWidth + 3, 4, magenta);
    }

    struct Case {
        const char* name;
        bool withStrip;
        int frame;
        // A 0xRRGGBB value or a negative value for none; 0xff00ff is the magenta mark, and
        // 0x009600 matches fills[1], qRgb(0, 150, 0).
        std::int32_t transparent;
        QRgb body;
        QRgb marked;
    };
    // Transparent pixels and a frame past the strip both show the form's teal; a strip with no
    // bitmap paints white.
    const Case cases[] = {
        {"the first frame copied", true, 0, -1, fills[0], magenta},
        {"the middle frame copied", true, 1, -1, fills[1], magenta},
        {"the last frame with magenta shown as the form's colour", true, 2, 0xff00ff, fills[2], teal},
        {"a transparent colour that is not there changes nothing", true, 1, 0x123456, fills[1], magenta},
        {"the frame's own colour made transparent", true, 1, 0x009600, teal, magenta},
        {"a frame past the strip shows the form's colour", true, 3, -1, teal, teal},
        {"no strip is a white area", false, 0, -1, white, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.form.SetClientSize(100, 50);
        stage.form.SetColor(QColor(teal));
        // The strip covers exactly x 30 to 49 and y 20 to 29 of the 100 by 50 client area.
        stage.strip.SetBounds(30, 20, kFrameWidth, kFrameHeight);
        stage.strip.SetFrameCount(4);
        if (c.withStrip) stage.strip.SetBitMap(strip);
        stage.strip.SetFrame(c.frame);
        stage.strip.SetTransparentColor(c.transparent);
        stage.form.Show();
        stage.toolkit.app.ProcessMessages();

        const QImage capture = stage.form.CaptureClient();
        // ORing in full alpha makes the comparison ignore whatever alpha the capture holds.
        const auto at = [&](int x, int y) { return capture.pixel(30 + x, 20 + y) | 0xff000000u; };
        EXPECT_EQ(QColor(at(0, 0)), QColor(c.body));
        EXPECT_EQ(QColor(at(kFrameWidth - 1, kFrameHeight - 1)), QColor(c.body));
        EXPECT_EQ(QColor(at(3, 4)), QColor(c.marked));
        // The pixels just outside the bounds, at x 29 and x 50, must keep the form's colour.
        EXPECT_EQ(QColor(capture.pixel(29, 20) | 0xff000000u), QColor(teal)) << "nothing painted left of it";
        EXPECT_EQ(QColor(capture.pixel(30 + kFrameWidth, 20) | 0xff000000u), QColor(teal))
            << "nothing painted right of it";
    }
}

/** Counts the paint events a widget receives. */
class PaintCounter final : public QObject {
public:
    // Paint events seen since the filter was installed.
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Only counts; the base result lets the event reach the widget, so the widget still
        // paints.
        return QObject::eventFilter(watched, event);
    }
};

TEST(TAnimated, ANewFrameIsPaintedAtOnceAColourChangeAtTheNextMessagesAndNothingElseIs) {
    // A new frame is on the screen before its change is announced, so a handler that holds
    // the program on it shows it; a colour change waits for the next messages.
    struct Case {
        // atOnce means painted during the call itself, before any messages are processed;
        // repainted means painted by the time the following ProcessMessages returns.
        const char* name;
        std::function<void(TAnimated&)> change;
        bool atOnce;
        bool repainted;
    };
    // With 4 frames, SetFrame(5) wraps to 1, the current frame; 0xff0000 is the colour already set
    // in the setup.
    const Case cases[] = {
        {"a new frame", [](TAnimated& s) { s.SetFrame(2); }, true, true},
        {"the current frame", [](TAnimated& s) { s.SetFrame(1); }, false, false},
        {"a frame wrapping onto the current one", [](TAnimated& s) { s.SetFrame(5); }, false, false},
        {"a frame count", [](TAnimated& s) { s.SetFrameCount(3); }, false, false},
        {"a new transparent colour", [](TAnimated& s) { s.SetTransparentColor(0x00ff00); }, false, true},
        {"the same transparent colour", [](TAnimated& s) { s.SetTransparentColor(0xff0000); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.form.SetClientSize(60, 40);
        QImage strip(120, 30, QImage::Format_RGB32);
        strip.fill(Qt::black);
        stage.strip.SetBitMap(strip);
        stage.strip.SetFrameCount(4);
        stage.strip.SetFrame(1);
        stage.strip.SetTransparentColor(0xff0000);
        stage.form.Show();
        stage.toolkit.app.ProcessMessages();
        // Installed only after the first show and ProcessMessages, so the initial paints are not
        // counted.
        PaintCounter counter;
        stage.strip.Widget()->installEventFilter(&counter);

        c.change(stage.strip);
        EXPECT_EQ(counter.paints > 0, c.atOnce);
        stage.toolkit.app.ProcessMessages();
        EXPECT_EQ(counter.paints > 0, c.repainted);
        stage.strip.Widget()->removeEventFilter(&counter);
    }
}

}  // namespace

namespace {

/** A strip of `frames` frames, 20 by 20, each all one colour of `colours`. */
QImage ColouredStrip(const std::vector<QRgb>& colours) {
    // One 20 by 20 frame per colour, side by side, so the strip is 20 pixels wide for each colour.
    QImage strip(20 * static_cast<int>(colours.size()), 20, QImage::Format_RGB32);
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) strip.setPixel(20 * static_cast<int>(i) + x, y, colours[i]);
    return strip;
}

TEST(TAnimated, TheLastFrameIsOnTheScreenWhenItsHandlerHoldsTheProgramOnIt) {
    // A scene's end handler waits without processing anything; what the room sees meanwhile
    // is what the screen holds, so read the screen, not the frame number.
    const std::vector<QRgb> colours{0xff102030, 0xff405060, 0xff708090, 0xffa0b0c0};
    Stage stage;
    stage.form.SetClientSize(60, 40);
    // The strip's bounds centre on client point (20, 20), which the handler samples.
    stage.strip.SetBounds(10, 10, 20, 20);
    stage.strip.SetBitMap(ColouredStrip(colours));
    stage.strip.SetFrameCount(4);
    stage.strip.SetInterval(50);
    stage.strip.SetLoop(false);
    stage.form.Show();
    stage.toolkit.app.ProcessMessages();
    std::vector<QRgb> onScreen;
    // Reads the real screen instead of Frame(), because what matters is what is displayed while
    // the handler runs.
    stage.strip.OnChangeFrame = [&](TAnimated& sender) {
        const QImage screen = stage.form.Window()->screen()->grabWindow(stage.form.Window()->winId()).toImage();
        const QPoint middle = stage.form.ClientWidget()->mapTo(stage.form.Window(), QPoint(20, 20));
        onScreen.push_back(screen.pixel(middle) | 0xff000000u);
        // WaitBusy holds the program on the last frame without processing messages; the frame must
        // already be on the screen.
        if (sender.Frame() == 3) stage.toolkit.app.WaitBusy(1000);
    };
    stage.strip.SetPlay(true);
    stage.toolkit.app.WaitProcessing(400);
    // Frame 0 is the starting frame and is never announced, so the three changes show colours 1 to
    // 3.
    EXPECT_EQ(onScreen, (std::vector<QRgb>{colours[1], colours[2], colours[3]}));
}

TEST(TAnimated, AnIntervalOfOneStepsAsFastAsADesktopTimerNotEveryMillisecond) {
    // The admiral's blink is four frames at interval 1: a millisecond a frame would be over
    // before a display could show it.
    Stage stage;
    stage.strip.SetBitMap(ColouredStrip({0xff000000, 0xff111111, 0xff222222, 0xff333333}));
    stage.strip.SetFrameCount(4);
    // Interval 1 with four frames and no loop gives three changes, 1, 2 and 3, before the stop.
    stage.strip.SetInterval(1);
    stage.strip.SetLoop(false);
    stage.strip.SetPlay(true);
    stage.toolkit.app.WaitProcessing(100);
    const std::vector<toolkit::Tick> times = stage.Times();
    ASSERT_EQ(times.size(), 3u);
    // Each step is at least 16 ms after the one before, so the three changes span at least 32 ms.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 16);
    EXPECT_GE(times.back() - times.front(), 32) << "the blink lasts long enough to be seen";
}

}  // namespace
