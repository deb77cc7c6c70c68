#pragma once

#include "toolkit/Control.h"

#include <QString>

namespace toolkit {

/** A multi-line text editor with a vertical scroll bar; long lines wrap at its width. */
class Memo final : public Control {
public:
    explicit Memo(Form& owner);

    void SetText(const QString& text);
    QString Text() const;

    /**
     * The number of lines as the editor shows them, a wrapped paragraph counting once per
     * screen line. Computed from the editor's width and font, so it holds while it is hidden.
     */
    int DisplayedLineCount() const;
};

}  // namespace toolkit
