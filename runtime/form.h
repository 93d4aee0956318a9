#pragma once

#include "control.h"
#include "formdescription.h"

#include <QHash>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace forms {

// The flags word of Line that paints a box filled in the line's colour.
inline constexpr int LineBoxFilled = 22;

// A window built from its description: every control created, all visible,
// before Load is delivered. Handlers reach controls by name and draw on the
// window's surface in scale units (twips unless the scale is set).
class Form : public QWidget
{
public:
    explicit Form(const FormDescription &description);
    ~Form() override;

    [[nodiscard]] Control control(const QString &name) const;

    void setBackColor(Colour colour);
    [[nodiscard]] Colour backColor() const { return m_backColor; }
    void setFillColor(Colour colour);

    // The inner area in scale units: twips, unless a width of the caller's
    // own is set, which then spans the inner width whatever its pixels.
    [[nodiscard]] float scaleWidth() const;
    [[nodiscard]] float scaleHeight() const;
    void setScaleWidth(float width);

    // Paints at once: when it returns, the box is on the screen. What it
    // paints is not kept; a repaint shows the background and the controls.
    void line(int flags, float x1, float y1, float x2, float y2, Colour colour);

    void deliverLoad();

    // Lets a test or benchmark watch every box that line() is asked to paint,
    // in scale units, after it has been painted.
    using LineObserver = std::function<void(const QRectF &box)>;
    void setLineObserver(LineObserver observer) { m_lineObserver = std::move(observer); }

protected:
    template <class F> void onLoad(void (F::*handler)())
    {
        m_loadHandler = [this, handler] { (static_cast<F *>(this)->*handler)(); };
    }

    template <class F> void onClick(const char *buttonName, void (F::*handler)())
    {
        bindClick(buttonName, [this, handler] { (static_cast<F *>(this)->*handler)(); });
    }

    void paintEvent(QPaintEvent *event) override;

private:
    struct Entry
    {
        QPointer<QWidget> widget;
        ControlKind kind;
    };

    struct TabStop
    {
        int tabIndex;
        QWidget *widget;
    };

    void bindClick(const char *buttonName, std::function<void()> handler);
    void nameTextBoxesByTheirPrompts(std::span<const ControlDescription> rows);
    void chainTabOrder(std::vector<TabStop> tabStops);
    [[nodiscard]] QRect pixelBox(float x1, float y1, float x2, float y2) const;

    QHash<QString, Entry> m_controls;
    QList<QWidget *> m_tabOrder; // the controls that take the focus, by tab index
    Colour m_backColor = 0;
    Colour m_fillColor = 0;
    std::optional<float> m_scaleWidth; // none: twips
    std::function<void()> m_loadHandler;
    LineObserver m_lineObserver;

    // What line() has put on the screen since the background was last painted
    // there, so that each call repaints only the pixels it changes.
    QRegion m_inkOnScreen;
    Colour m_inkColour = 0;
    QRegion m_freshInk; // being painted by the current line() call
};

} // namespace forms
