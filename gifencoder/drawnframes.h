// What the encoder is handed: a picture as it should look, frame by frame,
// before it is reduced to its palette and written as GIF.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

struct DrawnFrame
{
    QImage image;     // Format_ARGB32; pixels with alpha below 128 become transparent
    QPoint offset;    // top-left corner of the frame within the picture
    int delay = 0;    // hundredths of a second
    int disposal = 0; // 0 none, 1 keep, 2 restore to background, 3 restore to previous
};

struct Drawing
{
    QSize size;
    QList<DrawnFrame> frames;
};
