#include "lzwencoder.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int maxCodeWidth = 12;
constexpr int codeLimit = 1 << maxCodeWidth;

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

// The strings seen so far, each found by the code of its prefix and its last
// index. Strings of two indices or more get codes past the end code, so 0
// means none.
class StringTable
{
public:
    explicit StringTable(int codeSize)
        : m_firstFreeCode((1 << codeSize) + 2)
        , m_firstWidth(codeSize + 1)
        , m_codes(codeLimit * 256)
    {
        clear();
    }

    void clear()
    {
        std::fill(m_codes.begin(), m_codes.end(), 0);
        m_nextCode = m_firstFreeCode;
        m_width = m_firstWidth;
    }

    int find(int prefix, int index) const { return m_codes[slot(prefix, index)]; }
    bool isFull() const { return m_nextCode == codeLimit; }
    int width() const { return m_width; }

    void add(int prefix, int index)
    {
        m_codes[slot(prefix, index)] = quint16(m_nextCode);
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
    static int slot(int prefix, int index) { return prefix * 256 + index; }

    const int m_firstFreeCode;
    const int m_firstWidth;
    std::vector<quint16> m_codes;
    int m_nextCode = 0;
    int m_width = 0;
};

} // namespace

QByteArray compressLzw(const QByteArray &indices, int codeSize)
{
    const int clearCode = 1 << codeSize;
    const int endCode = clearCode + 1;
    StringTable table(codeSize);
    BitWriter out;
    out.write(clearCode, table.width());
    if (indices.isEmpty()) {
        out.write(endCode, table.width());
        return out.finish();
    }

    int prefix = quint8(indices.front());
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int index = quint8(indices.at(i));
        if (const int known = table.find(prefix, index)) {
            prefix = known;
            continue;
        }
        out.write(prefix, table.width());
        if (table.isFull()) {
            out.write(clearCode, table.width());
            table.clear();
        } else {
            table.add(prefix, index);
        }
        prefix = index;
    }
    out.write(prefix, table.width());
    // The decoder adds a string for every code it reads, one step behind us,
    // so the last code still takes a code and may widen the end code.
    table.takeNextCode();
    out.write(endCode, table.width());
    return out.finish();
}
