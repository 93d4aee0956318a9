#include "../drawing.h"
#include "pixelkit.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>

namespace {

// The inks all come from the standard 16-colour palette.
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb grey = qRgb(128, 128, 128);
constexpr QRgb silver = qRgb(192, 192, 192);
constexpr QRgb aqua = qRgb(0, 255, 255);

// The window drawn turned away to the right, its right edge further off and
// so shorter, at 32 x 32; the 16 x 16 images scale it down.
const QPolygonF windowCorners({QPointF(1, 2), QPointF(27, 6), QPointF(27, 25), QPointF(1, 29)});
constexpr double titleBarHeight = 0.26; // share of the window's height

enum class Palette { blackAndWhite, sixteenColours };

// Maps the flat window, 1 x 1, onto its place in perspective.
QTransform windowMapping(double scale)
{
    const QPolygonF flatWindow({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)});
    QTransform mapping;
    QTransform::quadToQuad(flatWindow, QTransform::fromScale(scale, scale).map(windowCorners), mapping);
    return mapping;
}

void fillPolygon(QPainter &painter, const QPolygonF &polygon, QRgb fill, QRgb edge)
{
    painter.setPen(QColor(edge));
    painter.setBrush(QColor(fill));
    painter.drawPolygon(polygon);
}

QImage paintIcon(int size, Palette palette)
{
    const double scale = size / 32.0;
    const QTransform mapping = windowMapping(scale);
    const QPolygonF window = mapping.map(QPolygonF(QRectF(0, 0, 1, 1)));
    QImage image = pixelkit::blankImage(QSize(size, size));
    QPainter painter(&image);
    if (palette == Palette::sixteenColours) {
        const double shadowOffset = std::max(1.0, 2.0 * scale);
        fillPolygon(painter, window.translated(shadowOffset, shadowOffset), grey, grey);
    }
    fillPolygon(painter, window, white, black);
    if (palette == Palette::sixteenColours)
        fillPolygon(painter, mapping.map(QPolygonF(QRectF(0, 0, 1, titleBarHeight))), aqua, silver);
    // The outline goes on last, over the title bar's edge.
    painter.setPen(QColor(black));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(window);
    return image;
}

} // namespace

QList<QImage> drawIconImages()
{
    return {paintIcon(32, Palette::blackAndWhite), paintIcon(32, Palette::sixteenColours),
            paintIcon(16, Palette::sixteenColours)};
}
