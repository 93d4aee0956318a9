#pragma once

#include "control.h"
#include "formdescription.h"

#include <QElapsedTimer>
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

    // Paints the box at once. The display shows at most one frame a refresh,
    // so what line() paints reaches the screen at that pace: at most once a
    // refresh interval, and at the latest when the event loop runs again or
    // the window is repainted. What it paints is not kept; a repaint shows
    // the background and the controls.
    void line(int flags, float x1, float y1, float x2, float y2, Colour colour);

    void deliverLoad();

    // A check that runs before a button's Click handler: when it answers
    // false, the click goes no further.
    void guardClick(const QString &buttonName, std::function<bool()> check);

    // Lets a test or benchmark watch every box that line() is asked to paint,
    // in scale units, after it has been painted.
    using LineObserver = std::function<void(const QRectF &box)>;
    void setLineObserver(LineObserver observer) { m_lineObserver = std::move(observer); }

    // Lets a test or benchmark watch every frame of line()'s ink that is
    // sent to the screen, right after it is sent.
    using PresentObserver = std::function<void()>;
    void setPresentObserver(PresentObserver observer) { m_presentObserver = std::move(observer); }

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
    void fitCaptions(std::span<const ControlDescription> rows);
    void chainTabOrder(std::vector<TabStop> tabStops);
    [[nodiscard]] QRect pixelBox(float x1, float y1, float x2, float y2) const;
    void addInk(const QRegion &fresh);
    [[nodiscard]] qint64 refreshIntervalNs() const;
    void presentInk();

    QHash<QString, Entry> m_controls;
    QHash<QString, std::function<bool()>> m_clickGuards;
    QList<QWidget *> m_tabOrder; // the controls that take the focus, by tab index
    Colour m_backColor = 0;
    Colour m_fillColor = 0;
    std::optional<float> m_scaleWidth; // none: twips
    std::function<void()> m_loadHandler;
    LineObserver m_lineObserver;
    PresentObserver m_presentObserver;

    // What line() has painted since the background was last painted there,
    // so that each call adds only the pixels it changes; and the part of it
    // that has not reached the screen yet.
    QRegion m_ink;
    QRegion m_inkToPresent;
    Colour m_inkColour = 0;
    QElapsedTimer m_frameClock; // since the last frame of ink, or the first ink after it
};

} // namespace forms
