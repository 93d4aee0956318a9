#include "label.h"

#include "inkabove.h"
#include "mnemonic.h"

#include <QPainter>
#include <QTextLayout>

namespace forms {

Label::Label(QWidget *parent)
    : QWidget(parent)
{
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

// The first line starts at the top edge, unless marks over its letters rise
// above the line: then it starts just low enough to show them whole. Lines
// below have the line above to rise into.
static qreal roomAboveFirstLine(const QTextLayout &layout, const QTextLine &line)
{
    return inkAboveLine(layout.text().mid(line.textStart(), line.textLength()), layout.font(), line.ascent());
}

// Lays out lines until they pass the bottom edge. A caption can be far longer
// than the label shows, so only a prefix is laid out, grown until the lines
// that fit no longer depend on where the prefix ends.
static std::unique_ptr<QTextLayout> layoutVisibleLines(const Mnemonic &mnemonic, const QFont &font,
                                                       const QTextOption &option, QSizeF area)
{
    qsizetype prefix = 4096;
    for (;;) {
        const bool whole = prefix >= mnemonic.text.size();
        auto layout = std::make_unique<QTextLayout>(whole ? mnemonic.text : mnemonic.text.left(prefix), font);
        layout->setTextOption(option);
        layout->setFormats(mnemonic.underlineFormats(layout->text().size()));
        qreal y = 0;
        bool settled = false; // the lines that show end before the prefix does
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(area.width());
            if (line.lineNumber() == 0)
                y = roomAboveFirstLine(*layout, line);
            line.setPosition(QPointF(0, y));
            y += line.height();
            if (y >= area.height()) {
                settled = line.textStart() + line.textLength() < layout->text().size();
                break;
            }
        }
        layout->endLayout();
        if (whole || settled)
            return layout;
        prefix *= 4;
    }
}

const QTextLayout &Label::layout() const
{
    if (!m_layout) {
        const Mnemonic mnemonic = m_useMnemonic ? parseMnemonic(m_caption) : Mnemonic{m_caption, {}};
        QTextOption option(m_alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(layoutDirection());
        m_layout = layoutVisibleLines(mnemonic, font(), option, size());
    }
    return *m_layout;
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    layout().draw(&painter, QPointF(0, 0));
}

} // namespace forms
