#include "controlfactory.h"

#include "image.h"
#include "label.h"
#include "picturedecoding.h"
#include "textbox.h"

#include <QPushButton>

namespace forms {

QRect toPixels(const TwipsRect &rect)
{
    return {rect.left / TwipsPerPixel, rect.top / TwipsPerPixel, rect.width / TwipsPerPixel,
            rect.height / TwipsPerPixel};
}

static int pixelSize(double points)
{
    return qRound(points * 96.0 / 72.0);
}

static void applyFont(QWidget *widget, const FontDescription &font)
{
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
    QPalette palette = widget->palette();
    if (row.foreColor)
        palette.setColor(QPalette::WindowText, toQColor(*row.foreColor));
    if (row.backColor)
        palette.setColor(QPalette::Window, toQColor(*row.backColor));
    widget->setPalette(palette);
}

static QString textOf(const ControlDescription &row)
{
    return row.text ? QString::fromUtf16(row.text) : QString();
}

static QWidget *createLabel(const ControlDescription &row, QWidget *window)
{
    auto *label = new Label(window);
    label->setUseMnemonic(row.useMnemonic);
    label->setAlignment(row.alignment);
    label->setCaption(textOf(row));
    return label;
}

static QWidget *createTextBox(const ControlDescription &row, QWidget *window)
{
    return new TextBox(textOf(row), row.maxLength, window);
}

static QWidget *createButton(const ControlDescription &row, QWidget *window)
{
    auto *button = new QPushButton(textOf(row), window);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

static QWidget *createImage(const ControlDescription &row, QWidget *window)
{
    auto *image = new Image(decodePicture(QString::fromLatin1(row.picture)), window);
    if (row.tag)
        image->setProperty("tag", QString::fromLatin1(row.tag));
    if (row.description)
        image->setAccessibleName(QString::fromLatin1(row.description));
    return image;
}

QWidget *createControl(const ControlDescription &row, QWidget *window)
{
    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::Label:
        widget = createLabel(row, window);
        break;
    case ControlKind::TextBox:
        widget = createTextBox(row, window);
        break;
    case ControlKind::CommandButton:
        widget = createButton(row, window);
        break;
    case ControlKind::Image:
        widget = createImage(row, window);
        break;
    }
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setGeometry(toPixels(row.rect));
    applyFont(widget, row.font);
    applyColours(widget, row);
    return widget;
}

} // namespace forms
