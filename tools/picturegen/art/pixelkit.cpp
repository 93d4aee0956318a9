/*
 * Makes and tidies small ARGB32 pictures. blankImage gives the transparent canvas that
 * imageFromRows fills pixel by pixel from text rows, and keepToInks puts a canvas that QPainter
 * has drawn on back onto a fixed list of inks. paintBowLoop draws in whatever transform the caller
 * has set and leaves the painter's state as it found it.
 */
#include "pixelkit.h"

#include "colours.h"

#include <QPainter>
#include <QtGlobal>

#include <algorithm>

namespace pixelkit {

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage imageFromRows(std::initializer_list<std::string_view> rows, const Inks &inks)
{
    // The width comes from the first row; an empty list gives a 0 x 0 image.
    const int width = rows.size() == 0 ? 0 : int(rows.begin()->size());
    QImage image = blankImage(QSize(width, int(rows.size())));
    int y = 0;
    for (std::string_view row : rows) {
        Q_ASSERT(int(row.size()) == width);
        for (int x = 0; x < width; ++x) {
            const auto ink = inks.constFind(row[x]);
            // A character with no entry in inks leaves that pixel transparent.
            if (ink != inks.constEnd())
                image.setPixel(x, y, *ink);
        }
        ++y;
    }
    return image;
}

void keepToInks(QImage &image, std::initializer_list<QRgb> inks)
{
    Q_ASSERT(inks.size() > 0);
    const QList<QRgb> palette(inks);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            // nearestColour returns an index into palette, which at() turns back into the ink.
            image.setPixel(x, y,
                           isTransparent(colour) ? qRgba(0, 0, 0, 0) : palette.at(nearestColour(colour, palette)));
        }
    }
}

void paintBowLoop(QPainter &painter, QPointF centre, QSizeF size, double tiltDegrees, QRgb ribbon, QRgb shade)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(tiltDegrees);
    painter.setPen(QColor(shade));
    painter.setBrush(QColor(ribbon));
    painter.drawEllipse(QPointF(0, 0), size.width() / 2, size.height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(shade));
    // The opening's semi-axes are 0.23 and 0.18 of the loop's size: 2.99 by 1.62 for a 13 x 9
    // loop.
    painter.drawEllipse(QPointF(0, 0), size.width() * 0.23, size.height() * 0.18);
    painter.restore();
}

} // namespace pixelkit
