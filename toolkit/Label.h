#pragma once

#include "toolkit/Control.h"

#include <QString>

#include <optional>

namespace toolkit {

class TextLayouts;

enum class Alignment { Left, Center, Right };

/**
 * The space a label's text may take, in the design's pixels, and how far its font may shrink
 * or grow to fill it. A name can be anything from two letters to forty wide characters, and it
 * must neither be cut nor run out of its window.
 */
struct TextFit {
    /** The widest and the tallest the text may be. */
    int maxWidth = 0;
    int maxHeight = 0;
    /** The smallest pixel size the font shrinks to; below it the text would not be read. */
    int minPixelSize = 0;
    /** The largest pixel size a short text grows to; 0 keeps the font's own size as the largest. */
    int maxPixelSize = 0;
};

/** A transparent text label. "&" marks an access letter and is not shown; "&&" shows "&". */
class Label final : public Control {
public:
    explicit Label(Form& owner);

    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void SetAlignment(Alignment alignment);
    void SetWordWrap(bool wordWrap);
    /**
     * With auto size (the default) the label fits its text: its height always, its width unless
     * word-wrapped, keeping its left edge, centre or right edge as its alignment says.
     */
    void SetAutoSize(bool autoSize);
    /**
     * Makes the text fit `fit`'s space, placed by the label's left edge, centre or right edge and
     * its top: on one line if it can, else broken between words (anywhere between Chinese,
     * Japanese or Korean characters) into as many lines as the height takes, at the largest
     * pixel size from the font's own (or the fit's largest) down to the fit's smallest. A text
     * too long even at the smallest size takes the lines it needs. The label sizes itself to the
     * text and always stays inside its form. A fit of zero width turns fitting off.
     */
    void SetTextFit(const TextFit& fit);
    const TextFit& Fit() const { return fit_; }
    /**
     * The font as the program set it (the form's, until it sets one); GetFont() is the one
     * shown, at the size fitting chose.
     */
    Font DesignFont() const;
    void SetFont(const Font& font) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetWidth(int width) override;

private:
    void FitText();
    void FitToSpace();
    /**
     * Shows `text` in `font` and places the label, `size` big, by its alignment and top; kept
     * inside the form when `keepInside`.
     */
    void Place(const QString& text, const Font& font, const QSize& size, bool keepInside);

    // The bounds the label was given; fitting the text keeps its left edge, centre or right
    // edge, whatever order the properties were set in.
    const Form& form_;
    TextLayouts& layouts_;
    QRect placed_;
    QString caption_;
    std::optional<Font> designFont_;
    // The font last given to the control, once one was: fitting changes only its size.
    std::optional<Font> shownFont_;
    TextFit fit_;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
    bool autoSize_ = true;
};

}  // namespace toolkit
