/*
 * Control holds a guarded pointer to one widget of a window, together with its kind and name.
 * Every operation first goes through widgetFor, which raises "Object required" once the widget has
 * been destroyed and the pointer has gone null. The operation then casts the widget to the class
 * it needs, and raises "Method or data member not found" when the control's kind lacks that
 * property. Each error carries the status, the operation, the control's name and its kind's name.
 */
#include "control.h"

#include "label.h"
#include "runtimeerror.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace forms {

Control::Control(QWidget *widget, ControlKind kind, const QString &name)
    : m_widget(widget)
    , m_kind(kind)
    , m_name(name)
{ }

QString Control::kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return QStringLiteral("Label");
    case ControlKind::TextBox:
        return QStringLiteral("TextBox");
    case ControlKind::CommandButton:
        return QStringLiteral("CommandButton");
    case ControlKind::Image:
        return QStringLiteral("Image");
    }
    // Reached only for a value outside the listed kinds; the error then names an empty kind.
    return {};
}

void Control::fail(const QString &status, const char *operation) const
{
    // fail never returns, so its callers go on to use their pointer knowing it is not null.
    throw RuntimeError(status, QString::fromLatin1(operation), m_name, kindName(m_kind));
}

QWidget *Control::widgetFor(const char *operation) const
{
    if (!m_widget)
        fail(QStringLiteral("Object required"), operation);
    return m_widget;
}

void Control::setVisible(bool visible) const
{
    widgetFor("Visible put")->setVisible(visible);
}

void Control::setCaption(const QString &caption) const
{
    QWidget *widget = widgetFor("Caption put");
    // A label's caption goes through Label::setCaption and a button's through setText; any other
    // kind has no caption.
    if (auto *label = qobject_cast<Label *>(widget))
        label->setCaption(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(caption);
    else
        fail(QStringLiteral("Method or data member not found"), "Caption put");
}

bool Control::wouldCutCaption(const QString &caption) const
{
    // Both caption queries report their failures as "Caption fit", so the message does not tell
    // them apart.
    auto *label = qobject_cast<Label *>(widgetFor("Caption fit"));
    if (!label)
        fail(QStringLiteral("Method or data member not found"), "Caption fit");
    return label->wouldCut(caption);
}

bool Control::captionCut() const
{
    auto *label = qobject_cast<Label *>(widgetFor("Caption fit"));
    if (!label)
        fail(QStringLiteral("Method or data member not found"), "Caption fit");
    return label->captionCut();
}

QString Control::text() const
{
    // Only a widget that is a QLineEdit has Text; for a label or a button this raises instead.
    return textBoxFor("Text get")->text();
}

void Control::setText(const QString &text) const
{
    textBoxFor("Text put")->setText(text);
}

void Control::setFocus() const
{
    widgetFor("SetFocus")->setFocus(Qt::OtherFocusReason);
}

void Control::setRightToLeft(bool rightToLeft) const
{
    widgetFor("RightToLeft put")->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

QLineEdit *Control::textBoxFor(const char *operation) const
{
    // A destroyed widget fails inside widgetFor with "Object required" before this cast is tried.
    auto *textBox = qobject_cast<QLineEdit *>(widgetFor(operation));
    if (!textBox)
        fail(QStringLiteral("Method or data member not found"), operation);
    return textBox;
}

} // namespace forms
