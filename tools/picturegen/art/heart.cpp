#include "../drawing.h"
#include "paintkit.h"
#include "pixelkit.h"

Drawing drawHeart()
{
    // Only two inks fit the picture's four-entry palette, so the shapes carry
    // no outline: the heart and the leaves are told apart by colour alone.
    const QImage heart = pixelkit::imageFromRows(
        {
            ".................",
            ".................",
            "...gg............",
            "..ggg..ppp...ppp.",
            ".gggg.ppppp.ppppp",
            "gggg..ppppppppppp",
            "ggg...ppppppppppp",
            "...gg.ppppppppppp",
            "..ggg..ppppppppp.",
            ".ggggg..ppppppp..",
            "ggggg....ppppp...",
            "gggg......ppp....",
            "gg.........p.....",
            ".................",
            ".................",
            ".................",
        },
        {{'p', qRgb(255, 64, 160)}, {'g', qRgb(0, 160, 64)}});
    return paintkit::stillPicture(heart);
}
