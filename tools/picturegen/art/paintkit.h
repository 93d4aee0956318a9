// Small painting helpers shared by the hand-painted card pictures.
#pragma once

#include "../drawing.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>

namespace paintkit {

// A canvas of the picture's size in the format the painter draws fastest,
// filled with one colour (transparent for pictures that float over the card).
QImage canvas(QSize size, const QColor &fill);

// Wraps a finished canvas as a still picture: one frame at the top left,
// shown without delay or disposal.
Drawing stillPicture(const QImage &image);

// The point at the given angle (radians, clockwise from the right) on a
// circle; rings of petals and curls are laid out with it.
QPointF onCircle(QPointF centre, double radius, double angle);

// A symmetric heart filling the given box, its point at the bottom centre.
QPainterPath heartPath(const QRectF &box);

} // namespace paintkit
