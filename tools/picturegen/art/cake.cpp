// The birthday cake: four white tiers on a gold stand, hung with gold bead
// garlands and pink roses, a pink heart on top, on a near-black ground.
#include "../drawing.h"
#include "paintkit.h"

#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr QSize kSize{232, 246};
constexpr double kCentreX = 116.0;
// The cake is seen a little from above: every round face shows as an
// ellipse this many times as tall as it is wide.
constexpr double kTilt = 0.12;
constexpr double kPi = std::numbers::pi;

const QColor kBackground(5, 3, 4);

// The light falls from the upper left, so every round surface runs from a
// shaded left rim through a bright band to a darker right side.
struct Material
{
    QColor lit;
    QColor shade;
    QColor face; // the flat top, lit from above
};

const Material kIcing{{255, 255, 252}, {168, 166, 184}, {244, 243, 249}};
const Material kGold{{255, 230, 132}, {132, 86, 20}, {232, 186, 78}};

struct TierSize
{
    double halfWidth;
    double height;
};

// Bottom to top.
constexpr std::array kTierSizes{TierSize{94, 42}, TierSize{74, 39}, TierSize{55, 36}, TierSize{37, 33}};

constexpr double kPlateTop = 204.0;

QRectF ellipseAround(double halfWidth, double y)
{
    const double halfDepth = halfWidth * kTilt;
    return {kCentreX - halfWidth, y - halfDepth, 2 * halfWidth, 2 * halfDepth};
}

// A point on the front half of a round face at height y; angle 0 is the
// right edge, pi the left edge.
QPointF frontRim(double halfWidth, double y, double angle)
{
    return {kCentreX + halfWidth * std::cos(angle), y + halfWidth * kTilt * std::sin(angle)};
}

QLinearGradient sideLight(double halfWidth, const Material &material)
{
    QLinearGradient gradient(kCentreX - halfWidth, 0, kCentreX + halfWidth, 0);
    gradient.setColorAt(0.0, material.shade);
    gradient.setColorAt(0.3, material.lit);
    gradient.setColorAt(0.7, material.shade.lighter(125));
    gradient.setColorAt(1.0, material.shade.darker(130));
    return gradient;
}

void paintCylinder(QPainter &painter, double halfWidth, double base, double height, const Material &material)
{
    QPainterPath side;
    side.setFillRule(Qt::WindingFill);
    side.addRect(QRectF(kCentreX - halfWidth, base - height, 2 * halfWidth, height));
    side.addEllipse(ellipseAround(halfWidth, base));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sideLight(halfWidth, material));
    painter.drawPath(side);

    painter.setPen(QPen(material.shade, 1.0));
    painter.setBrush(material.face);
    painter.drawEllipse(ellipseAround(halfWidth, base - height));
}

// Evenly spaced points along a curve given as a function of 0..1; the
// garlands need their beads equally far apart however the curve bends.
QList<QPointF> pointsAlong(const std::function<QPointF(double)> &curve, double spacing)
{
    constexpr int kSteps = 400;
    QList<QPointF> points{curve(0.0)};
    double travelled = 0.0;
    QPointF previous = points.front();
    for (int step = 1; step <= kSteps; ++step) {
        const QPointF next = curve(double(step) / kSteps);
        travelled += std::hypot(next.x() - previous.x(), next.y() - previous.y());
        if (travelled >= spacing) {
            points << next;
            travelled = 0.0;
        }
        previous = next;
    }
    return points;
}

void paintBead(QPainter &painter, QPointF centre, double radius, const Material &material)
{
    QRadialGradient gradient(centre + QPointF(-0.4 * radius, -0.4 * radius), 1.5 * radius);
    gradient.setColorAt(0.0, material.lit.lighter(115));
    gradient.setColorAt(0.4, material.face);
    gradient.setColorAt(1.0, material.shade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

void paintBeadString(QPainter &painter, const std::function<QPointF(double)> &curve, double radius,
                     const Material &material)
{
    for (const QPointF &centre : pointsAlong(curve, 2.1 * radius))
        paintBead(painter, centre, radius, material);
}

void paintRose(QPainter &painter, QPointF centre, double radius)
{
    const QColor leaf(70, 140, 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(leaf);
    for (const double side : {-1.0, 1.0})
        painter.drawEllipse(centre + QPointF(side * radius * 1.1, radius * 0.5), radius * 0.8, radius * 0.4);

    QRadialGradient petals(centre + QPointF(-0.3 * radius, -0.3 * radius), 1.3 * radius);
    petals.setColorAt(0.0, QColor(255, 196, 214));
    petals.setColorAt(0.5, QColor(238, 122, 162));
    petals.setColorAt(1.0, QColor(178, 60, 104));
    painter.setBrush(petals);
    painter.drawEllipse(centre, radius, radius);

    // Curled inner petals: two nested open arcs read as a rose's swirl.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(160, 40, 88), 0.8));
    for (const double scale : {0.65, 0.3}) {
        const double r = radius * scale;
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 40 * 16, 260 * 16);
    }
}

void paintStand(QPainter &painter)
{
    constexpr double kFootBase = 240.0;
    constexpr double kFootHalfWidth = 38.0;
    paintCylinder(painter, kFootHalfWidth, kFootBase, 6.0, kGold);

    // The stem narrows from the foot to a waist, swells into a knob and
    // widens again under the plate.
    QPainterPath stem;
    stem.moveTo(kCentreX - 16, kFootBase - 6);
    stem.cubicTo(kCentreX - 6, kFootBase - 9, kCentreX - 5, kPlateTop + 12, kCentreX - 14, kPlateTop + 6);
    stem.lineTo(kCentreX + 14, kPlateTop + 6);
    stem.cubicTo(kCentreX + 5, kPlateTop + 12, kCentreX + 6, kFootBase - 9, kCentreX + 16, kFootBase - 6);
    stem.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(sideLight(16, kGold));
    painter.drawPath(stem);
    painter.drawEllipse(QPointF(kCentreX, kPlateTop + 20), 8.0, 3.5);

    paintCylinder(painter, 110.0, kPlateTop + 5, 5.0, kGold);
}

// Where an upper tier stands it keeps the light off the tier below.
void paintShadowOf(QPainter &painter, double halfWidth, double base)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kIcing.shade.lighter(118));
    painter.drawEllipse(ellipseAround(halfWidth + 2, base + 1).translated(4, 0));
}

void paintGarlands(QPainter &painter, const TierSize &tier, double top)
{
    const int swags = tier.halfWidth > 60 ? 5 : tier.halfWidth > 45 ? 4 : 3;
    const double hangY = top + 0.22 * tier.height;
    const double sag = 0.42 * tier.height;
    const double beadRadius = 1.4 + tier.halfWidth * 0.01;
    const auto anchorAngle = [swags](int anchor) { return kPi * anchor / swags; };

    for (int swag = 0; swag < swags; ++swag) {
        const auto swagCurve = [&](double along) {
            const double angle = anchorAngle(swag) + along * (anchorAngle(swag + 1) - anchorAngle(swag));
            return frontRim(tier.halfWidth, hangY, angle) + QPointF(0, sag * std::sin(kPi * along));
        };
        paintBeadString(painter, swagCurve, beadRadius, kGold);
    }
    for (int anchor = 1; anchor < swags; ++anchor)
        paintRose(painter, frontRim(tier.halfWidth, hangY, anchorAngle(anchor)), 2.6 + tier.halfWidth * 0.02);
}

void paintTier(QPainter &painter, const TierSize &tier, double base)
{
    const double top = base - tier.height;
    paintCylinder(painter, tier.halfWidth, base, tier.height, kIcing);

    const auto rimAt = [&tier](double y) {
        return [&tier, y](double along) { return frontRim(tier.halfWidth, y, kPi * along); };
    };
    paintBeadString(painter, rimAt(top), 1.6, kIcing);
    paintGarlands(painter, tier, top);
    paintBeadString(painter, rimAt(base), 1.6 + tier.halfWidth * 0.01, kGold);
}

void paintHeartOutline(QPainter &painter, double standsOn)
{
    constexpr double kWidth = 44.0;
    constexpr double kHeight = 40.0;
    const QPainterPath heart = paintkit::heartPath(QRectF(kCentreX - kWidth / 2, standsOn - kHeight, kWidth, kHeight));
    // A dark rim under a bright core and a glint on the lit side make the
    // wire look round.
    struct Stroke
    {
        double width;
        QColor colour;
        QPointF shift;
    };
    painter.setBrush(Qt::NoBrush);
    for (const Stroke &stroke : {Stroke{5.0, {170, 40, 100}, {0, 0}}, Stroke{3.0, {240, 120, 176}, {0, 0}},
                                 Stroke{1.0, {255, 200, 226}, {-0.6, -0.6}}}) {
        painter.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(heart.translated(stroke.shift));
    }
}

} // namespace

Drawing drawCake()
{
    QImage image = paintkit::canvas(kSize, kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    paintStand(painter);
    double base = kPlateTop;
    for (std::size_t level = 0; level < kTierSizes.size(); ++level) {
        if (level > 0)
            paintShadowOf(painter, kTierSizes[level].halfWidth, base);
        paintTier(painter, kTierSizes[level], base);
        base -= kTierSizes[level].height;
    }
    paintHeartOutline(painter, base + 2);
    painter.end();
    return paintkit::stillPicture(image);
}
