/*
 * Walks a GIF byte stream with a cursor that throws Malformed whenever a read would run past the
 * end. It reads the header and logical screen, skips the global palette, then dispatches on each
 * block introducer: 0x21 extensions, 0x2c images and 0x3b trailer. A graphic control extension is
 * held and attached only to the next image. Any overrun or unknown introducer yields nothing.
 */
#include "giflayout.h"

#include <utility>

namespace {

struct Malformed
{
};

class Cursor
{
public:
    explicit Cursor(const QByteArray &bytes)
        : m_bytes(bytes)
    { }

    QByteArray take(qsizetype count)
    {
        if (count > m_bytes.size() - m_position)
            throw Malformed{};
        const QByteArray taken = m_bytes.mid(m_position, count);
        m_position += count;
        return taken;
    }

    int byte() { return quint8(take(1).at(0)); }

    int word()
    {
        const int low = byte();
        // The low byte is read in its own statement because both reads advance the cursor; 0x40
        // then 0x01 gives 320.
        return low | byte() << 8;
    }

    QByteArray subBlocks()
    {
        QByteArray data;
        // A zero size byte ends the chain; only the payloads are joined, without their size bytes.
        while (const int size = byte())
            data += take(size);
        return data;
    }

    QByteArray rest() { return take(m_bytes.size() - m_position); }

private:
    const QByteArray &m_bytes;
    qsizetype m_position = 0;
};

int paletteSizeOf(int packed)
{
    // Bit 7 flags a table of 2^(n+1) entries, where n is the low three bits: 0x87 gives 256 and
    // 0x80 gives 2.
    return packed & 0x80 ? 2 << (packed & 7) : 0;
}

GifGraphicControl graphicControl(const QByteArray &data)
{
    if (data.size() != 4)
        throw Malformed{};
    const auto byteAt = [&data](int i) { return int(quint8(data.at(i))); };
    // The four bytes are flags, delay low, delay high and transparent index; disposal is bits 2 to
    // 4, so flags 0x09 give disposal 2 and a transparent index.
    GifGraphicControl control{byteAt(1) | byteAt(2) << 8, byteAt(0) >> 2 & 7, {}};
    if (byteAt(0) & 1)
        control.transparentIndex = byteAt(3);
    return control;
}

void readExtension(Cursor &in, GifLayout &layout, std::optional<GifGraphicControl> &pendingControl)
{
    const int label = in.byte();
    const QByteArray data = in.subBlocks();
    switch (label) {
    case 0xf9:
        pendingControl = graphicControl(data);
        break;
    case 0xfe:
        layout.comments.append(data);
        break;
    case 0xff:
        // An application block's first sub-block is its 11-byte name.
        if (data.startsWith("NETSCAPE2.0\x01") && data.size() == 14)
            layout.loopCount = quint8(data.at(12)) | quint8(data.at(13)) << 8;
        break;
    default:
        break;
    }
}

GifFrameLayout readFrame(Cursor &in, std::optional<GifGraphicControl> control)
{
    GifFrameLayout frame;
    const int left = in.word();
    const int top = in.word();
    const int width = in.word();
    const int height = in.word();
    frame.area = QRect(left, top, width, height);
    const int packed = in.byte();
    frame.interlaced = packed & 0x40;
    frame.localPalette = packed & 0x80;
    in.take(3 * paletteSizeOf(packed));
    frame.codeSize = in.byte();
    // The compressed pixels are skipped; only their code size is kept.
    in.subBlocks();
    frame.control = control;
    return frame;
}

} // namespace

std::optional<GifLayout> readGifLayout(const QByteArray &bytes)
{
    try {
        Cursor in(bytes);
        GifLayout layout;
        layout.version = in.take(6);
        const int width = in.word();
        layout.screenSize = QSize(width, in.word());
        const int packed = in.byte();
        layout.paletteSize = paletteSizeOf(packed);
        layout.backgroundIndex = in.byte();
        in.byte(); // pixel aspect ratio
        in.take(3 * layout.paletteSize);

        std::optional<GifGraphicControl> pendingControl;
        for (;;) {
            switch (in.byte()) {
            case 0x21:
                readExtension(in, layout, pendingControl);
                break;
            case 0x2c:
                // The held control is cleared, so a frame without its own extension gets none.
                layout.frames.append(readFrame(in, std::exchange(pendingControl, std::nullopt)));
                break;
            case 0x3b:
                layout.trailing = in.rest();
                return layout;
            default:
                return std::nullopt;
            }
        }
    } catch (const Malformed &) {
        return std::nullopt;
    }
}
