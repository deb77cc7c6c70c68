/*
 * Drives a QPushButton from the program's design bounds and font: each change of caption, font,
 * bounds, widest width or glyph reruns FitCaption, which widens the shown bounds about the given
 * centre and then lowers the font's pixel size until NeededWidth fits. A glyph is either the
 * built-in cross drawn after the caption or a picture strip split into an enabled and a disabled
 * square. ApplyViewScale redoes the caption font and the glyph for the new scale, and a click sets
 * the form's modal result before OnClick runs.
 */
#include "toolkit/Button.h"

#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "toolkit/TextLayouts.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {
QPushButton* AsButton(QWidget* widget) { return static_cast<QPushButton*>(widget); }

// The style draws a button's caption inside a margin and a frame on each side, and a glyph with
// a gap before the caption. They do not grow with the view scale: the design's scale is the one
// where a caption has the least room.
constexpr int kGlyphGap = 4;
// A caption shrinks no further than this share of its size: below, a button's word is no longer read.
constexpr double kSmallestShare = 0.75;

// The cross is drawn, not scaled, so it stays sharp at any size.
QIcon CancelGlyph(double deviceScale) {
    // At a device scale of 1.5 the pixmap is 24 pixels square; painter.scale lets the lines below
    // stay in a 16-unit frame.
    const int side = static_cast<int>(std::lround(16 * deviceScale));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(deviceScale, deviceScale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc0, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(3, 3, 13, 13);
    painter.drawLine(13, 3, 3, 13);
    return QIcon(pixmap);
}
}  // namespace

Button::Button(Form& owner) : Control(owner, std::make_unique<QPushButton>()) {
    // With autoDefault off a focused button does not take Enter on its own; only SetDefault makes
    // a button the default.
    AsButton(Widget())->setAutoDefault(false);
    QObject::connect(AsButton(Widget()), &QPushButton::clicked, [this] { Dispatch([this] { Click(); }); });
}

Button::~Button() = default;

void Button::SetCaption(const QString& caption) {
    caption_ = caption;
    AsButton(Widget())->setText(caption);
    FitCaption();
}

// Until SetFont is called, designFont_ is empty and the form's font is the design font.
Font Button::DesignFont() const { return designFont_ ? *designFont_ : Owner().GetFont(); }

void Button::SetFont(const Font& font) {
    designFont_ = font;
    Control::SetFont(font);
    FitCaption();
}

void Button::SetBounds(int left, int top, int width, int height) {
    // The given bounds are kept before the widget is placed, since FitCaption may replace the
    // shown bounds with wider ones about their centre.
    given_ = QRect(left, top, width, height);
    Control::SetBounds(left, top, width, height);
    FitCaption();
}

void Button::SetWidest(int widest) {
    widest_ = widest;
    FitCaption();
}

int Button::GlyphWidth() const {
    // 16 is the cross's design size; a strip's glyph is one square, its width divided by the
    // number of states.
    if (builtInGlyph_ == Glyph::Cancel) return 16 + kGlyphGap;
    if (glyph_ && glyphStates_ > 0) return glyph_->Width() / glyphStates_ + kGlyphGap;
    return 0;
}

int Button::NeededWidth(const Font& font) const {
    const QWidget* button = Widget();
    // The style's margin and frame count once on each side of the caption.
    const int padding = 2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                             button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    const QFontMetricsF metrics(ToQFont(font));
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(WithoutAccessMarks(caption_)))) + GlyphWidth() +
           padding;
}

void Button::FitCaption() {
    // Without a caption, or before any bounds with a width, there is nothing to fit.
    if (caption_.isEmpty() || given_.width() <= 0) return;
    const Font design = DesignFont();
    // Wider first, as far as the button may grow, keeping its centre.
    const int width = std::clamp(NeededWidth(design), given_.width(), std::max(given_.width(), widest_));
    // Widening 80 to 100 at left 10 moves the left to 0, half the growth on each side.
    Control::SetBounds(given_.left() - (width - given_.width()) / 2, given_.top(), width, given_.height());
    // A design size of 13 gives ceil(9.75) = 10, the smallest the caption goes.
    const int smallest = std::max(1, static_cast<int>(std::ceil(design.pixelSize * kSmallestShare)));
    Font font = design;
    while (font.pixelSize > smallest && NeededWidth(font) > width) --font.pixelSize;
    // Cleared first, so a caption that fits again after widening goes back to the design font.
    shrunkFont_.reset();
    if (font.pixelSize != design.pixelSize) shrunkFont_ = font;
    ShowCaptionFont();
}

void Button::ShowCaptionFont() {
    if (shrunkFont_)
        Widget()->setFont(ScreenFont(*shrunkFont_, Owner().ViewScale()));
    else if (designFont_)
        Widget()->setFont(ScreenFont(*designFont_, Owner().ViewScale()));
    else
        // The form's font, as the button has from its parent.
        Widget()->setFont(QFont());
}

void Button::SetDefault(bool isDefault) {
    AsButton(Widget())->setDefault(isDefault);
    if (isDefault) Owner().SetDefaultButton(this);
}

void Button::SetCancel(bool isCancel) {
    if (isCancel) Owner().SetCancelButton(this);
}

void Button::SetGlyph(Glyph glyph) {
    QPushButton* button = AsButton(Widget());
    builtInGlyph_ = glyph;
    // A built-in glyph replaces any picture strip.
    if (glyph != Glyph::None) glyph_.reset();
    if (glyph == Glyph::Cancel) {
        const double scale = Owner().ViewScale();
        // The cross is drawn at the device scale, while the icon size below is in view-scaled
        // pixels.
        button->setIcon(CancelGlyph(DeviceScale()));
        button->setIconSize(
            QSize(static_cast<int>(std::lround(16 * scale)), static_cast<int>(std::lround(16 * scale))));
        // The glyph stands after the caption, so "Weapon" and its cross read as one word.
        button->setLayoutDirection(Qt::RightToLeft);
    } else {
        button->setIcon(QIcon());
        button->setLayoutDirection(Qt::LeftToRight);
    }
    FitCaption();
}

void Button::SetGlyph(const QImage& strip, int states) {
    Picture picture;
    picture.Assign(strip);
    SetGlyph(picture, states);
}

void Button::SetGlyph(const Picture& strip, int states) {
    glyph_ = std::make_unique<Picture>(strip);
    glyph_->SetTransparent(true);
    glyphStates_ = states;
    ShowGlyph();
    FitCaption();
}

void Button::ApplyViewScale() {
    Control::ApplyViewScale();
    // The screen font depends on the view scale, so the caption's font is set again; a built-in
    // glyph is rebuilt through SetGlyph so the cross is redrawn at the new device scale.
    ShowCaptionFont();
    if (glyph_)
        ShowGlyph();
    else if (builtInGlyph_ != Glyph::None)
        SetGlyph(builtInGlyph_);
}

void Button::ShowGlyph() {
    QPushButton* button = AsButton(Widget());
    // An empty picture or a count below one drops the strip and clears the icon.
    if (glyph_->Empty() || glyphStates_ < 1) {
        glyph_.reset();
        SetGlyph(Glyph::None);
        return;
    }
    const double ratio = DeviceScale();
    const QImage keyed = glyph_->DrawableImageAt(ratio);
    // A strip 32 wide with 2 states gives squares of 16; at ratio 2 each state is 32 device pixels
    // wide and the second is copied from x 32.
    const int side = glyph_->Width() / glyphStates_;
    const QSize device(static_cast<int>(std::lround(side * ratio)), keyed.height());
    const auto state = [&](int index) {
        QPixmap pixmap = QPixmap::fromImage(
            keyed.copy(static_cast<int>(std::lround(side * index * ratio)), 0, device.width(), device.height()));
        // The widget's pixel ratio lets QIcon treat the copy as a dense-screen pixmap rather than
        // a larger picture.
        pixmap.setDevicePixelRatio(button->devicePixelRatioF());
        return pixmap;
    };
    QIcon icon;
    icon.addPixmap(state(0), QIcon::Normal);
    if (glyphStates_ > 1) icon.addPixmap(state(1), QIcon::Disabled);
    button->setIcon(icon);
    const double scale = Owner().ViewScale();
    button->setIconSize(
        QSize(static_cast<int>(std::lround(side * scale)), static_cast<int>(std::lround(glyph_->Height() * scale))));
    button->setLayoutDirection(Qt::LeftToRight);
}

void Button::Click() {
    // The form's modal result is set before OnClick runs; mrNone leaves it alone.
    if (modalResult_ != mrNone) Owner().SetModalResult(modalResult_);
    if (OnClick) OnClick();
}

}  // namespace toolkit
