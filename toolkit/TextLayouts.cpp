#include "toolkit/TextLayouts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRectF>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// A long run of new names (a restart after every draw) must not grow the kept layouts without end.
constexpr qsizetype kKept = 4096;

// A form may show its controls at a view scale, with the font's pixel size rounded to a whole
// pixel: the text then comes out a few hundredths wider or taller than measured in the design's
// pixels. The label keeps that much room, and a pixel more for each line, so that no screen clips
// its last letter or line.
constexpr double kScreenRounding = 1.04;

int WithRoomForScreens(qreal length) { return static_cast<int>(std::ceil(length * kScreenRounding)) + 1; }

/** The width a line may be measured at to take no more than `width` with that room. */
qreal WithoutRoomForScreens(int width) { return std::max<qreal>(0, (width - 1) / kScreenRounding); }

// The text keeps the lines it has, each measured as the label paints a line of plain text, with
// the face's line spacing between them.
TextBlock MeasureNow(const QString& text, const Font& font) {
    const QFontMetricsF metrics(ToQFont(font));
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal width = 0;
    int height = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // An empty line keeps the height of a line, as an empty label has before its text comes.
        const QString line = lines[i].isEmpty() ? QStringLiteral(" ") : lines[i];
        const QRectF painted = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, line);
        if (!lines[i].isEmpty()) width = std::max(width, painted.width());
        height += WithRoomForScreens(painted.height() + (i > 0 ? std::max<qreal>(0, metrics.leading()) : 0));
    }
    return {text, QSize(WithRoomForScreens(width), height), static_cast<int>(lines.size())};
}

QString BreakNow(const QString& text, const Font& font, int width, QTextOption::WrapMode mode) {
    QTextLayout layout(text, ToQFont(font));
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(WithoutRoomForScreens(width));
        QString piece = text.mid(line.textStart(), line.textLength());
        while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
        lines << piece;
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString WithoutAccessMarks(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
        }
    }
    return shown;
}

TextLayouts::~TextLayouts() { QObject::disconnect(fontsChanged_); }

template <class Make>
TextBlock TextLayouts::Kept(const QString& text, const Font& font, int width, int mode, Make make) {
    if (watched_ != qGuiApp) {
        // A new application may come with other fonts.
        blocks_.clear();
        QObject::disconnect(fontsChanged_);
        watched_ = qGuiApp;
        if (qGuiApp)
            fontsChanged_ =
                QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [this] { blocks_.clear(); });
    }
    const QString key = QStringLiteral("%1|%2|%3%4|%5|%6|")
                            .arg(font.name)
                            .arg(font.pixelSize)
                            .arg(int(font.bold))
                            .arg(int(font.italic))
                            .arg(width)
                            .arg(mode) +
                        text;
    if (const auto found = blocks_.constFind(key); found != blocks_.cend()) return *found;
    if (blocks_.size() >= kKept) blocks_.clear();
    const TextBlock block = make();
    blocks_.insert(key, block);
    return block;
}

TextBlock TextLayouts::Measure(const QString& text, const Font& font) {
    return Kept(text, font, -1, -1, [&] { return MeasureNow(text, font); });
}

TextBlock TextLayouts::Broken(const QString& text, const Font& font, int width, QTextOption::WrapMode mode) {
    return Kept(text, font, width, int(mode), [&] { return Measure(BreakNow(text, font, width, mode), font); });
}

std::optional<TextBlock> TextLayouts::BrokenAtSpaces(const QString& text, const Font& font, int width) {
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = lines.isEmpty() ? word : lines.back() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && Measure(longer, font).size.width() <= width) {
            lines.back() = longer;
        } else {
            if (Measure(word, font).size.width() > width) return std::nullopt;
            lines << word;
        }
    }
    return Measure(lines.join(QLatin1Char('\n')), font);
}

}  // namespace toolkit
