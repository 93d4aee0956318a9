// The picture generator's drawings: each picture painted frame by frame.
#pragma once

#include "drawnframes.h"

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
