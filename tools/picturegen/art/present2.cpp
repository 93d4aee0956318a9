#include "../drawing.h"
#include "paintkit.h"
#include "pixelkit.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

namespace {

constexpr QSize pictureSize(34, 37);

constexpr QRgb edgeInk = qRgb(15, 30, 100);

// One side of the box seen at an angle, a parallelogram, with its paper,
// dots and ribbon shaded for the light that falls on it. Positions on the
// face run from 0 to 1 across and down.
struct Face
{
    QPointF topLeft;
    QPointF across; // from the top left to the top right corner
    QPointF down;   // from the top left to the bottom left corner
    QRgb paper;
    QRgb dot;
    QRgb ribbon;
    int dotColumns;
    int dotRows;
    QList<QRectF> ribbonBands;
};

// clang-format off
const Face frontFace{QPointF(1, 17), QPointF(21, 0), QPointF(0, 19),
                     qRgb(40, 95, 225), qRgb(255, 255, 255), qRgb(205, 20, 60),
                     4, 4, {QRectF(0.42, 0, 0.18, 1)}};
const Face sideFace{QPointF(22, 17), QPointF(10, -6), QPointF(0, 19),
                    qRgb(25, 60, 165), qRgb(190, 205, 235), qRgb(150, 10, 45),
                    2, 4, {QRectF(0.38, 0, 0.26, 1)}};
// The ribbon crosses on top: one band runs on from the front, one from the side.
const Face topFace{QPointF(11, 11), QPointF(21, 0), QPointF(-10, 6),
                   qRgb(95, 145, 245), qRgb(255, 255, 255), qRgb(235, 60, 95),
                   4, 2, {QRectF(0.42, 0, 0.18, 1), QRectF(0, 0.36, 1, 0.28)}};
// clang-format on

QTransform faceMapping(const Face &face)
{
    return QTransform(face.across.x(), face.across.y(), face.down.x(), face.down.y(), face.topLeft.x(),
                      face.topLeft.y());
}

bool onRibbon(const Face &face, QPointF position)
{
    for (const QRectF &band : face.ribbonBands) {
        if (band.adjusted(-0.08, -0.08, 0.08, 0.08).contains(position))
            return true;
    }
    return false;
}

// Dots sit in staggered rows, like a printed wrapping paper.
void paintDots(QPainter &painter, const Face &face, const QTransform &mapping)
{
    for (int row = 0; row < face.dotRows; ++row) {
        const double down = (row + 0.5) / face.dotRows;
        const double stagger = row % 2 == 0 ? 0.25 : 0.75;
        for (int column = 0; column < face.dotColumns; ++column) {
            const QPointF position((column + stagger) / face.dotColumns, down);
            if (onRibbon(face, position))
                continue;
            const QPoint corner = (mapping.map(position) - QPointF(1, 1)).toPoint();
            painter.fillRect(QRect(corner, QSize(2, 2)), QColor(face.dot));
        }
    }
}

void paintFace(QPainter &painter, const Face &face)
{
    const QTransform mapping = faceMapping(face);
    painter.setPen(QColor(edgeInk));
    painter.setBrush(QColor(face.paper));
    painter.drawPolygon(mapping.map(QRectF(0, 0, 1, 1)));
    paintDots(painter, face, mapping);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(face.ribbon));
    for (const QRectF &band : face.ribbonBands)
        painter.drawPolygon(mapping.map(band));
}

constexpr QRgb bowInk = qRgb(210, 20, 60);
constexpr QRgb bowShadeInk = qRgb(120, 0, 30);
constexpr QRgb bowShineInk = qRgb(255, 110, 140);

// The loose ends of the bow hang down over the front of the box.
void paintTail(QPainter &painter, const QPolygonF &tail)
{
    painter.setPen(QColor(bowShadeInk));
    painter.setBrush(QColor(bowInk));
    painter.drawPolygon(tail);
}

void paintBow(QPainter &painter)
{
    paintTail(painter, QPolygonF({QPointF(14, 12), QPointF(17, 12), QPointF(13, 21), QPointF(10, 20)}));
    paintTail(painter, QPolygonF({QPointF(15, 12), QPointF(18, 12), QPointF(21, 20), QPointF(18, 21)}));
    pixelkit::paintBowLoop(painter, QPointF(10.5, 8.5), QSizeF(11, 7), -20.0, bowInk, bowShadeInk);
    pixelkit::paintBowLoop(painter, QPointF(21.5, 7.5), QSizeF(11, 7), 20.0, bowInk, bowShadeInk);
    painter.setPen(QColor(bowShadeInk));
    painter.setBrush(QColor(bowInk));
    painter.drawRect(QRect(14, 8, 4, 4));
    painter.fillRect(QRect(15, 9, 2, 1), QColor(bowShineInk));
}

} // namespace

Drawing drawPresent2()
{
    QImage image = pixelkit::blankImage(pictureSize);
    QPainter painter(&image);
    for (const Face *face : {&frontFace, &sideFace, &topFace})
        paintFace(painter, *face);
    paintBow(painter);
    painter.end();
    return paintkit::stillPicture(image);
}
