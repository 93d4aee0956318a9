#pragma once

#include <QByteArray>

#include <optional>

// Compresses palette indices, each below 2^codeSize, into GIF's
// variable-width LZW codes, before they are cut into sub-blocks.
QByteArray compressLzw(const QByteArray &indices, int codeSize);

// How many bytes compressLzw gives for these indices, counted without writing
// them; nothing as soon as it is known to be more than limit.
std::optional<qsizetype> compressedLzwSize(const QByteArray &indices, int codeSize, qsizetype limit);

struct LzwChoice
{
    QByteArray indices; // what to write, one index per pixel
    qsizetype size = 0; // what compressLzw makes of them, in bytes
};

// Where either of two indices may stand for a pixel (mayBeTransparent[i] is
// non-zero: the pixel's own index or transparentIndex), picks the one that
// lets the compressor go on with a string it already knows, looking a few
// pixels ahead when both do or neither does. Every other pixel keeps its own.
LzwChoice chooseForLzw(const QByteArray &own, const QByteArray &mayBeTransparent, int transparentIndex, int codeSize);
