/*
 * Paints a caption laid out by layOutCaption, and caches the QTextLayout and its cut flag. A new
 * caption, mnemonic setting, alignment, size, font, direction or fitting calls invalidateLayout,
 * which drops the cache and schedules a repaint. layout() rebuilds the cache on demand when
 * painting or when captionCut asks.
 */
#include "label.h"

#include "captionfit.h"
#include "mnemonic.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace forms {

Label::Label(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent fills the whole rect, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

Label::~Label() = default;

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    invalidateLayout();
}

QString Label::shownText() const
{
    return m_useMnemonic ? parseMnemonic(m_caption).text : m_caption;
}

void Label::setUseMnemonic(bool useMnemonic)
{
    m_useMnemonic = useMnemonic;
    invalidateLayout();
}

void Label::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    invalidateLayout();
}

void Label::invalidateLayout()
{
    m_layout.reset();
    update();
}

void Label::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    invalidateLayout();
}

void Label::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        invalidateLayout();
}

void Label::fitCaption(const QList<QRect> &inFront)
{
    m_fitted = true;
    m_inFront = inFront;
    invalidateLayout();
}

CaptionLayout Label::layOut(const QString &caption) const
{
    // With mnemonics off, the caption is taken as written and nothing is underlined.
    const Mnemonic mnemonic = m_useMnemonic ? parseMnemonic(caption) : Mnemonic{caption, {}};
    // Left means the side a line starts from: the right, for a caption read
    // from the right.
    QTextOption option(m_alignment == Alignment::Centre ? Qt::AlignHCenter
                                                        : QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    return layOutCaption(mnemonic, font(), {size(), option, m_fitted, m_inFront});
}

const QTextLayout &Label::layout() const
{
    if (!m_layout) {
        CaptionLayout laidOut = layOut(m_caption);
        m_layout = std::move(laidOut.layout);
        m_cut = laidOut.cut;
    }
    return *m_layout;
}

bool Label::captionCut() const
{
    // layout() is called for its effect: it fills m_cut when the cache is empty.
    layout();
    return m_cut;
}

bool Label::wouldCut(const QString &caption) const
{
    // This lays out the given caption afresh and leaves the cache untouched.
    return layOut(caption).cut;
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setClipRect(rect()); // on paper too, where nothing else clips
    // The background comes from the palette's Window colour, and the text from WindowText.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    layout().draw(&painter, QPointF(0, 0));
}

} // namespace forms
