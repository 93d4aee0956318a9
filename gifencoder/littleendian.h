#pragma once

#include <QByteArray>

// GIF and ICO files both store their numbers least significant byte first.

inline void appendByte(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
}

inline void appendWord(QByteArray &out, int value)
{
    appendByte(out, value);
    appendByte(out, value >> 8);
}

inline void appendDword(QByteArray &out, quint32 value)
{
    appendWord(out, int(value & 0xffff));
    appendWord(out, int(value >> 16));
}
