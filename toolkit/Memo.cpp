#include "toolkit/Memo.h"

#include "toolkit/Form.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QStringView>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace toolkit {

namespace {
QPlainTextEdit* AsEditor(QWidget* widget) { return static_cast<QPlainTextEdit*>(widget); }
const QPlainTextEdit* AsEditor(const QWidget* widget) { return static_cast<const QPlainTextEdit*>(widget); }

/** A file dropped on the editor's text is the form's to open, not a path to paste into the list. */
class DropsToForm final : public QObject {
public:
    explicit DropsToForm(Form& form) : form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) && form_.TakeDrop(event))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    Form& form_;
};
}  // namespace

Memo::Memo(Form& owner) : Control(owner, std::make_unique<QPlainTextEdit>()) {
    QPlainTextEdit* editor = AsEditor(Widget());
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(editor->document(), &QTextDocument::contentsChanged, editor, [this] { displayedValid_ = false; });
    drops_ = std::make_unique<DropsToForm>(owner);
    editor->viewport()->installEventFilter(drops_.get());
}

Memo::~Memo() { AsEditor(Widget())->viewport()->removeEventFilter(drops_.get()); }

void Memo::SetText(const QString& text) { AsEditor(Widget())->setPlainText(text); }

QString Memo::Text() const {
    // toPlainText would make every no-break space a plain space, and a saved list would lose
    // them; the raw text keeps every character and ends each line with U+2029 instead.
    QString text = AsEditor(Widget())->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

namespace {

// Laid out together, a few hundred lines share what a layout costs before its first letter (its
// font engines, its buffers), which is most of what a short name costs.
constexpr int kParagraphsPerLayout = 256;

/**
 * Whether `paragraph` opens or closes a bidirectional embedding or isolate, whose effect would
 * reach into the next paragraph if they were laid out together.
 */
bool HasBidiControls(QStringView paragraph) {
    for (const QChar c : paragraph) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)) return true;
    }
    return false;
}

/**
 * Breaks `paragraphs` (one or more paragraphs of one direction, each but the last ended by a
 * paragraph separator) into the lines the editor shows, and notes where in `lines` each
 * paragraph's first line went. Inside one layout a line separator ends a line as surely as a
 * block ends in the editor, and line breaking and shaping never reach across it, so each
 * paragraph breaks as it would on its own.
 */
void AppendLines(QString paragraphs, const QFont& font, const QTextOption& option, qreal width, QStringList& lines,
                 std::vector<qsizetype>& firstLines) {
    // Where a paragraph ends, unlike the separators a paragraph may hold itself.
    std::vector<bool> ends(paragraphs.size(), false);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (paragraphs[i] != QChar::ParagraphSeparator) continue;
        ends[i] = true;
        paragraphs[i] = QChar::LineSeparator;
    }
    QTextLayout layout(paragraphs, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qsizetype start = line.textStart();
        qsizetype length = line.textLength();
        // Spaces past the width hang at the end of a line, but a separator after them finds no
        // room and takes a line of its own that a block, which ends without one, never shows.
        const bool startsParagraph = start == 0 || ends[start - 1];
        if (length == 1 && ends[start] && !startsParagraph) continue;
        if (length > 0 && ends[start + length - 1]) --length;
        if (startsParagraph) firstLines.push_back(lines.size());
        lines << paragraphs.mid(start, length);
    }
    layout.endLayout();
}

/**
 * Tells, without shaping, that a paragraph of plain letters fits on one line. Every character
 * counts with the widest advance any font engine that may draw it gives it (a space or a digit
 * takes the script of the letters beside it, and a script may have its own engine), plus room
 * for what shaping can add: rounding, kerning, a ligature, and the last glyph reaching past its
 * advance. Only letters whose shaping is one glyph per character without marks or joining
 * (Latin, Greek, Cyrillic and the common signs) count, and only in the fonts' own glyphs, never a
 * fallback's: anything else, or a paragraph near the width, is left to the layout.
 */
class ShortLines {
public:
    ShortLines(const QFont& font, qreal width) : width_(width) {
        // Spacing and capitals the font adds change what the advances say.
        const bool plainFont = font.letterSpacing() == 0 && font.wordSpacing() == 0 &&
                               font.capitalization() == QFont::MixedCase &&
                               (font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched);
        if (!plainFont) return;
        for (const QFontDatabase::WritingSystem system :
             {QFontDatabase::Latin, QFontDatabase::Greek, QFontDatabase::Cyrillic}) {
            fonts_.push_back(QRawFont::fromFont(font, system));
            if (!fonts_.back().isValid()) return;
        }
        qreal em = 0;
        for (const QRawFont& raw : fonts_) em = std::max(em, raw.pixelSize());
        // A pixel a glyph for rounding, and a quarter em for kerning and ligatures, which in these
        // scripts move a letter by a few hundredths of an em and mostly narrow the text.
        perCharacter_ = 1 + em / 4;
        // How far the last glyph may reach past its advance, and the rounding of the width.
        reserve_ = 2 + em;
        usable_ = em > 0;
    }

    bool Fits(QStringView paragraph) {
        if (!usable_) return false;
        const qreal room = width_ - reserve_;
        qreal bound = 0;
        for (const QChar c : paragraph) {
            const qreal advance = Advance(c.unicode());
            if (advance < 0) return false;
            bound += advance + perCharacter_;
            if (bound > room) return false;
        }
        return true;
    }

private:
    // Below this the plain scripts and common signs; a character past it is laid out.
    static constexpr char16_t kTableSize = 0x2100;
    static constexpr qreal kUnknown = -2;
    static constexpr qreal kNotPlain = -1;

    qreal Advance(char16_t u) {
        if (u >= kTableSize) return kNotPlain;
        if (advances_.empty()) advances_.assign(kTableSize, kUnknown);
        qreal& advance = advances_[u];
        if (advance == kUnknown) advance = Measure(QChar(u));
        return advance;
    }

    qreal Measure(QChar c) const {
        switch (c.script()) {
            case QChar::Script_Common:
            case QChar::Script_Latin:
            case QChar::Script_Greek:
            case QChar::Script_Cyrillic:
                break;
            default:
                return kNotPlain;
        }
        switch (c.category()) {
            // Controls (a tab, a soft hyphen, a joiner, a direction mark), marks that stack on
            // the letter before, separators that end a line, and code points of no character.
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Other_Surrogate:
            case QChar::Other_PrivateUse:
            case QChar::Other_NotAssigned:
            case QChar::Mark_NonSpacing:
            case QChar::Mark_SpacingCombining:
            case QChar::Mark_Enclosing:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
                return kNotPlain;
            default:
                break;
        }
        // A bracket in right-to-left text is drawn as its mirror image.
        const qreal own = Widest(c);
        if (own < 0 || !c.hasMirrored()) return own;
        const qreal mirrored = Widest(c.mirroredChar());
        return mirrored < 0 ? kNotPlain : std::max(own, mirrored);
    }

    /** The widest advance the fonts give `c`, or kNotPlain if one of them has no glyph for it. */
    qreal Widest(QChar c) const {
        qreal widest = 0;
        for (const QRawFont& font : fonts_) {
            if (!font.supportsCharacter(c)) return kNotPlain;
            const QList<quint32> glyphs = font.glyphIndexesForString(QString(c));
            if (glyphs.size() != 1) return kNotPlain;
            const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
            if (advances.size() != 1 || advances[0].x() < 0) return kNotPlain;
            widest = std::max(widest, advances[0].x());
        }
        return widest;
    }

    qreal width_;
    std::vector<QRawFont> fonts_;
    qreal perCharacter_ = 0;
    qreal reserve_ = 0;
    bool usable_ = false;
    std::vector<qreal> advances_;
};

/**
 * A paragraph's hash for finding the paragraphs of the same text, which in a list of names are
 * short and many: FNV-1a, faster on them than a hash made to withstand chosen keys.
 */
struct ParagraphHash {
    std::size_t operator()(QStringView paragraph) const noexcept {
        std::uint64_t hash = 14695981039346656037u;
        for (const QChar c : paragraph) {
            hash ^= c.unicode();
            hash *= 1099511628211u;
        }
        return static_cast<std::size_t>(hash);
    }
};

}  // namespace

QStringList Memo::WrittenLines() const {
    QStringList lines = AsEditor(Widget())->document()->toRawText().split(QChar::ParagraphSeparator);
    // The empty block after a final line break, or of an empty text, is where the next line would go.
    if (lines.back().isEmpty()) lines.removeLast();
    return lines;
}

QStringList Memo::DisplayedLines() const {
    const QPlainTextEdit* editor = AsEditor(Widget());
    const QTextDocument* document = editor->document();
    // The text area is the editor less its frame, its scroll bar and the document margins; the
    // viewport's own width is not kept up to date while the editor is hidden.
    const qreal width = editor->width() - 2 * editor->frameWidth() - editor->verticalScrollBar()->sizeHint().width() -
                        2 * document->documentMargin();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(editor->wordWrapMode());
    const LineBreaking breaking{width, editor->font(), option.wrapMode()};
    if (displayedValid_ && breaking == displayedFor_) return displayed_;

    // The editor's blocks, each ended by a paragraph separator but the last. An empty last block
    // (after a final line break, or an empty text) is where the next line would go, not a line,
    // and the loop never reaches it.
    const QString text = document->toRawText();
    const Qt::LayoutDirection direction = option.textDirection();

    // Each paragraph is a line of its own when it surely fits, or else breaks as the first
    // paragraph of the same text did: its lines depend on nothing but its text, the font, the
    // width and the option, and in a list of names many repeat. The rest are laid out.
    struct Paragraph {
        QStringView text;
        qsizetype laidOut = -1;  // which of the paragraphs laid out it breaks as; -1 for one line
    };
    std::vector<Paragraph> paragraphs;
    std::vector<QStringView> toLayOut;
    std::unordered_map<QStringView, qsizetype, ParagraphHash> laidOutIndex;
    ShortLines shortLines(breaking.font, width);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype stop = text.indexOf(QChar::ParagraphSeparator, start);
        if (stop < 0) stop = text.size();
        Paragraph paragraph{QStringView(text).sliced(start, stop - start)};
        // A layout of no text has no line; an empty block still shows one.
        if (!paragraph.text.isEmpty() && !shortLines.Fits(paragraph.text)) {
            const auto [found, added] =
                laidOutIndex.try_emplace(paragraph.text, static_cast<qsizetype>(toLayOut.size()));
            if (added) toLayOut.push_back(paragraph.text);
            paragraph.laidOut = found->second;
        }
        paragraphs.push_back(paragraph);
        start = stop + 1;
    }

    // The lines of the paragraphs laid out, each one's from firstLines[i] to firstLines[i + 1].
    QStringList laidOutLines;
    std::vector<qsizetype> firstLines;
    firstLines.reserve(toLayOut.size() + 1);
    std::vector<qsizetype> order;  // the paragraphs to lay out in the order they are laid out
    {
        // Unless the editor sets one for all, each block takes its direction from its own first
        // strong letter; a layout's paragraphs share it.
        std::vector<qsizetype> leftToRight, rightToLeft, alone;
        for (qsizetype i = 0; i < static_cast<qsizetype>(toLayOut.size()); ++i) {
            const QStringView paragraph = toLayOut[i];
            const bool isRightToLeft =
                direction == Qt::LayoutDirectionAuto ? paragraph.isRightToLeft() : direction == Qt::RightToLeft;
            (HasBidiControls(paragraph) ? alone : isRightToLeft ? rightToLeft : leftToRight).push_back(i);
        }
        const auto layOut = [&](const std::vector<qsizetype>& group, qsizetype size) {
            for (std::size_t first = 0; first < group.size(); first += size) {
                const std::size_t last = std::min(group.size(), first + static_cast<std::size_t>(size));
                QString joined;
                for (std::size_t k = first; k < last; ++k) {
                    if (k > first) joined += QChar::ParagraphSeparator;
                    joined += toLayOut[group[k]];
                    order.push_back(group[k]);
                }
                const bool isRightToLeft = direction == Qt::LayoutDirectionAuto ? toLayOut[group[first]].isRightToLeft()
                                                                                : direction == Qt::RightToLeft;
                option.setTextDirection(isRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
                AppendLines(joined, breaking.font, option, width, laidOutLines, firstLines);
            }
        };
        layOut(leftToRight, kParagraphsPerLayout);
        layOut(rightToLeft, kParagraphsPerLayout);
        layOut(alone, 1);
    }
    // A paragraph with text has a first line, and the separator that may hang after its last never
    // starts one.
    Q_ASSERT(firstLines.size() == order.size());
    firstLines.push_back(laidOutLines.size());
    // Where the lines of each paragraph laid out begin, by its place in toLayOut.
    std::vector<qsizetype> firstOf(toLayOut.size()), stopOf(toLayOut.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        firstOf[order[k]] = firstLines[k];
        stopOf[order[k]] = firstLines[k + 1];
    }

    QStringList lines;
    lines.reserve(static_cast<qsizetype>(paragraphs.size()) + laidOutLines.size());
    for (const Paragraph& paragraph : paragraphs) {
        if (paragraph.laidOut < 0) {
            lines << (paragraph.text.isEmpty() ? QString() : paragraph.text.toString());
            continue;
        }
        for (qsizetype i = firstOf[paragraph.laidOut]; i < stopOf[paragraph.laidOut]; ++i) lines << laidOutLines[i];
    }

    displayed_ = lines;
    displayedFor_ = breaking;
    displayedValid_ = true;
    return lines;
}

}  // namespace toolkit
