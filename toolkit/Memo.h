#pragma once

#include "toolkit/Control.h"

#include <QString>
#include <QStringList>

namespace toolkit {

/** A multi-line text editor with a vertical scroll bar; long lines wrap at its width. */
class Memo final : public Control {
public:
    explicit Memo(Form& owner);

    void SetText(const QString& text);
    /** Every character as typed or set, a no-break space included; lines end with a line break. */
    QString Text() const;

    /**
     * The lines as the editor shows them: a paragraph wider than the editor gives one piece per
     * screen line. An empty line after a final line break is not a line, nor is an empty text.
     * Computed from the editor's width and font, so it holds while the editor is hidden.
     */
    QStringList DisplayedLines() const;
    int DisplayedLineCount() const { return static_cast<int>(DisplayedLines().size()); }
};

}  // namespace toolkit
