// A chubby cherub seen from behind, a mop of yellow curls on its head,
// small pale blue wings on its back, holding a pink heart up in one hand;
// transparent around the figure.
#include "../drawing.h"
#include "paintkit.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <numbers>

namespace {

constexpr QSize kSize{56, 106};
constexpr double kMidX = 27.0;
constexpr double kPi = std::numbers::pi;
const QPointF kHeadCentre(26.0, 28.5);
constexpr double kHeadRadius = 14.5;

// Colour ramps, light to dark; the last step outlines the part.
struct Ramp
{
    QColor light;
    QColor mid;
    QColor shade;
    QColor outline;
};

const Ramp kSkin{{255, 228, 204}, {248, 192, 160}, {214, 138, 112}, {150, 80, 64}};
const Ramp kHair{{255, 248, 168}, {250, 212, 56}, {206, 148, 16}, {140, 92, 8}};
const Ramp kWing{{236, 248, 255}, {186, 222, 250}, {132, 182, 232}, {70, 112, 180}};
const Ramp kHeartPink{{255, 186, 214}, {242, 96, 156}, {196, 38, 104}, {130, 16, 66}};

// The back, legs and wings are symmetric: their two sides are described
// once, by the distance from the middle, and placed left (-1) or right (+1).
QPointF sided(double side, double fromMiddle, double y)
{
    return {kMidX + side * fromMiddle, y};
}

// Fills a part with its ramp lit from the upper left, so each chubby part
// looks round on its own, and outlines it.
void paintRounded(QPainter &painter, const QPainterPath &part, const Ramp &ramp)
{
    const QRectF box = part.boundingRect();
    QRadialGradient light(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                          std::max(box.width(), box.height()) * 0.8);
    light.setColorAt(0.0, ramp.light);
    light.setColorAt(0.5, ramp.mid);
    light.setColorAt(1.0, ramp.shade);
    painter.setPen(QPen(ramp.outline, 1.0));
    painter.setBrush(light);
    painter.drawPath(part);
}

QPainterPath ellipsePath(QPointF centre, double radiusX, double radiusY)
{
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

void paintLegs(QPainter &painter)
{
    for (const double side : {-1.0, 1.0}) {
        paintRounded(painter, ellipsePath(sided(side, 7.5, 91), 7.0, 10.5), kSkin);
        paintRounded(painter, ellipsePath(sided(side, 8.5, 102), 5.0, 3.2), kSkin);
        // The crease behind the knee.
        painter.setPen(QPen(kSkin.shade, 0.9));
        painter.drawLine(sided(side, 5.0, 92), sided(side, 10.0, 92.5));
    }
}

void paintBody(QPainter &painter)
{
    paintRounded(painter, ellipsePath({kMidX, 62}, 14.5, 17.0), kSkin);
    for (const double side : {-1.0, 1.0})
        paintRounded(painter, ellipsePath(sided(side, 6.0, 79), 8.0, 8.0), kSkin);
}

// An arm is a thick rounded stroke from the shoulder past the elbow to the
// wrist, ending in a round little hand.
void paintArm(QPainter &painter, QPointF shoulder, QPointF elbow, QPointF hand)
{
    QPainterPath bone(shoulder);
    bone.quadTo(elbow, hand);
    QPainterPathStroker flesh;
    flesh.setWidth(7.0);
    flesh.setCapStyle(Qt::RoundCap);
    flesh.setJoinStyle(Qt::RoundJoin);
    paintRounded(painter, flesh.createStroke(bone).simplified(), kSkin);
    paintRounded(painter, ellipsePath(hand, 4.0, 4.0), kSkin);
}

// One arm hangs at the side; the other is raised to hold the heart up.
void paintArms(QPainter &painter)
{
    paintArm(painter, {17, 50}, {10, 58}, {10.5, 70});
    paintArm(painter, {38, 50}, {48, 46}, {48, 25});
}

// From behind the ears stick out on either side of the hair.
void paintEars(QPainter &painter)
{
    for (const double side : {-1.0, 1.0})
        paintRounded(painter, ellipsePath(kHeadCentre + QPointF(side * (kHeadRadius + 2.5), 3), 2.6, 3.6), kSkin);
}

void paintHeart(QPainter &painter)
{
    paintRounded(painter, paintkit::heartPath(QRectF(38, 5, 18, 17)), kHeartPink);
}

// Seen from behind the head is all hair: a mass with a curly edge, marked
// inside with curls that catch the light on their upper side.
void paintHair(QPainter &painter)
{
    constexpr int kEdgeCurls = 10;
    QPainterPath mass = ellipsePath(kHeadCentre, kHeadRadius, kHeadRadius);
    for (int curl = 0; curl < kEdgeCurls; ++curl) {
        const double angle = 2 * kPi * curl / kEdgeCurls;
        mass = mass.united(ellipsePath(paintkit::onCircle(kHeadCentre, kHeadRadius - 1.5, angle), 4.4, 4.4));
    }
    paintRounded(painter, mass, kHair);

    painter.setBrush(Qt::NoBrush);
    for (const QPointF &offset : {QPointF(-6, -8), QPointF(3, -9), QPointF(10, -2), QPointF(-10, 0), QPointF(-1, -1),
                                  QPointF(7, 6), QPointF(-6, 8), QPointF(2, 10)}) {
        const QPointF at = kHeadCentre + offset;
        const QRectF curl(at.x() - 2.8, at.y() - 2.8, 5.6, 5.6);
        painter.setPen(QPen(kHair.shade, 1.0));
        painter.drawArc(curl, -30 * 16, -240 * 16);
        painter.setPen(QPen(kHair.light, 1.2));
        painter.drawArc(curl.adjusted(0.8, 0.8, -0.8, -0.8), 100 * 16, 90 * 16);
    }
}

QPainterPath wingShape(double side)
{
    // From the shoulder blade up and out to the tip, back along a
    // scalloped lower edge of three feathers.
    QPainterPath wing(sided(side, 2.0, 56));
    wing.cubicTo(sided(side, 6.0, 46), sided(side, 14.0, 42), sided(side, 21.0, 44));
    wing.quadTo(sided(side, 20.0, 50), sided(side, 16.0, 51));
    wing.quadTo(sided(side, 16.0, 56), sided(side, 11.0, 57));
    wing.quadTo(sided(side, 9.0, 62), sided(side, 5.0, 61));
    wing.quadTo(sided(side, 3.0, 61), sided(side, 2.0, 56));
    return wing;
}

void paintWings(QPainter &painter)
{
    for (const double side : {-1.0, 1.0}) {
        paintRounded(painter, wingShape(side), kWing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kWing.shade, 0.8));
        painter.drawLine(sided(side, 4.0, 55), sided(side, 15.0, 50));
        painter.drawLine(sided(side, 4.0, 57), sided(side, 10.0, 56));
    }
}

// Edges that are neither opaque nor clear would turn into a ragged halo
// once the picture keeps only fully opaque or fully transparent pixels,
// so each pixel is settled here, by the same half-way rule.
void settleEdges(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? qRgba(0, 0, 0, 0) : (qUnpremultiply(line[x]) | 0xff000000);
    }
}

} // namespace

Drawing drawAngel()
{
    QImage image = paintkit::canvas(kSize, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLegs(painter);
    paintBody(painter);
    paintHeart(painter);
    paintArms(painter);
    paintEars(painter);
    paintHair(painter);
    paintWings(painter);
    painter.end();
    settleEdges(image);
    return paintkit::stillPicture(image);
}
