/*
 * The hint is a QLabel child of the window that ignores the mouse and sits at the window's top
 * middle. Show sizes its style from the view scale given, then starts the timer. When the timer
 * fires it calls Hide, which also stops the timer. Show stores the scale, so Place can reposition
 * the label at the same margin after a resize.
 */
#include "toolkit/HintOverlay.h"

#include <QLabel>
#include <QWidget>

#include <cmath>

namespace toolkit {

HintOverlay::HintOverlay(QWidget& window, Scheduler& scheduler)
    : window_(window), label_(new QLabel(&window)), timer_(scheduler, kShownMs) {
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setAlignment(Qt::AlignCenter);
    label_->hide();
    timer_.OnTimer = [this] { Hide(); };
}

HintOverlay::~HintOverlay() = default;

void HintOverlay::Show(const QString& text, double viewScale) {
    if (text.isEmpty()) return;
    viewScale_ = viewScale;
    // Design pixels become screen pixels, rounded. For example, the 16-pixel text at view scale
    // 2.5 becomes a 40-pixel font.
    const auto pixels = [viewScale](double design) { return static_cast<int>(std::lround(design * viewScale)); };
    // Light grey on a dark veil: read at once by whoever looks for it, gone before it is noticed
    // by anyone who does not.
    label_->setStyleSheet(QStringLiteral("QLabel { color: #d8d8d8; background: rgba(0, 0, 0, 200); "
                                         "border-radius: %1px; padding: %2px %3px; font-size: %4px; }")
                              .arg(pixels(6))
                              .arg(pixels(5))
                              .arg(pixels(12))
                              .arg(pixels(kTextPixels)));
    label_->setText(text);
    // The label must take its final size before Place centres it by its width.
    label_->adjustSize();
    Place();
    label_->show();
    label_->raise();
    timer_.SetEnabled(false);
    timer_.SetEnabled(true);
}

void HintOverlay::Hide() {
    timer_.SetEnabled(false);
    label_->hide();
}

bool HintOverlay::Visible() const { return label_->isVisible(); }

QString HintOverlay::Text() const { return label_->text(); }

void HintOverlay::Place() {
    // At view scale 1.5 the label sits 36 pixels down. In a 1920-wide window, a 400-wide label
    // goes to x = 760.
    const int top = static_cast<int>(std::lround(kTopMargin * viewScale_));
    label_->move((window_.width() - label_->width()) / 2, top);
}

}  // namespace toolkit
