// Reads the program's GIF pictures into ready-to-show frames.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace forms {

struct DecodedPicture
{
    QSize size; // the logical screen
    // One per frame, each the whole picture as it shows while that frame is
    // held: ARGB32_Premultiplied, transparent wherever nothing is drawn.
    QList<QImage> frames;
    QList<int> delays; // milliseconds each frame stays
    // From the loop extension: 0 repeats forever, n repeats n times after the
    // first showing; -1 when there is none and the picture shows once.
    int loopCount = -1;
};

// Accepts GIF87a and GIF89a alike, whichever extensions follow the header;
// ignores comments and anything after the trailer. Returns nothing, and
// says why in *error, when the stream cannot be read.
std::optional<DecodedPicture> decodeGif(QByteArrayView bytes, QString *error = nullptr);

} // namespace forms
