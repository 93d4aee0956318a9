#include "../drawing.h"
#include "paintkit.h"
#include "pixelkit.h"

Drawing drawFlower()
{
    // The white petals get a grey rim so that they stand out from the light
    // grey page they are shown on.
    const QImage flower = pixelkit::imageFromRows(
        {
            ".................",
            ".......ooo.......",
            "...YY.owwwo.YY...",
            "..YyyYowwwoYyyY..",
            "..YyyyowwwoyyyY..",
            "...YyyowwwoyyY...",
            "..ooooYMMMYoooo..",
            ".owwwwMhmmMwwwwo.",
            ".owwwwMmmmMwwwwo.",
            ".owwwwMmmmMwwwwo.",
            "..ooooYMMMYoooo..",
            "...YyyowwwoyyY...",
            "..YyyyowwwoyyyY..",
            "..YyyYowwwoYyyY..",
            "...YY.owwwo.YY...",
            ".......ooo.......",
        },
        {
            {'o', qRgb(150, 150, 165)}, // rim of the white petals
            {'w', qRgb(255, 255, 255)},
            {'Y', qRgb(225, 120, 0)}, // rim of the yellow-orange petals
            {'y', qRgb(255, 190, 30)},
            {'M', qRgb(150, 0, 105)}, // rim of the centre
            {'m', qRgb(230, 0, 160)},
            {'h', qRgb(255, 140, 220)}, // light catching the centre
        });
    return paintkit::stillPicture(flower);
}
