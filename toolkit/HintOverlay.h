#pragma once

#include "toolkit/Timer.h"

#include <QString>

class QLabel;
class QWidget;

namespace toolkit {

class Scheduler;

/**
 * A short line laid quietly over a window for a few seconds (how to leave a full screen), large
 * enough to read from across a room, timed on the toolkit's clock. It takes no clicks and is no
 * part of the client area, so a capture of the show never holds it.
 */
class HintOverlay {
public:
    /** How long the hint stays. */
    static constexpr int kShownMs = 3000;
    /** The text's height in design pixels, at the view scale like the show. */
    static constexpr int kTextPixels = 16;
    /** Its distance from the window's top edge, in design pixels. */
    static constexpr int kTopMargin = 24;

    HintOverlay(QWidget& window, Scheduler& scheduler);
    ~HintOverlay();
    HintOverlay(const HintOverlay&) = delete;
    HintOverlay& operator=(const HintOverlay&) = delete;

    /** Shows `text` at the top middle of the window for kShownMs; empty shows nothing. */
    void Show(const QString& text, double viewScale);
    void Hide();
    bool Visible() const;
    QString Text() const;
    /** Keeps the hint in the middle of the window as the window changes size. */
    void Place();
    /** The hint's label, for tests and screenshots. */
    QLabel* Label() const { return label_; }

private:
    QWidget& window_;
    QLabel* label_;  // owned by the window
    double viewScale_ = 1.0;
    Timer timer_;
};

}  // namespace toolkit
