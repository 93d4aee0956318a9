// Small helpers shared by the pictures painted in code. The pictures are a
// few pixels across and end up in a small palette, so everything is painted
// pixel-exact: nothing blended, every colour chosen.
#pragma once

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <initializer_list>
#include <string_view>

class QPainter;

namespace pixelkit {

// A fully transparent canvas of the given size.
QImage blankImage(QSize size);

// Which character paints which colour in a picture drawn as text.
using Inks = QHash<char, QRgb>;

// Builds a picture from rows of text, one character per pixel, so that tiny
// pictures can be read and retouched in the source; a character with no ink
// stays transparent. Every row must be as long as the first.
QImage imageFromRows(std::initializer_list<std::string_view> rows, const Inks &inks);

// Turned shapes can come out of the painter with edge pixels a shade off and
// not quite opaque. This puts every pixel that is more opaque than not back
// on the nearest of the given inks, fully opaque, and clears all the others,
// so that a picture keeps to the few colours its palette has room for.
void keepToInks(QImage &image, std::initializer_list<QRgb> inks);

// One loop of a ribbon bow, tilted by the given angle, its dark opening
// showing that it is a ring of ribbon.
void paintBowLoop(QPainter &painter, QPointF centre, QSizeF size, double tiltDegrees, QRgb ribbon, QRgb shade);

} // namespace pixelkit
