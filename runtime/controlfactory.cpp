/*
 * Turns one row of a window's description into a widget whose parent is the window, so the window
 * owns it. The row's text is first translated, looked up by the window's name. A helper then
 * builds the widget for the row's kind. After that, the name, the geometry converted from twips,
 * the font and the colours are applied in turn. Last, a push button's font is shrunk until its
 * caption fits. The order matters, because that fitting measures against the font and width set
 * just before it.
 */
#include "controlfactory.h"

#include "image.h"
#include "label.h"
#include "picturedecoding.h"
#include "textbox.h"
#include "translate.h"

#include <QPushButton>
#include <QtMath>

namespace forms {

QRect toPixels(const TwipsRect &rect)
{
    // Each of left, top, width and height is divided on its own with integer division, so any part
    // of a pixel is dropped, not rounded.
    return {rect.left / TwipsPerPixel, rect.top / TwipsPerPixel, rect.width / TwipsPerPixel,
            rect.height / TwipsPerPixel};
}

static int pixelSize(double points)
{
    // Converts points at 72 to the inch into pixels at 96 to the inch. For example, 12 points
    // becomes 16 pixels and 8.25 points becomes 11.
    return qRound(points * 96.0 / 72.0);
}

static void applyFont(QWidget *widget, const FontDescription &font)
{
    // With no family the widget keeps the font it inherits; the row's size, bold and italic are
    // then ignored as well.
    if (!font.family)
        return;
    QFont described(QString::fromLatin1(font.family));
    described.setPixelSize(pixelSize(font.points));
    described.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    described.setItalic(font.italic);
    widget->setFont(described);
}

static void applyColours(QWidget *widget, const ControlDescription &row)
{
    // Only the colours the row gives replace the palette's; every other role keeps the inherited
    // colour.
    QPalette palette = widget->palette();
    if (row.foreColor)
        palette.setColor(QPalette::WindowText, toQColor(*row.foreColor));
    if (row.backColor)
        palette.setColor(QPalette::Window, toQColor(*row.backColor));
    widget->setPalette(palette);
}

// The window's texts are looked up in the program's language, by the
// window's name and the text as described.
static QString translated(const char *formName, const char *text)
{
    return text ? forms::translate(formName, text) : QString();
}

static QWidget *createLabel(const ControlDescription &row, const QString &text, QWidget *window)
{
    auto *label = new Label(window);
    label->setUseMnemonic(row.useMnemonic);
    label->setAlignment(row.alignment);
    label->setCaption(text);
    return label;
}

static QWidget *createTextBox(const ControlDescription &row, const QString &text, QWidget *window)
{
    return new TextBox(text, row.maxLength, window);
}

static QWidget *createButton(const QString &text, QWidget *window)
{
    auto *button = new QPushButton(text, window);
    // Both flags are cleared, so this button does not take the default role that Enter presses.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

static QWidget *createImage(const ControlDescription &row, const char *formName, QWidget *window)
{
    // The picture is decoded from the row's Latin-1 text; the row's tag, if any, is stored as a
    // dynamic property.
    auto *image = new Image(decodePicture(QString::fromLatin1(row.picture)), window);
    if (row.tag)
        image->setProperty("tag", QString::fromLatin1(row.tag));
    // The description is translated in the same window context as the texts, and becomes what
    // screen readers announce.
    if (row.description)
        image->setAccessibleName(translated(formName, row.description));
    return image;
}

// A button's caption in another language may be wider than the button: the
// caption is set smaller, down to two thirds of its size, until it fits.
static void fitButtonCaption(QPushButton *button)
{
    constexpr int Margins = 12; // the style's frame and padding, both sides
    QFont font = button->font();
    // QFontInfo gives the size actually used in pixels, even when the font was set in points.
    int size = QFontInfo(font).pixelSize();
    // For example, a 16-pixel font may shrink to 11 at the least, since 16 × 2/3 is about 10.67
    // and that rounds up.
    const int smallest = qCeil(size * 2.0 / 3.0);
    // The loop stops at the smallest size even if the caption is still too wide, and it leaves the
    // font alone if the caption fits from the start.
    while (size > smallest && QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - Margins) {
        font.setPixelSize(--size);
        button->setFont(font);
    }
}

QWidget *createControl(const ControlDescription &row, const char *formName, QWidget *window)
{
    const QString text = translated(formName, row.text);
    QWidget *widget = nullptr;
    // Each kind sets widget; the calls after the switch rely on it not being null.
    switch (row.kind) {
    case ControlKind::Label:
        widget = createLabel(row, text, window);
        break;
    case ControlKind::TextBox:
        widget = createTextBox(row, text, window);
        break;
    case ControlKind::CommandButton:
        widget = createButton(text, window);
        break;
    case ControlKind::Image:
        widget = createImage(row, formName, window);
        break;
    }
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setGeometry(toPixels(row.rect));
    applyFont(widget, row.font);
    applyColours(widget, row);
    // This runs after setGeometry and applyFont, so the fit is measured with the button's final
    // width and font.
    if (auto *button = qobject_cast<QPushButton *>(widget))
        fitButtonCaption(button);
    return widget;
}

} // namespace forms
