#include "captionfit.h"

#include "scriptfaces.h"

#include "inkabove.h"
#include "mnemonic.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace forms {

namespace {

// The smallest size a fitted caption is set at, against its own.
constexpr qreal SmallestShare = 2.0 / 3.0;

// The first line starts at the top edge, unless marks over its letters rise
// above the line: then it starts just low enough to show them whole. Lines
// below have the line above to rise into.
qreal roomAboveFirstLine(const QTextLayout &layout, const QTextLine &line)
{
    return inkAboveLine(layout.text().mid(line.textStart(), line.textLength()), layout.font(), line.ascent());
}

// A line ends before the first picture in front of the rows it takes.
qreal widthClearOf(const QList<QRect> &inFront, qreal width, qreal top, qreal bottom)
{
    for (const QRect &picture : inFront)
        if (picture.top() < bottom && picture.bottom() + 1 > top && picture.left() > 0)
            width = std::min(width, qreal(picture.left()));
    return width;
}

struct Lines
{
    std::unique_ptr<QTextLayout> layout;
    bool whole = false;    // every character is in a line that shows whole
    qsizetype lastEnd = 0; // where the last line that shows whole ends
    qsizetype lastStart = 0;
    qreal lastWidth = 0;
};

// The faces of the runs of scripts, found once for the whole caption, for
// the part of it laid out.
QList<QTextLayout::FormatRange> facesUpTo(const QList<QTextLayout::FormatRange> &faces, qsizetype length)
{
    QList<QTextLayout::FormatRange> kept;
    for (QTextLayout::FormatRange range : faces) {
        if (range.start >= length)
            break;
        range.length = int(std::min<qsizetype>(range.length, length - range.start));
        kept.append(range);
    }
    return kept;
}

// Lays out lines until they pass the bottom edge. A caption can be far longer
// than the label shows, so only a prefix is laid out, grown until the lines
// that fit no longer depend on where the prefix ends.
Lines layOutLines(const Mnemonic &caption, const QList<QTextLayout::FormatRange> &faces, const QFont &font,
                  const CaptionPlace &place, bool avoidPictures)
{
    const QSizeF area = place.area;
    for (qsizetype prefix = 4096;; prefix *= 4) {
        const bool entire = prefix >= caption.text.size();
        Lines lines;
        lines.layout = std::make_unique<QTextLayout>(entire ? caption.text : caption.text.left(prefix), font);
        QTextLayout &layout = *lines.layout;
        layout.setTextOption(place.option);
        layout.setFormats(caption.underlineFormats(layout.text().size()) + facesUpTo(faces, layout.text().size()));
        qreal y = 0;
        bool settled = false; // the lines that show end before the prefix does
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            if (line.lineNumber() == 0)
                y = roomAboveFirstLine(layout, line);
            if (avoidPictures) {
                const qreal width = widthClearOf(place.inFront, area.width(), y, y + line.height());
                if (width < area.width())
                    line.setLineWidth(std::max<qreal>(width, 1));
            }
            line.setPosition(QPointF(0, y));
            y += line.height();
            if (y > area.height()) {
                settled = line.textStart() + line.textLength() < layout.text().size();
                break;
            }
            lines.lastStart = line.textStart();
            lines.lastEnd = line.textStart() + line.textLength();
            lines.lastWidth = line.width();
        }
        layout.endLayout();
        lines.whole = entire && lines.lastEnd >= caption.text.size();
        if (entire || settled)
            return lines;
    }
}

// The sizes a fitted caption may take, largest first: whole pixels where the
// font is given in pixels, quarter points where in points.
QList<QFont> sizesDownFrom(const QFont &font)
{
    QList<QFont> sizes;
    const bool inPixels = font.pixelSize() > 0;
    const qreal own = inPixels ? font.pixelSize() : font.pointSizeF();
    const qreal step = inPixels ? 1.0 : 0.25;
    for (qreal size = own; size >= own * SmallestShare - 1e-9; size -= step) {
        QFont resized = font;
        if (inPixels)
            resized.setPixelSize(int(size));
        else
            resized.setPointSizeF(size);
        sizes.append(resized);
    }
    return sizes;
}

// What fits at the smallest size, as `lines` laid it out there, its last
// line ended with "…".
CaptionLayout cutAtSmallest(const Mnemonic &caption, const QList<QTextLayout::FormatRange> &faces, const QFont &font,
                            const CaptionPlace &place, const Lines &lines)
{
    const QString rest = caption.text.mid(lines.lastStart);
    const QString last = QFontMetricsF(font).elidedText(rest, Qt::ElideRight, lines.lastWidth);
    const Mnemonic shortened{caption.text.left(lines.lastStart) + last, {}};
    return {layOutLines(shortened, faces, font, place, true).layout, true};
}

} // namespace

CaptionLayout layOutCaption(const Mnemonic &caption, const QFont &font, const CaptionPlace &place)
{
    const QList<QTextLayout::FormatRange> faces = scriptFaceFormats(caption.text, font);
    if (!place.fitted)
        return {layOutLines(caption, faces, font, place, false).layout, false};
    Lines atOwnSize = layOutLines(caption, faces, font, place, true);
    if (atOwnSize.whole)
        return {std::move(atOwnSize.layout), false};
    // The largest size that fits, found by halving the sizes between; the
    // layout of the one that fits is the one kept.
    const QList<QFont> sizes = sizesDownFrom(font);
    qsizetype fits = sizes.size() - 1; // the largest size known to fit, once it does
    qsizetype tooLarge = 0;            // the smallest size known not to
    Lines fitting = layOutLines(caption, faces, sizes.at(fits), place, true);
    if (!fitting.whole)
        return cutAtSmallest(caption, faces, sizes.at(fits), place, fitting);
    while (fits - tooLarge > 1) {
        const qsizetype middle = (fits + tooLarge) / 2;
        Lines tried = layOutLines(caption, faces, sizes.at(middle), place, true);
        if (tried.whole) {
            fits = middle;
            fitting = std::move(tried);
        } else {
            tooLarge = middle;
        }
    }
    return {std::move(fitting.layout), false};
}

} // namespace forms
