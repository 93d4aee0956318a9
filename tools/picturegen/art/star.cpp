#include "../drawing.h"
#include "pixelkit.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

constexpr QSize pictureSize(18, 18);
// Every frame draws the stars inside this area and leaves the rest clear.
constexpr QRect starArea(2, 4, 14, 12);
constexpr int frameCount = 19;
// The middle frame is held twice as long, a short pause in the turn.
constexpr int heldFrame = frameCount / 2;
constexpr int stepDelay = 8;
constexpr int restoreToBackground = 2;

struct Radii
{
    double outer; // of the points
    double inner; // of the notches between them
};

struct Star
{
    QPointF centre; // within the star area
    Radii body;
    QRgb ink;
    QRgb shine; // the middle, catching the light
};

// The yellow star sits behind and to the right; the purple one turns in front.
constexpr Star yellowStar{QPointF(9.3, 4.6), Radii{4.0, 1.8}, qRgb(235, 190, 0), qRgb(255, 240, 110)};
constexpr Star purpleStar{QPointF(5.4, 7.0), Radii{4.3, 1.9}, qRgb(150, 50, 220), qRgb(205, 150, 255)};

constexpr Radii shineRadii{2.0, 0.9};
constexpr QPointF shineShift(-0.4, -0.5);
constexpr double outlineWidth = 0.8;

constexpr QRgb outlineInk = qRgb(0, 0, 0);
constexpr QRgb fringeInk = qRgb(200, 200, 200);

QPolygonF starPolygon(QPointF centre, Radii radii, double turnDegrees)
{
    QPolygonF polygon;
    for (int corner = 0; corner < 10; ++corner) {
        const double radius = corner % 2 == 0 ? radii.outer : radii.inner;
        const double angle = (turnDegrees + corner * 36.0 - 90.0) * std::numbers::pi / 180.0;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

Radii grown(Radii radii, double width)
{
    return Radii{radii.outer + width, radii.inner + width};
}

void fillPolygon(QPainter &painter, const QPolygonF &polygon, QRgb ink)
{
    painter.setBrush(QColor(ink));
    painter.drawPolygon(polygon);
}

void paintStar(QPainter &painter, const Star &star, double turnDegrees)
{
    fillPolygon(painter, starPolygon(star.centre, grown(star.body, outlineWidth), turnDegrees), outlineInk);
    fillPolygon(painter, starPolygon(star.centre, star.body, turnDegrees), star.ink);
    fillPolygon(painter, starPolygon(star.centre + shineShift, shineRadii, turnDegrees), star.shine);
}

bool isOpaque(const QImage &image, int x, int y)
{
    return image.valid(x, y) && qAlpha(image.pixel(x, y)) != 0;
}

// The black outline vanishes on the black card; a light rim around it keeps
// the stars' shape visible.
void addFringe(QImage &image)
{
    const QImage outlined = image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool touchesStar = isOpaque(outlined, x - 1, y) || isOpaque(outlined, x + 1, y)
                || isOpaque(outlined, x, y - 1) || isOpaque(outlined, x, y + 1);
            if (!isOpaque(outlined, x, y) && touchesStar)
                image.setPixel(x, y, fringeInk);
        }
    }
}

QImage starPair(double purpleTurnDegrees)
{
    QImage image = pixelkit::blankImage(starArea.size());
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    paintStar(painter, yellowStar, 0.0);
    paintStar(painter, purpleStar, purpleTurnDegrees);
    painter.end();
    addFringe(image);
    return image;
}

QImage wholePicture(const QImage &stars)
{
    QImage image = pixelkit::blankImage(pictureSize);
    QPainter(&image).drawImage(starArea.topLeft(), stars);
    return image;
}

} // namespace

Drawing drawStar()
{
    Drawing drawing{pictureSize, {}};
    for (int frame = 0; frame < frameCount; ++frame) {
        // One full turn per cycle, so that the loop joins without a jump.
        const QImage stars = starPair(360.0 * frame / frameCount);
        const int delay = frame == heldFrame ? 2 * stepDelay : stepDelay;
        // The first frame clears the whole picture; the others only the stars' area.
        if (frame == 0)
            drawing.frames << DrawnFrame{wholePicture(stars), QPoint(0, 0), delay, restoreToBackground};
        else
            drawing.frames << DrawnFrame{stars, starArea.topLeft(), delay, restoreToBackground};
    }
    return drawing;
}
