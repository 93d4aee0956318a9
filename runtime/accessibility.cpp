/*
 * Registers a factory that gives the forms layer's widgets their own accessibility interfaces, and
 * the toolkit calls it for each object it needs one for. A label is named by the text it shows, an
 * image is reported as a graphic, and a form has as children only its direct child widgets that
 * are visible within it. For any other object the factory returns null, and the toolkit's usual
 * interfaces serve it.
 */
#include "accessibility.h"

#include "form.h"
#include "image.h"
#include "label.h"

#include <QAccessibleWidget>

namespace forms {

namespace {

class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form)
        : QAccessibleWidget(form, QAccessible::Window)
    { }

    // Every query lists the children anew, so the count, the child at an index and the index of a
    // child all follow the visibility at the moment of asking.
    int childCount() const override { return int(visibleControls().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> controls = visibleControls();
        return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // indexOf gives -1 for a hidden or nested widget, the same answer as for a null child.
        return child ? int(visibleControls().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget *> visibleControls() const
    {
        QList<QWidget *> controls;
        // Only direct children count, so widgets inside a control stay under that control's own
        // interface.
        for (QWidget *control : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control->isVisibleTo(widget()))
                controls.append(control);
        return controls;
    }
};

class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        // Only the Name text is replaced; description, help and the rest come from the base widget
        // interface.
        if (kind == QAccessible::Name)
            return static_cast<const Label *>(widget())->shownText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<Label *>(object))
        return new LabelAccessible(label);
    if (auto *image = qobject_cast<Image *>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto *form = dynamic_cast<Form *>(object))
        return new FormAccessible(form);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The static is initialised once, so later calls install nothing and the factory is never
    // registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace forms
