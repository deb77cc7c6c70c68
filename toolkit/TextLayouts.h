#pragma once

#include "toolkit/Font.h"

#include <QHash>
#include <QMetaObject>
#include <QSize>
#include <QString>
#include <QTextOption>

#include <optional>

class QGuiApplication;

namespace toolkit {

/** A caption as it shows: "&" marks an access letter and is not shown, "&&" shows "&". */
QString WithoutAccessMarks(const QString& caption);

/** Text as laid out: its lines, and the space they take in the design's pixels. */
struct TextBlock {
    QString text;
    QSize size;
    int lines = 0;
};

/**
 * Text laid out as a label shows it, kept by what it depends on alone: a label is fitted again at
 * each change of its caption, font or place, the five names are fitted at every size on the way
 * down, and each draw brings back the same captions and sayings. Fonts added or removed lay text
 * out anew.
 *
 * Every size is measured with the design font in the design's pixels, never with a widget's own
 * font: a form shows its widgets larger or smaller at its view scale, and the layout must not
 * depend on the screen.
 */
class TextLayouts {
public:
    TextLayouts() = default;
    ~TextLayouts();
    TextLayouts(const TextLayouts&) = delete;
    TextLayouts& operator=(const TextLayouts&) = delete;

    /** `text` on the lines it has, each measured as a label paints a line of plain text. */
    TextBlock Measure(const QString& text, const Font& font);

    /**
     * `text` broken into lines no wider than `width` where the script allows a break, the breaks
     * made explicit: a label then paints exactly these lines at any view scale, where its own
     * wrapping could break a line differently at a rounded font size.
     */
    TextBlock Broken(const QString& text, const Font& font, int width, QTextOption::WrapMode mode);

    /**
     * `text` broken at its spaces only, each line as full as `width` allows: a name is broken
     * between its words before it is broken inside one, as a Chinese name or a double-barrelled
     * one could be. Nothing when a word is wider than `width` on its own.
     */
    std::optional<TextBlock> BrokenAtSpaces(const QString& text, const Font& font, int width);

private:
    template <class Make>
    TextBlock Kept(const QString& text, const Font& font, int width, int mode, Make make);

    QHash<QString, TextBlock> blocks_;
    const QGuiApplication* watched_ = nullptr;
    QMetaObject::Connection fontsChanged_;
};

}  // namespace toolkit
