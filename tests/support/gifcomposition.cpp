/*
 * Opens the file with giflib, reads every frame into memory, then draws the frames in order onto
 * one black RGB32 screen of the file's logical size. Drawing never clears or restores anything, so
 * each frame lands on top of all earlier ones. After each frame it records that frame's rectangle,
 * delay, disposal mode and colour-table size, plus a copy of the whole screen. The loop count
 * comes from the last frame that carries a NETSCAPE2.0 block.
 */
#include "gifcomposition.h"

#include <QFile>

#include <gif_lib.h>

#include <memory>

namespace {

struct GifCloser
{
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};

std::optional<int> loopCountOf(const SavedImage &image)
{
    // The name block is followed by a data sub-block whose bytes 1 and 2 hold the count, low byte
    // first; data bytes 01 05 00 give 5.
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock &block = image.ExtensionBlocks[i];
        const ExtensionBlock &data = image.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
            && QByteArray(reinterpret_cast<const char *>(block.Bytes), 11) == "NETSCAPE2.0" && data.ByteCount >= 3)
            return data.Bytes[1] | data.Bytes[2] << 8;
    }
    return std::nullopt;
}

// Draws one frame over the screen as it stands; keeps what is drawn.
void drawFrame(QImage &screen, const SavedImage &image, const ColorMapObject *colours, int transparent)
{
    const GifImageDesc &area = image.ImageDesc;
    for (int y = 0; y < area.Height; ++y) {
        for (int x = 0; x < area.Width; ++x) {
            const int index = image.RasterBits[y * area.Width + x];
            // Transparent indices and indices beyond the table leave the pixel underneath as it
            // was.
            if (index == transparent || index >= colours->ColorCount)
                continue;
            const GifColorType &c = colours->Colors[index];
            screen.setPixel(area.Left + x, area.Top + y, qRgb(c.Red, c.Green, c.Blue));
        }
    }
}

} // namespace

std::optional<ComposedGif> composeGif(const QString &fileName, QString *error)
{
    int status = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpenFileName(QFile::encodeName(fileName).constData(), &status));
    // When opening fails there is no handle, so the reason comes from status; when reading fails,
    // it comes from the open handle, which the closer still frees.
    if (!gif || DGifSlurp(gif.get()) != GIF_OK) {
        *error = QString::fromLatin1(GifErrorString(gif ? gif->Error : status));
        return std::nullopt;
    }
    ComposedGif composed{QSize(gif->SWidth, gif->SHeight), -1, {}, {}, {}, {}, {}};
    QImage screen(composed.screen, QImage::Format_RGB32);
    screen.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        if (const std::optional<int> loop = loopCountOf(image))
            composed.loopCount = *loop;
        // These defaults stand when the frame has no graphic control extension: no delay, disposal
        // 0 and no transparent index.
        GraphicsControlBlock control{0, 0, false, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        // A frame's own colour table wins over the global one.
        const ColorMapObject *colours = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        drawFrame(screen, image, colours, control.TransparentColor);
        const GifImageDesc &area = image.ImageDesc;
        composed.areas.append(QRect(area.Left, area.Top, area.Width, area.Height));
        composed.delays.append(control.DelayTime);
        composed.disposals.append(control.DisposalMode);
        composed.colourCounts.append(colours->ColorCount);
        composed.screens.append(screen.copy());
    }
    return composed;
}
