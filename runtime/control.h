#pragma once

#include "formdescription.h"

#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

namespace forms {

// A handle on one control of a window, as a handler holds it for one step.
// Every operation checks that the control still exists and that its kind has
// the property, and raises a RuntimeError otherwise.
class Control
{
public:
    Control(QWidget *widget, ControlKind kind, const QString &name);

    void setVisible(bool visible) const;
    void setCaption(const QString &caption) const;
    // Whether a label would show this caption only in part.
    [[nodiscard]] bool wouldCutCaption(const QString &caption) const;
    // Whether a label shows its caption only in part.
    [[nodiscard]] bool captionCut() const;
    [[nodiscard]] QString text() const;
    void setText(const QString &text) const;
    // Gives the control the keyboard's focus.
    void setFocus() const;
    // Whether the control's text runs from the right and aligns there.
    void setRightToLeft(bool rightToLeft) const;

    [[nodiscard]] static QString kindName(ControlKind kind);

private:
    QWidget *widgetFor(const char *operation) const;
    QLineEdit *textBoxFor(const char *operation) const;
    [[noreturn]] void fail(const QString &status, const char *operation) const;

    QPointer<QWidget> m_widget;
    ControlKind m_kind;
    QString m_name;
};

} // namespace forms
