/*
 * Decodes a GIF held in memory into whole-picture frames with giflib. decodeGif opens the stream
 * through readFromMemory, which serves bytes from a MemoryReader, and reads it all at once with
 * DGifSlurp. It then composes every frame on one canvas: it draws the frame's opaque pixels over
 * what earlier frames left, stores a copy, and applies the frame's disposal before the next frame.
 * GifFile closes the handle on every return path.
 */
#include "gifdecoder.h"

#include <QRect>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace forms {

namespace {

struct MemoryReader
{
    QByteArrayView bytes;
    qsizetype position = 0;
};

int readFromMemory(GifFileType *gif, GifByteType *buffer, int wanted)
{
    auto *reader = static_cast<MemoryReader *>(gif->UserData);
    // The count is capped at what remains, so a read near the end returns fewer bytes, and 0 at
    // the end, without reading past the view.
    const qsizetype count = std::min<qsizetype>(wanted, reader->bytes.size() - reader->position);
    std::copy_n(reader->bytes.data() + reader->position, count, buffer);
    reader->position += count;
    return int(count);
}

struct GifCloser
{
    void operator()(GifFileType *gif) const
    {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};

using GifFile = std::unique_ptr<GifFileType, GifCloser>;

bool isLoopExtension(const ExtensionBlock &block)
{
    // The 11 bytes are compared exactly; no terminator is involved.
    return block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
        && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0;
}

// The loop count is the sub-block with id 1 that follows the loop extension,
// which comes with the extensions before one of the frames.
int loopCountOf(const GifFileType &gif)
{
    for (int frame = 0; frame < gif.ImageCount; ++frame) {
        const SavedImage &image = gif.SavedImages[frame];
        // The bound i + 1 < count ensures that the block after the extension exists.
        for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
            const ExtensionBlock &data = image.ExtensionBlocks[i + 1];
            if (isLoopExtension(image.ExtensionBlocks[i]) && data.Function == CONTINUE_EXT_FUNC_CODE
                && data.ByteCount >= 3 && data.Bytes[0] == 1)
                return data.Bytes[1] | data.Bytes[2] << 8;
        }
    }
    return -1;
}

// The part of the picture a frame covers; whatever lies outside is dropped.
QRect areaOf(const GifImageDesc &frame, const QImage &canvas)
{
    return QRect(frame.Left, frame.Top, frame.Width, frame.Height) & canvas.rect();
}

// Draws the frame's opaque pixels over the canvas.
void drawFrame(QImage &canvas, const SavedImage &image, const ColorMapObject &colours, int transparentIndex)
{
    const GifImageDesc &frame = image.ImageDesc;
    const QRect area = areaOf(frame, canvas);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Rows are indexed by the frame's own top and width, not the clipped area. A frame at Left
        // -5 starts at canvas x 0 and reads raster index 5.
        const GifByteType *indices = image.RasterBits + qsizetype(y - frame.Top) * frame.Width;
        auto *pixels = reinterpret_cast<QRgb *>(canvas.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int index = indices[x - frame.Left];
            // Indices past the palette are skipped like transparent ones. Without a transparent
            // colour, giflib's -1 matches no index.
            if (index == transparentIndex || index >= colours.ColorCount)
                continue;
            const GifColorType &colour = colours.Colors[index];
            // qRgb sets alpha to 255, so the value is valid in the premultiplied format as it is.
            pixels[x] = qRgb(colour.Red, colour.Green, colour.Blue);
        }
    }
}

// Our pictures' background index is their transparent one, or lies past
// their palette: restoring an area to the background leaves it transparent.
void clearToBackground(QImage &canvas, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(canvas.scanLine(y)) + area.left(), area.width(), QRgb(0));
}

std::optional<DecodedPicture> fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

QString gifError(int code)
{
    const char *text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("unknown GIF error %1").arg(code);
}

} // namespace

std::optional<DecodedPicture> decodeGif(QByteArrayView bytes, QString *error)
{
    MemoryReader reader{bytes};
    int openError = D_GIF_SUCCEEDED;
    // DGifOpen reads through the reader, which is declared before gif and so outlives it.
    const GifFile gif(DGifOpen(&reader, readFromMemory, &openError));
    if (!gif)
        return fail(error, gifError(openError));
    if (DGifSlurp(gif.get()) == GIF_ERROR)
        return fail(error, gifError(gif->Error));
    if (gif->SWidth <= 0 || gif->SHeight <= 0)
        return fail(error, QStringLiteral("the picture has no area"));
    if (gif->ImageCount == 0)
        return fail(error, QStringLiteral("the picture has no frames"));

    DecodedPicture picture;
    picture.size = QSize(gif->SWidth, gif->SHeight);
    picture.loopCount = loopCountOf(*gif);
    QImage canvas(picture.size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        // A frame's own palette takes precedence over the global one.
        const ColorMapObject *colours = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (!colours)
            return fail(error, QStringLiteral("frame %1 has no colour table").arg(i + 1));
        // A frame without a graphic control block keeps the defaults this
        // sets: no delay, no disposal, no transparency.
        GraphicsControlBlock control;
        DGifSavedExtensionToGCB(gif.get(), i, &control);

        const QImage beforeFrame = canvas; // shared until drawing detaches the canvas
        drawFrame(canvas, image, *colours, control.TransparentColor);
        picture.frames.append(canvas);
        // GIF delays are in hundredths of a second: 5 becomes 50 ms.
        picture.delays.append(control.DelayTime * 10);
        // Disposal is applied after the frame is stored, so it only shapes the frames that follow.
        // Other modes leave the canvas as drawn.
        if (control.DisposalMode == DISPOSE_BACKGROUND)
            clearToBackground(canvas, areaOf(image.ImageDesc, canvas));
        else if (control.DisposalMode == DISPOSE_PREVIOUS)
            canvas = beforeFrame;
    }
    return picture;
}

} // namespace forms
