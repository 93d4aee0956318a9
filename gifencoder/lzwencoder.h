#pragma once

#include <QByteArray>

// Compresses palette indices, each below 2^codeSize, into GIF's
// variable-width LZW codes, before they are cut into sub-blocks.
QByteArray compressLzw(const QByteArray &indices, int codeSize);
