#pragma once

#include "toolkit/Control.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextOption>

namespace toolkit {

/** A multi-line text editor with a vertical scroll bar; long lines wrap at its width. */
class Memo final : public Control {
public:
    explicit Memo(Form& owner);
    ~Memo() override;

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
    /**
     * The lines as written, one per paragraph, counted as DisplayedLines counts them: where both
     * count alike, no paragraph was broken and both hold the same lines.
     */
    QStringList WrittenLines() const;

private:
    std::unique_ptr<QObject> drops_;
    /** What the lines were last broken for: the same text at the same width and font breaks the same. */
    struct LineBreaking {
        qreal width = -1;
        QFont font;
        QTextOption::WrapMode wrap = QTextOption::NoWrap;
        bool operator==(const LineBreaking&) const = default;
    };

    // A list of many thousand names is counted at each open, Start and record of a draw; the
    // count is kept until the text, the width or the font changes.
    mutable QStringList displayed_;
    mutable LineBreaking displayedFor_;
    mutable bool displayedValid_ = false;
};

}  // namespace toolkit
