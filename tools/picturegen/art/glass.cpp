// Two champagne coupes touching in a toast, drops flying up from where they
// meet, and a red rose lying across their feet, on black.
#include "../drawing.h"
#include "paintkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// The canvas is 110 x 132; the mirrored glass is placed by flipping about this width, so its foot
// lands at x = 110 - 16.5 = 93.5.
constexpr QSize kSize{110, 132};

// One coupe is drawn upright around its own foot, y running up into
// negative values; the toast then tilts and places it.
constexpr double kRimY = -68.0;
constexpr double kRimHalfWidth = 25.0;
constexpr double kRimHalfDepth = 4.0;
// With the rim at -68 the bowl's lowest point is at -49, which is also where the stem starts.
constexpr double kBowlBottomY = kRimY + 19.0;
constexpr double kFootHalfWidth = 15.0;
constexpr double kFootHalfDepth = 3.5;
// Qt's rotate turns clockwise on screen, so the left glass leans its rim to the right: the rim's
// right end (25, -68) moves to about (38.6, -61.3), which from kFoot is (55.1, 48.7), next to
// kClink; the mirrored glass meets it there.
constexpr double kTilt = 12.0; // degrees each glass leans into the toast
const QPointF kFoot(16.5, 110.0);
// Every drop is placed as an offset from this point and is pointed back towards it.
const QPointF kClink(55.0, 48.0);

const QColor kGlassEdge(196, 206, 220);
const QColor kGlassShine(246, 250, 255);
const QColor kChampagneLight(252, 232, 150);
const QColor kChampagne(226, 176, 64);
const QColor kChampagneDark(150, 98, 26);

QRectF rimBox()
{
    // An ellipse 50 wide and 8 deep, centred on the rim line.
    return {-kRimHalfWidth, kRimY - kRimHalfDepth, 2 * kRimHalfWidth, 2 * kRimHalfDepth};
}

QPainterPath bowlOutline()
{
    QPainterPath bowl(QPointF(-kRimHalfWidth, kRimY));
    // Both curves bend through the same lowest point (0, kBowlBottomY), so the two halves join
    // smoothly at the bottom.
    bowl.cubicTo(-kRimHalfWidth + 1, kRimY + 12, -10, kBowlBottomY, 0, kBowlBottomY);
    bowl.cubicTo(10, kBowlBottomY, kRimHalfWidth - 1, kRimY + 12, kRimHalfWidth, kRimY);
    bowl.arcTo(rimBox(), 0, -180); // the front of the rim closes the bowl
    return bowl;
}

void paintFoot(QPainter &painter)
{
    // Centred 2 units above the origin, so the foot sits just on the point that paintCoupes places
    // at kFoot.
    const QRectF foot(-kFootHalfWidth, -2 - kFootHalfDepth, 2 * kFootHalfWidth, 2 * kFootHalfDepth);
    QLinearGradient glassTint(foot.left(), 0, foot.right(), 0);
    glassTint.setColorAt(0.0, QColor(70, 80, 96));
    glassTint.setColorAt(0.35, QColor(150, 160, 176));
    glassTint.setColorAt(1.0, QColor(40, 46, 58));
    painter.setPen(QPen(kGlassEdge, 1.0));
    painter.setBrush(glassTint);
    painter.drawEllipse(foot);
}

void paintStem(QPainter &painter)
{
    QLinearGradient rod(-2, 0, 2, 0);
    rod.setColorAt(0.0, kGlassEdge);
    rod.setColorAt(0.4, kGlassShine);
    rod.setColorAt(1.0, QColor(110, 120, 136));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rod);
    // Runs from the bowl's bottom at -49 down to -3 (height 49 - 3 = 46), just into the lower
    // flare at -4.5.
    painter.drawRect(QRectF(-1.4, kBowlBottomY, 2.8, -kBowlBottomY - 3));
    // The stem flares where it joins the bowl and the foot.
    painter.drawEllipse(QPointF(0, kBowlBottomY + 1.5), 3.5, 2.5);
    painter.drawEllipse(QPointF(0, -4.5), 3.0, 2.0);
}

void paintChampagne(QPainter &painter)
{
    // Vertical, from the rim to the bowl's bottom, so the champagne darkens with depth.
    QLinearGradient depth(0, kRimY, 0, kBowlBottomY);
    depth.setColorAt(0.0, kChampagneLight);
    depth.setColorAt(0.45, kChampagne);
    depth.setColorAt(1.0, kChampagneDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(depth);
    painter.drawPath(bowlOutline());

    painter.setBrush(kChampagneLight);
    // Narrowed by 2 on each side and moved 1.5 down, so the surface sits just inside and below the
    // glass rim.
    painter.drawEllipse(rimBox().adjusted(2, 1.5, -2, 1.5));

    painter.setBrush(kGlassShine);
    for (const QPointF bubble : {QPointF(-8, kRimY + 9), QPointF(-3, kRimY + 13), QPointF(5, kRimY + 8),
                                 QPointF(11, kRimY + 11), QPointF(1, kRimY + 16)})
        painter.drawEllipse(bubble, 0.8, 0.8);
}

void paintBowlGlass(QPainter &painter)
{
    // Drawn after the champagne, so the glass edges and the rim ring stay on top of the liquid.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGlassEdge, 1.0));
    painter.drawPath(bowlOutline());
    painter.setPen(QPen(kGlassShine, 1.2));
    painter.drawEllipse(rimBox());

    // A bright streak on the lit side sells the curve of the glass.
    QPainterPath streak(QPointF(-kRimHalfWidth + 4, kRimY + 4));
    streak.quadTo(-kRimHalfWidth + 6, kRimY + 12, -12, kBowlBottomY - 3);
    painter.setPen(QPen(kGlassShine, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(streak);
}

void paintCoupe(QPainter &painter)
{
    // Later parts cover earlier ones: the champagne hides the stem's upper flare.
    paintFoot(painter);
    paintStem(painter);
    paintChampagne(painter);
    paintBowlGlass(painter);
}

// The two glasses are mirror images leaning towards each other.
void paintCoupes(QPainter &painter)
{
    for (const bool mirrored : {false, true}) {
        // save and restore keep the first glass's transforms from adding onto the second's.
        painter.save();
        if (mirrored) {
            // Translating by the width and then scaling x by -1 maps x to 110 - x, so the same
            // foot offset and tilt give the opposite glass, leaning left.
            painter.translate(kSize.width(), 0);
            painter.scale(-1, 1);
        }
        painter.translate(kFoot);
        painter.rotate(kTilt);
        paintCoupe(painter);
        painter.restore();
    }
}

// A drop is round at its head and drawn out into a point towards the clink
// it flew from.
void paintDrop(QPainter &painter, QPointF centre, double radius)
{
    const QPointF away = centre - kClink;
    painter.save();
    painter.translate(centre);
    // atan2 gives radians and rotate wants degrees; afterwards local +x points away from the
    // clink.
    painter.rotate(std::atan2(away.y(), away.x()) * 180 / std::numbers::pi);
    // The path runs from the tail at (-3r, 0), up to the head's top, clockwise round the head's
    // far side, and back, so the tail trails towards the clink.
    QPainterPath drop(QPointF(-3 * radius, 0));
    drop.cubicTo(-1.5 * radius, -0.3 * radius, -radius, -radius, 0, -radius);
    drop.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), 90, -180);
    drop.cubicTo(-radius, radius, -1.5 * radius, 0.3 * radius, -3 * radius, 0);

    // The gradient is set in the turned frame, so each drop's highlight turns with it.
    QRadialGradient shine(QPointF(0.2 * radius, -0.4 * radius), 1.6 * radius);
    shine.setColorAt(0.0, kGlassShine);
    shine.setColorAt(0.5, kChampagneLight);
    shine.setColorAt(1.0, kChampagne);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawPath(drop);
    painter.restore();
}

void paintDrops(QPainter &painter)
{
    struct Drop
    {
        QPointF fromClink;
        double radius;
    };
    // All offsets have negative y, so every drop sits above the clink; for example {1, -34} gives
    // a centre at (56, 14) and an angle of about -88 degrees.
    constexpr std::array kDrops{Drop{{-15, -12}, 2.0}, Drop{{-8, -24}, 2.2}, Drop{{1, -34}, 1.8},
                                Drop{{9, -22}, 2.3},   Drop{{17, -13}, 1.8}, Drop{{0, -16}, 1.5}};
    for (const Drop &drop : kDrops)
        paintDrop(painter, kClink + drop.fromClink, drop.radius);
}

void paintLeaf(QPainter &painter, QPointF base, double angle, double length)
{
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    QPainterPath leaf(QPointF(0, 0));
    // With control points 0.42 of the length off the axis, the leaf is at its widest, 0.21 of the
    // length on each side, halfway along.
    leaf.quadTo(length * 0.5, -length * 0.42, length, 0);
    leaf.quadTo(length * 0.5, length * 0.42, 0, 0);
    QLinearGradient green(0, -length * 0.3, 0, length * 0.3);
    green.setColorAt(0.0, QColor(120, 196, 80));
    green.setColorAt(1.0, QColor(28, 96, 36));
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawPath(leaf);
    painter.setPen(QPen(QColor(20, 70, 26), 0.8));
    // The midrib stops short of the tip at 0.85 of the length.
    painter.drawLine(QPointF(0, 0), QPointF(length * 0.85, 0));
    painter.restore();
}

void paintPetal(QPainter &painter, QPointF centre, double radius)
{
    // This sets no pen, so the outline comes from whatever pen the caller has set.
    QRadialGradient petal(centre - QPointF(0.3 * radius, 0.5 * radius), 1.4 * radius);
    petal.setColorAt(0.0, QColor(250, 90, 96));
    petal.setColorAt(0.5, QColor(206, 22, 40));
    petal.setColorAt(1.0, QColor(110, 0, 16));
    painter.setBrush(petal);
    painter.drawEllipse(centre, radius, radius);
}

// Seen from above: rings of overlapping petals around a tight swirl.
void paintRoseHead(QPainter &painter, QPointF centre, double radius)
{
    struct PetalRing
    {
        int petals;
        double distance; // from the centre, as a share of the head's radius
        double size;     // each petal's radius, as a share of the head's radius
        // A turn in radians for the whole ring, added to each petal's angle.
        double turn;
    };
    // The outer ring is drawn first, so the inner ring overlaps it; for a head of radius 11 the
    // outer petals have a radius of 5.5 at a distance of 6.05, and the inner ones 4.62 at 3.3.
    constexpr std::array kRings{PetalRing{5, 0.55, 0.5, 0.0}, PetalRing{4, 0.3, 0.42, 0.4}};

    // Set once here because paintPetal changes only the brush.
    painter.setPen(QPen(QColor(90, 0, 12), 0.6));
    for (const PetalRing &ring : kRings) {
        for (int petal = 0; petal < ring.petals; ++petal) {
            const double angle = ring.turn + 2 * std::numbers::pi * petal / ring.petals;
            paintPetal(painter, paintkit::onCircle(centre, radius * ring.distance, angle), radius * ring.size);
        }
    }
    paintPetal(painter, centre, radius * 0.3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(100, 0, 14), 0.9));
    const double swirl = radius * 0.22;
    // drawArc takes sixteenths of a degree; starting at the top and sweeping 270 degrees leaves a
    // three-quarter curl.
    painter.drawArc(QRectF(centre.x() - swirl, centre.y() - swirl, 2 * swirl, 2 * swirl), 90 * 16, 270 * 16);
}

void paintRose(QPainter &painter)
{
    const QPointF head(70, 112);
    painter.setPen(QPen(QColor(40, 110, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath stem(QPointF(4, 121));
    // The stem ends at (64, 114), just under the left edge of the head.
    stem.quadTo(36, 122, head.x() - 6, head.y() + 2);
    painter.drawPath(stem);

    // A negative angle turns a leaf anticlockwise on screen, so it points up and to the right from
    // the stem.
    paintLeaf(painter, QPointF(22, 121), -35, 15);
    paintLeaf(painter, QPointF(38, 119), 28, 14);
    paintLeaf(painter, QPointF(52, 117), -60, 12);
    paintRoseHead(painter, head, 11.0);
}

} // namespace

Drawing drawGlass()
{
    QImage image = paintkit::canvas(kSize, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The rose is painted last, so it lies over the glasses' feet.
    paintCoupes(painter);
    paintDrops(painter);
    paintRose(painter);
    // Painting is ended before the image is wrapped and converted.
    painter.end();
    return paintkit::stillPicture(image);
}
