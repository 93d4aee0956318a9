// Laying out a label's caption: broken into lines between words, run from
// the top edge. A caption that must show whole (a person's own words) is set
// at the largest size at which all of it fits inside the label and clear of
// the pictures that stand in front of it, down to two thirds of the label's
// own size; past that, as much as fits at that size, ended with "…".
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QTextOption>

#include <memory>

class QTextLayout;

namespace forms {

struct Mnemonic;

struct CaptionLayout
{
    std::unique_ptr<QTextLayout> layout;
    bool cut = false; // the caption shows only in part
};

// How a caption is laid out in a label of `area`: cut at the bottom edge as
// it comes, or fitted, keeping its lines clear of `inFront` (in the label's
// own pixels).
struct CaptionPlace
{
    QSize area;
    QTextOption option;
    bool fitted = false;
    QList<QRect> inFront;
};

[[nodiscard]] CaptionLayout layOutCaption(const Mnemonic &caption, const QFont &font, const CaptionPlace &place);

} // namespace forms
