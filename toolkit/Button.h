#pragma once

#include "toolkit/Control.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QImage;

namespace toolkit {

class Picture;

enum class Glyph { None, Cancel };

/**
 * A push button; "&" marks its access letter. A default button answers Enter, a cancel button
 * Escape; a button with a modal result ends its form's modal showing with that result. For a
 * caption too long for the button's width (a language that says it at length) the button grows
 * about its centre as far as it may (SetWidest), then the font shrinks step by step, down to three
 * quarters of its size: a caption is cut only when even that is too little.
 */
class Button : public Control {
public:
    explicit Button(Form& owner);
    ~Button() override;

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetDefault(bool isDefault);
    void SetCancel(bool isCancel);
    void SetModalResult(int result) { modalResult_ = result; }
    int ModalResult() const { return modalResult_; }
    /** A picture beside the caption (on its right), as on a button with a glyph. */
    void SetGlyph(Glyph glyph);
    /**
     * A picture of `states` squares side by side, shown before the caption: the first while the
     * button is enabled, the second (when there is one) while it is disabled. The colour of the
     * bottom-left pixel is see-through.
     */
    void SetGlyph(const QImage& strip, int states);
    /** As above, from a picture that may have sharper copies for a dense screen. */
    void SetGlyph(const class Picture& strip, int states);

    void ApplyViewScale() override;
    void SetFont(const Font& font) override;
    void SetBounds(int left, int top, int width, int height) override;
    /**
     * The widest the button may grow to, about its centre, for a caption that would not fit the
     * width it was given; 0 (the default) keeps that width.
     */
    void SetWidest(int widest);
    /** Moves the button up or down, keeping the left and width it was given. */
    void SetTop(int top) { SetBounds(given_.left(), top, given_.width(), given_.height()); }
    /** The font as the program set it (the form's, until it sets one); GetFont() is the one shown. */
    Font DesignFont() const;
    /** The width the caption and glyph take at `font`, padding included, in the design's pixels. */
    int NeededWidth(const Font& font) const;

    /** Presses the button from code, as a click would. */
    void Click();

    bool TakesEnter() const override { return true; }
    void Press() override { Click(); }

    std::function<void()> OnClick;

private:
    void ShowGlyph();
    /** Grows the button for its caption as far as it may, then sizes the caption to fit it. */
    void FitCaption();
    /** Gives the widget the caption's font: shrunk, the program's own, or the form's. */
    void ShowCaptionFont();
    /** The glyph's width beside the caption, in the design's pixels; 0 without one. */
    int GlyphWidth() const;

    QString caption_;
    int modalResult_ = mrNone;
    std::unique_ptr<Picture> glyph_;
    int glyphStates_ = 0;
    Glyph builtInGlyph_ = Glyph::None;
    std::optional<Font> designFont_;
    // The bounds the program gave; the button shows wider about their centre when it grew.
    QRect given_;
    int widest_ = 0;
    // The size the caption shows at when it had to shrink: only the widget's font, so the
    // button keeps the style's colours (a disabled one stays grey).
    std::optional<Font> shrunkFont_;
};

}  // namespace toolkit
