#pragma once

#include "cardtexts.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

#include <memory>

class QPainter;
namespace forms {
class Image;
}

// The card page of a window of its own, never shown: built from the same
// description as the program's window, given the texts and taken to the card
// page by its own handlers, so that whatever keeps the card shows what the
// window shows, all but the "Send it now" button.
class CardPage
{
public:
    explicit CardPage(const CardTexts &texts);
    ~CardPage();

    CardPage(const CardPage &) = delete;
    CardPage &operator=(const CardPage &) = delete;

    [[nodiscard]] QSize size() const;
    [[nodiscard]] QImage image() const { return imageOf(QRect(QPoint(0, 0), size())); }
    // The pixels of one area of the card, with everything that lies there.
    [[nodiscard]] QImage imageOf(const QRect &area) const;
    // Draws the widgets themselves, so that on a printer or in a PDF the texts
    // stay texts; the painter's transform places and scales the card, whose
    // units are the screen's pixels.
    void render(QPainter &painter) const;

    // The texts the card shows cut short, in words ("the message").
    [[nodiscard]] QStringList cutTexts() const;

    // The pictures on the card that play more than one frame, front first.
    [[nodiscard]] QList<forms::Image *> animatedPictures() const;

private:
    std::unique_ptr<frm_Birthday> m_window;
};

// Types the texts that are given into the window's entry page and presses
// its buttons on to the card page, shown or not.
void openCardPage(frm_Birthday &window, const CardTexts &texts);

// Presses one of the window's buttons by its name, as a click on it would.
void pressButton(frm_Birthday &window, const char *button);
