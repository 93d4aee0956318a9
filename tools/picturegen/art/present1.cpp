#include "../drawing.h"
#include "pixelkit.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr QSize pictureSize(56, 53);
constexpr int restoreToPrevious = 3;

constexpr QRgb edgeInk = qRgb(75, 75, 80);
constexpr QRgb paperInk = qRgb(170, 170, 176);
constexpr QRgb lidTopInk = qRgb(210, 210, 216);
constexpr QRgb insideInk = qRgb(40, 34, 34);
constexpr QRgb stripeInk = qRgb(215, 30, 40);
constexpr QRgb bowShadeInk = qRgb(130, 10, 20);
constexpr QRgb furInk = qRgb(155, 95, 45);
constexpr QRgb furShadeInk = qRgb(95, 55, 25);
constexpr QRgb muzzleInk = qRgb(225, 185, 135);
constexpr QRgb eyeAndNoseInk = qRgb(0, 0, 0);

// The box stands on the bottom edge of the picture, centred.
constexpr double boxCentre = 28.0;
constexpr double boxHalfWidth = 18.0;
constexpr double boxTop = 31.0;
constexpr double boxBottom = 53.0;
// How deep the opening looks from slightly above.
constexpr double openingDepth = 4.0;

struct LidPlace
{
    QPointF shift; // from where it sits on the closed box
    double tiltDegrees;
};

struct BearPose
{
    QPointF head;            // centre of the head
    double armSpreadDegrees; // 0 straight up, 90 straight out to the sides
    double armLength;        // longer when stretching
    bool eyesClosed;
};

// One moment of the box bursting open.
struct Moment
{
    int delay;
    double swell; // how far the sides bulge out
    std::optional<LidPlace> lid;
    std::optional<BearPose> bear;
};

// The closed box waits a while, swells twice, the lid flies off and the bear
// springs up, stretches with its eyes shut and then looks out, arms raised.
const std::array moments{
    Moment{150, 0.0, LidPlace{QPointF(0, 0), 0.0}, std::nullopt},
    Moment{15, 2.0, LidPlace{QPointF(0, -2), -4.0}, std::nullopt},
    Moment{15, 4.0, LidPlace{QPointF(1, -5), 6.0}, std::nullopt},
    // The lid flies off to the upper left, behind the blue present that stands there.
    Moment{6, 0.0, LidPlace{QPointF(-16, -22), -28.0}, BearPose{QPointF(28, 11), 70.0, 13.0, false}},
    Moment{10, 0.0, std::nullopt, BearPose{QPointF(28, 14), 18.0, 19.0, true}},
    Moment{60, 0.0, std::nullopt, BearPose{QPointF(28, 19), 40.0, 13.0, false}},
};

// Grey wrapping paper with red diagonal stripes, as a repeating tile.
QBrush stripedPaper()
{
    constexpr int period = 7;
    QImage tile(period, period, QImage::Format_ARGB32);
    for (int y = 0; y < period; ++y) {
        for (int x = 0; x < period; ++x)
            tile.setPixel(x, y, (x + y) % period < 2 ? stripeInk : paperInk);
    }
    return QBrush(tile);
}

void outlineAndFill(QPainter &painter, QRgb edge, const QBrush &fill)
{
    painter.setPen(QColor(edge));
    painter.setBrush(fill);
}

// The front of the box, made smaller by inset on every side; swelling bulges
// its sides and lifts its top.
QPolygonF boxFront(double swell, double inset)
{
    const double top = boxTop - swell + inset;
    const double bottom = boxBottom - inset;
    QPolygonF left;
    QPolygonF right;
    for (double y = top; y <= bottom; y += 1.0) {
        const double bulge = swell * std::sin(std::numbers::pi * (y - top) / (bottom - top));
        const double halfWidth = boxHalfWidth + bulge - inset;
        left.prepend(QPointF(boxCentre - halfWidth, y));
        right.append(QPointF(boxCentre + halfWidth, y));
    }
    return right + left;
}

// The open top seen from slightly above: dark inside, narrower at the back.
QPolygonF boxOpening(double swell)
{
    const double front = boxTop - swell;
    const double back = front - openingDepth;
    return QPolygonF({QPointF(boxCentre - boxHalfWidth + 2, back), QPointF(boxCentre + boxHalfWidth - 2, back),
                      QPointF(boxCentre + boxHalfWidth, front), QPointF(boxCentre - boxHalfWidth, front)});
}

// Drawn with its origin at the middle of the lid's lower edge.
void paintLid(QPainter &painter)
{
    outlineAndFill(painter, edgeInk, QColor(lidTopInk));
    painter.drawPolygon(QPolygonF({QPointF(-17, -10), QPointF(17, -10), QPointF(20, -7), QPointF(-20, -7)}));
    outlineAndFill(painter, edgeInk, stripedPaper());
    painter.drawRect(QRectF(-20, -7, 40, 7));
    for (double side : {-1.0, 1.0})
        pixelkit::paintBowLoop(painter, QPointF(side * 6, -14), QSizeF(13, 9), side * 20.0, stripeInk, bowShadeInk);
    outlineAndFill(painter, bowShadeInk, QColor(stripeInk));
    painter.drawRect(QRectF(-2.5, -13, 5, 4));
}

void placeLid(QPainter &painter, double swell, const LidPlace &place)
{
    painter.save();
    painter.translate(QPointF(boxCentre, boxTop - swell) + place.shift);
    painter.rotate(place.tiltDegrees);
    paintLid(painter);
    painter.restore();
}

// Arm from the shoulder, a thick rounded stroke with a lighter paw at its end.
void paintArm(QPainter &painter, QPointF shoulder, double directionDegrees, double length)
{
    const QPointF paw = shoulder + QLineF::fromPolar(length, directionDegrees).p2();
    painter.setPen(QPen(QColor(furShadeInk), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, paw);
    painter.setPen(QPen(QColor(furInk), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, paw);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(muzzleInk));
    painter.drawEllipse(paw, 2.0, 2.0);
}

void paintEye(QPainter &painter, QPointF centre, bool closed)
{
    painter.setPen(QColor(eyeAndNoseInk));
    if (closed) {
        // A closed eye is a small arch, the lid pressed shut with delight.
        painter.drawPolyline(QPolygonF({centre + QPointF(-1.5, 0.5), centre + QPointF(-0.5, -0.5),
                                        centre + QPointF(0.5, -0.5), centre + QPointF(1.5, 0.5)}));
    } else {
        painter.fillRect(QRectF(centre - QPointF(1, 1), QSizeF(2, 2)), QColor(eyeAndNoseInk));
    }
}

void paintHead(QPainter &painter, bool eyesClosed)
{
    for (double side : {-1.0, 1.0}) {
        outlineAndFill(painter, furShadeInk, QColor(furInk));
        painter.drawEllipse(QPointF(side * 6.5, -6.0), 3.5, 3.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(muzzleInk));
        painter.drawEllipse(QPointF(side * 6.5, -6.0), 1.5, 1.5);
    }
    outlineAndFill(painter, furShadeInk, QColor(furInk));
    painter.drawEllipse(QPointF(0, 0), 8.0, 7.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(muzzleInk));
    painter.drawEllipse(QRectF(-4, 0.5, 8, 6));
    painter.fillRect(QRectF(-1, 1, 2, 2), QColor(eyeAndNoseInk));
    for (double side : {-1.0, 1.0})
        paintEye(painter, QPointF(side * 3.5, -2.5), eyesClosed);
}

// Drawn with its origin at the centre of the head.
void paintBear(QPainter &painter, const BearPose &pose)
{
    painter.save();
    painter.translate(pose.head);
    outlineAndFill(painter, furShadeInk, QColor(furInk));
    painter.drawEllipse(QPointF(0, 15), 9.0, 9.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(muzzleInk));
    painter.drawEllipse(QPointF(0, 17), 5.0, 5.0);
    // Polar angles turn anticlockwise on the screen from the right: 90 is straight up.
    paintArm(painter, QPointF(-7, 9), 90.0 + pose.armSpreadDegrees, pose.armLength);
    paintArm(painter, QPointF(7, 9), 90.0 - pose.armSpreadDegrees, pose.armLength);
    paintHead(painter, pose.eyesClosed);
    painter.restore();
}

QImage paintMoment(const Moment &moment)
{
    QImage image = pixelkit::blankImage(pictureSize);
    QPainter painter(&image);
    outlineAndFill(painter, edgeInk, QColor(insideInk));
    painter.drawPolygon(boxOpening(moment.swell));
    // The flying lid passes behind the bear.
    if (moment.lid)
        placeLid(painter, moment.swell, *moment.lid);
    if (moment.bear)
        paintBear(painter, *moment.bear);
    // Outlined by laying the paper over a slightly larger shape in the edge colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(edgeInk));
    painter.drawPolygon(boxFront(moment.swell, 0.0));
    painter.setBrush(stripedPaper());
    painter.drawPolygon(boxFront(moment.swell, 1.0));
    painter.end();
    pixelkit::keepToInks(image,
                         {edgeInk, paperInk, lidTopInk, insideInk, stripeInk, bowShadeInk, furInk, furShadeInk,
                          muzzleInk, eyeAndNoseInk});
    return image;
}

} // namespace

Drawing drawPresent1()
{
    Drawing drawing{pictureSize, {}};
    for (const Moment &moment : moments)
        drawing.frames << DrawnFrame{paintMoment(moment), QPoint(0, 0), moment.delay, restoreToPrevious};
    return drawing;
}
