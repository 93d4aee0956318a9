#include "cardpage.h"

#include "textsfit.h"

#include "colourglyphforwarding.h"
#include "defaultinstance.h"
#include "frm_birthday.h"
#include "image.h"

#include <QAbstractButton>
#include <QPainter>

CardPage::CardPage(const CardTexts &texts)
    : m_window(std::make_unique<frm_Birthday>())
{
    // The handlers reach their window through its class: while they run,
    // that is this one, not the window on the screen.
    const forms::DefaultInstanceStandIn<frm_Birthday> standIn(*m_window);
    m_window->deliverLoad();
    openCardPage(*m_window, texts);
    // The recipient's card has no button that would do nothing for them;
    // its place shows the card's black.
    m_window->findChild<QWidget *>(QStringLiteral("cmd_SendNow"))->hide();
}

CardPage::~CardPage() = default;

QSize CardPage::size() const
{
    return m_window->size();
}

QImage CardPage::imageOf(const QRect &area) const
{
    QImage image(area.size(), QImage::Format_RGB32);
    m_window->render(&image, QPoint(), QRegion(area));
    return image;
}

void CardPage::render(QPainter &painter) const
{
    ColourGlyphForwarding device(painter, m_window->size(), m_window->logicalDpiX());
    m_window->render(&device);
}

QStringList CardPage::cutTexts() const
{
    return textsCutOnTheCard(*m_window);
}

QList<forms::Image *> CardPage::animatedPictures() const
{
    QList<forms::Image *> animated;
    for (forms::Image *picture : m_window->findChildren<forms::Image *>()) {
        if (picture->isVisibleTo(m_window.get()) && picture->frames().images.size() > 1)
            animated.append(picture);
    }
    return animated;
}

void openCardPage(frm_Birthday &window, const CardTexts &texts)
{
    typeCardTexts(window, texts);
    pressButton(window, "cmd_OK");
    pressButton(window, "cmd_ViewMessage");
}

void pressButton(frm_Birthday &window, const char *button)
{
    window.findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
}
