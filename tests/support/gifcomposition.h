// Reads an animated GIF with giflib itself and puts its frames together as a
// viewer shows them, independently of the program's own GIF code.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

struct ComposedGif
{
    QSize screen;
    int loopCount = -1; // from the NETSCAPE2.0 extension; -1 without one
    QList<QRect> areas; // each frame's rectangle
    QList<int> delays;  // hundredths of a second
    QList<int> disposals;
    QList<int> colourCounts; // entries in the colour table each frame uses
    QList<QImage> screens;   // the whole screen once each frame is drawn, RGB32
};

// Nothing, and the reason in *error, when giflib cannot read the file.
std::optional<ComposedGif> composeGif(const QString &fileName, QString *error);
