#include "paintkit.h"

#include <cmath>

namespace paintkit {

QImage canvas(QSize size, const QColor &fill)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

Drawing stillPicture(const QImage &image)
{
    return Drawing{image.size(), {DrawnFrame{image.convertToFormat(QImage::Format_ARGB32), {0, 0}, 0, 0}}};
}

QPointF onCircle(QPointF centre, double radius, double angle)
{
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

QPainterPath heartPath(const QRectF &box)
{
    // The right lobe mirrors the left one, so both are described by the
    // left lobe's points as fractions of the box.
    const auto at = [&box](double fx, double fy) {
        return QPointF(box.left() + fx * box.width(), box.top() + fy * box.height());
    };
    const auto mirrored = [&at](double fx, double fy) { return at(1.0 - fx, fy); };

    QPainterPath heart(at(0.5, 1.0));
    heart.cubicTo(at(0.36, 0.84), at(0.0, 0.62), at(0.0, 0.30));
    heart.cubicTo(at(0.0, 0.04), at(0.36, -0.04), at(0.5, 0.22));
    heart.cubicTo(mirrored(0.36, -0.04), mirrored(0.0, 0.04), mirrored(0.0, 0.30));
    heart.cubicTo(mirrored(0.0, 0.62), mirrored(0.36, 0.84), at(0.5, 1.0));
    heart.closeSubpath();
    return heart;
}

} // namespace paintkit
