#include "../drawing.h"
#include "paintkit.h"
#include "pixelkit.h"

#include <QPainter>

namespace {

constexpr QSize pictureSize(510, 25);
constexpr double middleRow = 12.5;
// One flower and one pair of petals per repeat, ten repeats across.
constexpr int repeatWidth = 51;
constexpr double flowerOffset = 13.0;
constexpr double pairOffset = 38.5;

constexpr QRgb petalInk = qRgb(175, 205, 245);
constexpr QRgb petalBaseInk = qRgb(135, 170, 230);
constexpr QRgb petalRimInk = qRgb(70, 110, 185);
constexpr QRgb centreInk = qRgb(250, 215, 60);
constexpr QRgb centreRimInk = qRgb(205, 130, 20);

// A petal pointing away from where it is attached, at the origin of the
// painter, in the direction the painter is turned to.
void paintPetal(QPainter &painter, double length, double width)
{
    painter.setPen(QColor(petalRimInk));
    painter.setBrush(QColor(petalInk));
    painter.drawEllipse(QRectF(0, -width / 2, length, width));
    // Deeper colour towards the base, as on a real petal.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(petalBaseInk));
    painter.drawEllipse(QRectF(1, -width / 4, length / 2, width / 2));
}

void paintPetalAt(QPainter &painter, QPointF base, double directionDegrees, double length, double width)
{
    painter.save();
    painter.translate(base);
    painter.rotate(directionDegrees);
    paintPetal(painter, length, width);
    painter.restore();
}

void paintFlower(QPainter &painter, QPointF centre, double turnDegrees)
{
    for (int petal = 0; petal < 5; ++petal)
        paintPetalAt(painter, centre, turnDegrees + petal * 72.0, 11.0, 9.0);
    painter.setPen(QColor(centreRimInk));
    painter.setBrush(QColor(centreInk));
    painter.drawEllipse(centre, 2.5, 2.5);
}

// Two petals blown loose from a flower, lying in a V that leans to one side.
void paintPetalPair(QPainter &painter, QPointF centre, double leanDegrees)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(leanDegrees);
    paintPetalAt(painter, QPointF(-1.5, 5), -120.0, 10.0, 6.5);
    paintPetalAt(painter, QPointF(1.5, 5), -60.0, 10.0, 6.5);
    painter.restore();
}

} // namespace

Drawing drawBorder()
{
    QImage image = pixelkit::blankImage(pictureSize);
    QPainter painter(&image);
    for (int left = 0; left < pictureSize.width(); left += repeatWidth) {
        // Every other repeat is turned a little, so that the row does not look stamped.
        const bool turned = (left / repeatWidth) % 2 == 1;
        paintFlower(painter, QPointF(left + flowerOffset, middleRow), turned ? -54.0 : -90.0);
        paintPetalPair(painter, QPointF(left + pairOffset, middleRow - 1.0), turned ? 15.0 : -15.0);
    }
    painter.end();
    pixelkit::keepToInks(image, {petalInk, petalBaseInk, petalRimInk, centreInk, centreRimInk});
    return paintkit::stillPicture(image);
}
