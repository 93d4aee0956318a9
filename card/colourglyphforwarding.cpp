#include "colourglyphforwarding.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Emoji come from a colour font: pictographs past the basic planes' symbols,
// and sequences joined or styled as emoji.
bool isColourEmoji(const QString &text)
{
    // Code points from U+1F000 up hold most emoji; FE0F asks for emoji presentation, 200D joins a
    // sequence, 20E3 makes a keycap.
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x1F000 || c == 0xFE0F || c == 0x200D || c == 0x20E3)
            return true;
    }
    return false;
}

class ForwardingEngine : public QPaintEngine
{
public:
    // The target's transform now is the base that every transform from the widgets is put onto.
    explicit ForwardingEngine(QPainter &target)
        : QPaintEngine(AllFeatures)
        , m_target(target)
        , m_base(target.transform())
    { }

    // Nothing to open or close: the target painter is already painting.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags dirty = state.state();
        // The widget's own transform comes first, then the base: a widget at (10, 20) under a base
        // that scales by 2 lands at (20, 40).
        if (dirty & DirtyTransform)
            m_target.setTransform(state.transform() * m_base);
        if (dirty & DirtyPen)
            m_target.setPen(state.pen());
        if (dirty & DirtyBrush)
            m_target.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            m_target.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground)
            m_target.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            m_target.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyFont)
            m_target.setFont(state.font());
        if (dirty & DirtyHints)
            m_target.setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            m_target.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            m_target.setOpacity(state.opacity());
        if (dirty & DirtyClipPath)
            m_target.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyClipRegion)
            m_target.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipEnabled)
            m_target.setClipping(state.isClipEnabled());
    }

    void drawRects(const QRectF *rects, int count) override { m_target.drawRects(rects, count); }
    void drawRects(const QRect *rects, int count) override { m_target.drawRects(rects, count); }
    void drawLines(const QLineF *lines, int count) override { m_target.drawLines(lines, count); }
    void drawLines(const QLine *lines, int count) override { m_target.drawLines(lines, count); }
    void drawEllipse(const QRectF &rect) override { m_target.drawEllipse(rect); }
    void drawPath(const QPainterPath &path) override { m_target.drawPath(path); }
    void drawPoints(const QPointF *points, int count) override { m_target.drawPoints(points, count); }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // A polyline is left open and unfilled, so it cannot go through drawPolygon.
        if (mode == PolylineMode)
            m_target.drawPolyline(points, count);
        else
            m_target.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }

    void drawPixmap(const QRectF &area, const QPixmap &pixmap, const QRectF &source) override
    {
        m_target.drawPixmap(area, pixmap, source);
    }

    void drawTiledPixmap(const QRectF &area, const QPixmap &pixmap, const QPointF &offset) override
    {
        m_target.drawTiledPixmap(area, pixmap, offset);
    }

    void drawImage(const QRectF &area, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        m_target.drawImage(area, image, source, flags);
    }

    void drawTextItem(const QPointF &baseline, const QTextItem &item) override
    {
        if (isColourEmoji(item.text()))
            drawAsImage(baseline, item);
        else
            m_target.drawTextItem(baseline, item);
    }

private:
    // At the resolution the target shows it with, so that it stays sharp.
    // An emoji drawn again at the same size is the same picture, which a
    // PDF then holds once.
    void drawAsImage(const QPointF &baseline, const QTextItem &item)
    {
        // The box from the top of the ascent to the bottom of the descent, the emoji's full
        // height.
        const QRectF area(baseline.x(), baseline.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // For a uniform scale s the determinant is s squared, so its root is s: a base scaling by
        // 3 gives 3, kept between 1 and 16 pixels per unit.
        const qreal scale = std::clamp(std::sqrt(std::abs(m_target.transform().determinant())), 1.0, 16.0);
        const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(item.text(), item.font().key())
                                .arg(area.width())
                                .arg(area.height())
                                .arg(scale);
        auto picture = m_pictures.constFind(key);
        if (picture == m_pictures.cend())
            picture = m_pictures.insert(key, pictureOf(item, area.size(), scale));
        if (picture->isNull())
            return;
        // Drawn this large, an emoji takes far less room as a photograph
        // than stored without loss, and looks the same.
        const bool lossless = m_target.testRenderHint(QPainter::LosslessImageRendering);
        m_target.setRenderHint(QPainter::LosslessImageRendering, false);
        m_target.drawImage(area, *picture);
        // The hint goes back as it was, so the card's own pictures stay lossless.
        m_target.setRenderHint(QPainter::LosslessImageRendering, lossless);
    }

    static QImage pictureOf(const QTextItem &item, QSizeF size, qreal scale)
    {
        // Rounded up so that no part is cut: 20.5 units at scale 2 make 41 pixels.
        QImage picture(std::ceil(size.width() * scale), std::ceil(size.height() * scale),
                       QImage::Format_ARGB32_Premultiplied);
        // A size of zero or too large to allocate gives a null image, drawn as nothing.
        if (picture.isNull())
            return picture;
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        // The baseline sits at the ascent, so the glyph's top touches the image's top.
        painter.drawTextItem(QPointF(0, item.ascent()), item);
        return picture;
    }

    QPainter &m_target;
    const QTransform m_base;
    QHash<QString, QImage> m_pictures; // emoji drawn so far, by text, face, size and scale
};

} // namespace

ColourGlyphForwarding::ColourGlyphForwarding(QPainter &target, QSize size, int dpi)
    : m_size(size)
    , m_dpi(dpi)
    , m_engine(std::make_unique<ForwardingEngine>(target))
{ }

ColourGlyphForwarding::~ColourGlyphForwarding() = default;

QPaintEngine *ColourGlyphForwarding::paintEngine() const
{
    return m_engine.get();
}

int ColourGlyphForwarding::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres follow from the pixels and the resolution: 580 pixels at 96 to the inch give
        // 580 x 25.4 / 96, about 153.
        return qRound(m_size.width() * 25.4 / m_dpi);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_dpi);
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        // One device pixel to each logical pixel, as the size is given in the screen's pixels.
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    // Any other metric reads as zero.
    return 0;
}
