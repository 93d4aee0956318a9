#include "textbox.h"

#include "inkabove.h"
#include "translate.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace forms {

// Pixels kept free at least between the top of the box's contents and its line.
static constexpr int MinimumRoomAboveLine = 3;

TextBox::TextBox(const QString &text, int maxLength, QWidget *parent)
    : QLineEdit(text, parent)
{
    setMaxLength(maxLength > 0 ? maxLength : std::numeric_limits<int>::max());
    connect(this, &QLineEdit::inputRejected, this, &TextBox::sayWhatWasLeftOut);
    connect(this, &QLineEdit::textChanged, this, &TextBox::keepCharactersWhole);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setCursorPosition(0);
    connect(this, &QLineEdit::textChanged, this, &TextBox::placeLineNearTop);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextBox::placeLineNearTop);
}

void TextBox::resizeEvent(QResizeEvent *event)
{
    placeLineNearTop();
    QLineEdit::resizeEvent(event);
}

void TextBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeLineNearTop();
    QLineEdit::changeEvent(event);
}

// The limit counts UTF-16 units: a paste cut at it may end in the first half
// of an emoji, which is no character at all.
void TextBox::keepCharactersWhole()
{
    const QString typed = text();
    const int end = cursorPosition();
    if (end > 0 && typed.at(end - 1).isHighSurrogate() && (end == typed.size() || !typed.at(end).isLowSurrogate()))
        backspace();
}

void TextBox::sayWhatWasLeftOut()
{
    QToolTip::showText(
        mapToGlobal(QPoint(0, height())),
        forms::translate("TextBox", "This box takes at most %L1 characters; the rest was left out.").arg(maxLength()),
        this);
}

// The part of the text that can show: the line scrolls to keep the cursor in
// view, and no letter is narrower than a pixel. Measuring a million typed
// characters on every keystroke would take a quarter of a second.
QString TextBox::aroundTheCursor() const
{
    const int reach = std::max(width(), 1);
    return text().mid(std::max(0, cursorPosition() - reach), 2 * reach);
}

// A line edit centres its line, as high as its text's tallest letters, in
// what its text margins leave of the contents; a bottom margin puts that
// centre just low enough to leave room for what rises above the line.
void TextBox::placeLineNearTop()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int contentsHeight = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).height();
    const QString shown = aroundTheCursor();
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = std::max(metrics.boundingRect(shown).height(), metrics.height());
    const int room = std::max(MinimumRoomAboveLine, inkAboveLine(shown, font(), QFontMetricsF(font()).ascent()) + 1);
    const int bottomMargin = std::max(0, contentsHeight - lineHeight - 2 * room);
    if (textMargins().bottom() != bottomMargin)
        setTextMargins(0, 0, 0, bottomMargin);
}

} // namespace forms
