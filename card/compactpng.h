#pragma once

#include <QByteArray>

class QImage;

// An opaque picture as a PNG file as small as its pixels allow, written fast
// enough for each save and copy: its own colours as a palette when there are
// at most 256 of them, red, green and blue otherwise. An alpha channel, if the
// image has one, is not kept.
[[nodiscard]] QByteArray compactPng(const QImage &picture);
