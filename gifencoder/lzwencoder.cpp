#include "lzwencoder.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

constexpr int maxCodeWidth = 12;
constexpr int codeLimit = 1 << maxCodeWidth;
// How many pixels chooseForLzw looks ahead to choose between two indices.
constexpr int lookahead = 8;

// Packs codes least significant bit first, as GIF stores them.
class BitWriter
{
public:
    void write(int code, int width)
    {
        m_pending |= quint32(code) << m_pendingBits;
        m_pendingBits += width;
        while (m_pendingBits >= 8) {
            m_bytes.append(char(m_pending & 0xff));
            m_pending >>= 8;
            m_pendingBits -= 8;
        }
    }

    bool isOver() const { return false; }

    QByteArray finish()
    {
        if (m_pendingBits > 0)
            m_bytes.append(char(m_pending & 0xff));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_pending = 0;
    int m_pendingBits = 0;
};

// Counts the bytes the codes would take, and tells once they are more than
// a limit.
class BitCounter
{
public:
    explicit BitCounter(qsizetype limit)
        : m_limitBits(limit < 0 || limit > (qsizetype(1) << 59) ? qsizetype(1) << 62 : limit * 8)
    { }

    void write(int, int width) { m_bits += width; }
    bool isOver() const { return m_bits > m_limitBits; }
    qsizetype bytes() const { return (m_bits + 7) / 8; }

private:
    qsizetype m_limitBits;
    qsizetype m_bits = 0;
};

// The strings seen so far, each found by the code of its prefix and its last
// index, in an open-addressed hash table at most half full. Strings of two
// indices or more get codes past the end code, so 0 means none.
class StringTable
{
public:
    // Each string added follows a code written, so there are never more
    // strings than symbols, nor more than the codes.
    StringTable(int codeSize, qsizetype symbols)
        : m_firstFreeCode((1 << codeSize) + 2)
        , m_firstWidth(codeSize + 1)
        , m_bits(std::bit_width(std::bit_ceil(quint32(std::clamp<qsizetype>(symbols, 32, codeLimit) * 2))) - 1)
        , m_mask((quint32(1) << m_bits) - 1)
        , m_keys(std::size_t(1) << m_bits, empty)
        , m_codes(std::size_t(1) << m_bits)
    {
        m_nextCode = m_firstFreeCode;
        m_width = m_firstWidth;
    }

    void clear()
    {
        std::fill(m_keys.begin(), m_keys.end(), empty);
        m_nextCode = m_firstFreeCode;
        m_width = m_firstWidth;
    }

    int find(int prefix, int index) const
    {
        const quint32 key = keyOf(prefix, index);
        for (quint32 slot = slotOf(key);; slot = (slot + 1) & m_mask) {
            if (m_keys[slot] == key)
                return m_codes[slot];
            if (m_keys[slot] == empty)
                return 0;
        }
    }

    bool isFull() const { return m_nextCode == codeLimit; }
    int width() const { return m_width; }

    // Only for a string not yet in the table.
    void add(int prefix, int index)
    {
        const quint32 key = keyOf(prefix, index);
        quint32 slot = slotOf(key);
        while (m_keys[slot] != empty)
            slot = (slot + 1) & m_mask;
        m_keys[slot] = key;
        m_codes[slot] = quint16(m_nextCode);
        takeNextCode();
    }

    // Once a code no longer fits the width, the codes after it are one bit wider.
    void takeNextCode()
    {
        if (m_nextCode == (1 << m_width) && m_width < maxCodeWidth)
            ++m_width;
        ++m_nextCode;
    }

private:
    static constexpr quint32 empty = 0xffffffff;
    static quint32 keyOf(int prefix, int index) { return quint32(prefix) << 8 | quint32(index); }
    quint32 slotOf(quint32 key) const { return (key * 0x9e3779b1u) >> (32 - m_bits); }

    const int m_firstFreeCode;
    const int m_firstWidth;
    const int m_bits;
    const quint32 m_mask;
    std::vector<quint32> m_keys;
    std::vector<quint16> m_codes;
    int m_nextCode = 0;
    int m_width = 0;
};

const uchar *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const uchar *>(data.constData());
}

// The steps every compressor here takes, around its own choice of strings.
template <class Output> class CodeStream
{
public:
    CodeStream(int codeSize, qsizetype pixels, Output &out)
        : m_clearCode(1 << codeSize)
        , m_table(codeSize, pixels)
        , m_out(out)
    {
        m_out.write(m_clearCode, m_table.width());
    }

    const StringTable &table() const { return m_table; }

    // Writes the code of a string the table cannot take further, and lets
    // the table learn that string followed by the index that ends it; a
    // full table starts again.
    void endString(int code, int index)
    {
        m_out.write(code, m_table.width());
        if (m_table.isFull()) {
            m_out.write(m_clearCode, m_table.width());
            m_table.clear();
        } else {
            m_table.add(code, index);
        }
    }

    // Writes the last string's code, if there is one, and the end code.
    void finish(std::optional<int> lastCode)
    {
        if (lastCode) {
            m_out.write(*lastCode, m_table.width());
            // The decoder adds a string for every code it reads, one step
            // behind us, so the last code still takes a code and may widen
            // the end code.
            m_table.takeNextCode();
        }
        m_out.write(m_clearCode + 1, m_table.width());
    }

private:
    const int m_clearCode;
    StringTable m_table;
    Output &m_out;
};

// Writes the codes for the indices; false as soon as the output is over its
// limit.
template <class Output> bool compress(const QByteArray &indices, int codeSize, Output &out)
{
    CodeStream stream(codeSize, indices.size(), out);
    if (indices.isEmpty()) {
        stream.finish(std::nullopt);
        return !out.isOver();
    }

    const uchar *data = bytesOf(indices);
    int prefix = data[0];
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int index = data[i];
        if (const int known = stream.table().find(prefix, index)) {
            prefix = known;
            continue;
        }
        stream.endString(prefix, index);
        if (out.isOver())
            return false;
        prefix = index;
    }
    stream.finish(prefix);
    return !out.isOver();
}

// The pixels of chooseForLzw: which may take the transparent index instead
// of their own.
class Leeway
{
public:
    Leeway(const QByteArray &own, const QByteArray &mayBeTransparent, int transparentIndex)
        : m_own(bytesOf(own))
        , m_may(bytesOf(mayBeTransparent))
        , m_transparent(transparentIndex)
        , m_size(own.size())
    { }

    qsizetype size() const { return m_size; }
    int own(qsizetype i) const { return m_own[i]; }
    int transparent() const { return m_transparent; }
    bool isOpen(qsizetype i) const { return m_may[i] && m_own[i] != m_transparent; }

    // The string a code stands for goes on to a longer one known to the
    // table for this pixel: its code, and the index taken, or 0.
    int follow(const StringTable &table, int code, qsizetype i, int *index) const
    {
        if (isOpen(i)) {
            if (const int next = table.find(code, m_transparent)) {
                *index = m_transparent;
                return next;
            }
        }
        *index = m_own[i];
        return table.find(code, m_own[i]);
    }

    // How many pixels from the given one the string a code stands for could
    // go on, up to the lookahead.
    int reach(const StringTable &table, int code, qsizetype from) const
    {
        int steps = 0;
        int index = 0;
        for (qsizetype i = from; steps < lookahead && i < m_size; ++i, ++steps) {
            code = follow(table, code, i, &index);
            if (!code)
                break;
        }
        return steps;
    }

private:
    const uchar *m_own;
    const uchar *m_may;
    int m_transparent;
    qsizetype m_size;
};

} // namespace

QByteArray compressLzw(const QByteArray &indices, int codeSize)
{
    BitWriter out;
    compress(indices, codeSize, out);
    return out.finish();
}

std::optional<qsizetype> compressedLzwSize(const QByteArray &indices, int codeSize, qsizetype limit)
{
    BitCounter out(limit);
    if (!compress(indices, codeSize, out))
        return std::nullopt;
    return out.bytes();
}

// The greedy compressor of compress(), where an open pixel takes whichever
// of its two indices continues the current string, and a new string starts
// with whichever of them reaches further.
LzwChoice chooseForLzw(const QByteArray &own, const QByteArray &mayBeTransparent, int transparentIndex, int codeSize)
{
    const Leeway pixels(own, mayBeTransparent, transparentIndex);
    const qsizetype size = pixels.size();
    LzwChoice choice{QByteArray(size, Qt::Uninitialized), 0};
    auto *chosen = reinterpret_cast<uchar *>(choice.indices.data());
    BitCounter out(-1);
    CodeStream stream(codeSize, size, out);
    if (size == 0) {
        stream.finish(std::nullopt);
        choice.size = out.bytes();
        return choice;
    }

    const StringTable &table = stream.table();
    const auto startAt = [&](qsizetype i) {
        if (!pixels.isOpen(i))
            return pixels.own(i);
        const int t = pixels.transparent();
        return pixels.reach(table, t, i + 1) >= pixels.reach(table, pixels.own(i), i + 1) ? t : pixels.own(i);
    };

    int prefix = startAt(0);
    chosen[0] = uchar(prefix);
    for (qsizetype i = 1; i < size; ++i) {
        int index = pixels.own(i);
        int next = 0;
        if (pixels.isOpen(i)) {
            const int t = pixels.transparent();
            const int viaTransparent = table.find(prefix, t);
            const int viaOwn = table.find(prefix, index);
            if (viaTransparent
                && (!viaOwn || pixels.reach(table, viaTransparent, i + 1) >= pixels.reach(table, viaOwn, i + 1))) {
                next = viaTransparent;
                index = t;
            } else {
                next = viaOwn;
            }
        } else {
            next = table.find(prefix, index);
        }
        if (next) {
            prefix = next;
            chosen[i] = uchar(index);
            continue;
        }
        index = startAt(i); // before the table learns the string that ends here, as the order of codes asks
        stream.endString(prefix, index);
        prefix = index;
        chosen[i] = uchar(index);
    }
    stream.finish(prefix);
    choice.size = out.bytes();
    return choice;
}
