// A GIF writer that leaves every encoding choice to the caller, so that the
// program's pictures can be written exactly as they are meant to be stored.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QSize>

#include <optional>

struct GifGraphicControl
{
    int delay = 0;    // hundredths of a second
    int disposal = 0; // 0 none, 1 keep, 2 restore to background, 3 restore to previous
    std::optional<int> transparentIndex;

    bool operator==(const GifGraphicControl &) const = default;
};

struct GifFrame
{
    QImage pixels; // Format_Indexed8: palette indices; its colour table is not written
    QPoint offset; // within the logical screen
    bool interlaced = false;
    std::optional<GifGraphicControl> control; // no graphic control extension when empty
    std::optional<int> codeSize = {};         // LZW minimum code size, 2 to 8; the stream's when empty
};

struct GifStream
{
    QByteArray version = "GIF89a"; // or "GIF87a"; extensions are written either way
    QSize screenSize = {};
    QList<QRgb> palette = {};          // the global colour table: 2, 4, 8, ... or 256 entries
    int backgroundIndex = 0;           // 0 to 255, even past the palette's end
    int codeSize = 8;                  // LZW minimum code size, 2 to 8, of every frame without its own
    std::optional<int> loopCount = {}; // NETSCAPE2.0 extension when set; 0 repeats forever
    QByteArray comment = {};           // one comment extension unless empty
    QList<GifFrame> frames = {};
    QByteArray trailing = {}; // written after the trailer
};

// Throws std::invalid_argument when the stream cannot be written as asked.
QByteArray encodeGif(const GifStream &stream);
