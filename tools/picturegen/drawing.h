// What the painters hand to the encoder: each picture as it should look,
// frame by frame, before it is reduced to its palette and written as GIF.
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

// Card page
Drawing drawStar();     // 18 x 18, 19 frames
Drawing drawGlass();    // 110 x 132
Drawing drawAngel();    // 56 x 106
Drawing drawPresent2(); // 34 x 37
Drawing drawPresent1(); // 56 x 53, 6 frames
Drawing drawCake();     // 232 x 246

// Entry page
Drawing drawBorder(); // 510 x 25, under the title
Drawing drawFlower(); // 17 x 16, bullet before the message prompt
Drawing drawHeart();  // 17 x 16, bullet before the two name prompts

// The program icon: 32 x 32 in black and white, 32 x 32 and 16 x 16 in the
// standard 16-colour palette, transparent outside the drawn shape.
QList<QImage> drawIconImages();
