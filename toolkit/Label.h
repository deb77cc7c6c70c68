#pragma once

#include "toolkit/Control.h"

#include <QString>

namespace toolkit {

enum class Alignment { Left, Center, Right };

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
    void SetFont(const Font& font) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetWidth(int width) override;

private:
    void FitText();

    // The bounds the label was given; fitting the text keeps its left edge, centre or right
    // edge, whatever order the properties were set in.
    QRect placed_;
    QString caption_;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
    bool autoSize_ = true;
};

}  // namespace toolkit
