// Reads how a GIF stream is put together, block by block, so that tests can
// check what a decoder never shows: header, code sizes, interlacing,
// comments and the bytes after the trailer.
#pragma once

#include "gifencoder.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

struct GifFrameLayout
{
    QRect area;
    bool interlaced = false;
    bool localPalette = false;
    int codeSize = 0;
    std::optional<GifGraphicControl> control;
};

struct GifLayout
{
    QByteArray version;
    QSize screenSize;
    int paletteSize = 0; // 0 without a global colour table
    int backgroundIndex = 0;
    std::optional<int> loopCount;
    QList<QByteArray> comments;
    QList<GifFrameLayout> frames;
    QByteArray trailing;
};

// Nothing when the stream breaks off or holds a block it does not know.
std::optional<GifLayout> readGifLayout(const QByteArray &bytes);
