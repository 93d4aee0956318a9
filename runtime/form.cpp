/*
 * Builds a window from its description and carries out what handlers ask of it. The constructor
 * installs font substitutions and creates each control, recording it by name with its kind. It
 * then names text boxes after their prompts, fits captions around pictures and chains the tab
 * order; these steps look controls up in m_controls, so they must follow the creation loop. Clicks
 * pass through an optional guard, which is looked up by button name when the click arrives. line()
 * adds filled boxes to m_ink and m_inkToPresent, and paintEvent takes pixels out of both.
 */
#include "form.h"

#include "accessibility.h"
#include "application.h"
#include "controlfactory.h"
#include "label.h"
#include "runtimeerror.h"
#include "translate.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace forms {

static void installFontStandIns(std::span<const FontStandIn> standIns)
{
    for (const FontStandIn &entry : standIns) {
        QStringList faces{QString::fromLatin1(entry.standIn)};
        if (entry.fallback)
            faces << QString::fromLatin1(entry.fallback);
        QFont::insertSubstitutions(QString::fromLatin1(entry.family), faces);
    }
}

Form::Form(const FormDescription &description)
    : m_backColor(description.backColor)
{
    installFontStandIns(description.fontStandIns);
    installAccessibility();
    setObjectName(QString::fromLatin1(description.name));
    setWindowTitle(forms::translate(description.name, description.caption));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Integer division turns twips into pixels: a client width of 4800 twips gives 320 pixels, and
    // a remainder under 15 twips is dropped.
    resize(description.clientWidth / TwipsPerPixel, description.clientHeight / TwipsPerPixel);

    std::vector<TabStop> tabStops;
    for (const ControlDescription &row : description.controls) {
        QWidget *widget = createControl(row, description.name, this);
        widget->lower(); // each control lies behind the ones created before it
        m_controls.insert(widget->objectName(), {widget, row.kind});
        // Labels and images set Qt::NoFocus, so they never join the chain even when they have a
        // tab index.
        if (row.tabIndex >= 0 && widget->focusPolicy() != Qt::NoFocus)
            tabStops.push_back({row.tabIndex, widget});
    }
    nameTextBoxesByTheirPrompts(description.controls);
    fitCaptions(description.controls);
    chainTabOrder(std::move(tabStops));
}

Form::~Form() = default;

void Form::chainTabOrder(std::vector<TabStop> tabStops)
{
    // std::ranges::sort is not stable, so controls that share a tab index keep no particular order
    // among themselves.
    std::ranges::sort(tabStops, {}, &TabStop::tabIndex);
    for (const TabStop &stop : tabStops) {
        // Each stop is linked after the one before it. Indices 2, 0, 1 sort to 0, 1, 2 and give
        // setTabOrder(w0, w1), then setTabOrder(w1, w2).
        if (!m_tabOrder.isEmpty())
            QWidget::setTabOrder(m_tabOrder.last(), stop.widget);
        m_tabOrder.append(stop.widget);
    }
}

// A screen reader names a text box by the prompt that stands beside it.
void Form::nameTextBoxesByTheirPrompts(std::span<const ControlDescription> rows)
{
    for (const ControlDescription &row : rows) {
        if (!row.prompt)
            continue;
        // A missing name yields a default Entry with a null widget, and casting null gives null,
        // so a prompt that is unknown or is not a Label is skipped.
        auto *prompt = qobject_cast<Label *>(m_controls.value(QString::fromLatin1(row.prompt)).widget);
        if (prompt)
            m_controls.value(QString::fromLatin1(row.name)).widget->setAccessibleName(prompt->shownText());
    }
}

Control Form::control(const QString &name) const
{
    const auto entry = m_controls.constFind(name);
    // An unknown name throws instead of returning an empty Control.
    if (entry == m_controls.cend())
        throw RuntimeError(QStringLiteral("Method or data member not found"), QStringLiteral("control by name"), name,
                           QStringLiteral("control of %1").arg(objectName()));
    return Control(entry->widget, entry->kind, name);
}

void Form::bindClick(const char *buttonName, std::function<void()> handler)
{
    auto *button = qobject_cast<QAbstractButton *>(m_controls.value(QString::fromLatin1(buttonName)).widget);
    // This is null both when the name is missing and when the control is not a button, and either
    // case throws.
    if (!button)
        throw RuntimeError(QStringLiteral("Method or data member not found"), QStringLiteral("Click binding"),
                           QString::fromLatin1(buttonName), QStringLiteral("CommandButton"));
    connect(button, &QAbstractButton::clicked, this,
            [this, name = QString::fromLatin1(buttonName), handler = std::move(handler)] {
                // The guard is fetched at click time, so guardClick works whether it is called
                // before or after the binding. With no guard, the empty function lets the handler
                // run.
                const std::function<bool()> guard = m_clickGuards.value(name);
                if (!guard || guard())
                    runHandler(handler);
            });
}

void Form::guardClick(const QString &buttonName, std::function<bool()> check)
{
    // Inserting again replaces the earlier guard for that button.
    m_clickGuards.insert(buttonName, std::move(check));
}

// A caption that must show whole keeps clear of the pictures created before
// its label, which stand in front of it.
void Form::fitCaptions(std::span<const ControlDescription> rows)
{
    // This list grows as the loop advances, so it holds only the pictures described before the
    // current label; later pictures lie behind it.
    QList<QRect> pictures;
    for (const ControlDescription &row : rows) {
        if (row.kind == ControlKind::Image)
            pictures.append(toPixels(row.rect));
        if (row.kind != ControlKind::Label || !row.fitsCaption)
            continue;
        const QRect place = toPixels(row.rect);
        QList<QRect> inFront;
        for (const QRect &picture : pictures)
            if (picture.intersects(place))
                inFront.append(picture.translated(-place.topLeft()));
        qobject_cast<Label *>(m_controls.value(QString::fromLatin1(row.name)).widget)->fitCaption(inFront);
    }
}

void Form::deliverLoad()
{
    if (m_loadHandler)
        runHandler(m_loadHandler);
    // Focus is chosen after the Load handler runs, so controls that Load hides are passed over.
    const auto firstFocus = std::ranges::find_if(m_tabOrder, [this](QWidget *w) { return w->isVisibleTo(this); });
    if (firstFocus != m_tabOrder.cend())
        (*firstFocus)->setFocus();
}

void Form::setBackColor(Colour colour)
{
    m_backColor = colour;
    repaint();
}

void Form::setFillColor(Colour colour)
{
    m_fillColor = colour;
}

float Form::scaleWidth() const
{
    // Without a width of the caller's own, a window 320 pixels wide reports 4800.
    return m_scaleWidth ? *m_scaleWidth : float(width() * TwipsPerPixel);
}

float Form::scaleHeight() const
{
    // setScaleWidth leaves the height in twips.
    return float(height() * TwipsPerPixel);
}

void Form::setScaleWidth(float width)
{
    // The test is written as !(width > 0), so NaN fails it along with zero and negative widths.
    if (!(width > 0) || !std::isfinite(width))
        throw RuntimeError(QStringLiteral("Invalid property value"), QStringLiteral("ScaleWidth put"));
    m_scaleWidth = width;
}

// The pixel that holds a coordinate, kept within one pixel of the window so
// that any float converts safely.
static int pixelOf(float coordinate, float scale, int pixels)
{
    // Coordinate 2400 on a scale of 4800 over 320 pixels gives floor(160) = 160. The clamp keeps
    // the double inside int range; the values -1 and pixels lie outside rect() and are cut away in
    // pixelBox.
    return int(std::clamp(std::floor(double(coordinate) * pixels / scale), -1.0, double(pixels)));
}

QRect Form::pixelBox(float x1, float y1, float x2, float y2) const
{
    // minmax accepts the corners in either order.
    const auto [left, right] = std::minmax({pixelOf(x1, scaleWidth(), width()), pixelOf(x2, scaleWidth(), width())});
    const auto [top, bottom] =
        std::minmax({pixelOf(y1, scaleHeight(), height()), pixelOf(y2, scaleHeight(), height())});
    // The rectangle includes both corner pixels. Intersecting it with rect() drops what lies off
    // the window, and a box wholly outside becomes empty.
    return QRect(QPoint(left, top), QPoint(right, bottom)) & rect();
}

void Form::line(int flags, float x1, float y1, float x2, float y2, Colour colour)
{
    if (flags != LineBoxFilled)
        throw RuntimeError(QStringLiteral("Invalid procedure call"), QStringLiteral("Line"), objectName(),
                           QStringLiteral("Form"));
    // A new colour forgets the earlier ink, so pixels already inked in the old colour count as
    // fresh and are painted in the new one.
    if (colour != m_inkColour) {
        m_ink = {};
        m_inkColour = colour;
    }
    if (isVisible()) { // a window no one sees, such as the card drawn for saving, keeps no ink
        // Only pixels not yet inked in this colour are added, so repeating the same box schedules
        // no frame.
        const QRegion fresh = QRegion(pixelBox(x1, y1, x2, y2)) - m_ink;
        if (!fresh.isEmpty())
            addInk(fresh);
    }
    // The observer is called even when the window is hidden or nothing new was painted.
    if (m_lineObserver)
        m_lineObserver(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
}

// The display shows at most one frame a refresh: ink waits for the frame
// after the one on screen, which goes one refresh interval after the last
// frame or after the first ink since then, or when the event loop runs.
void Form::addInk(const QRegion &fresh)
{
    // m_ink grows here; only paintEvent shrinks it, when it paints the background over ink.
    m_ink += fresh;
    const bool firstInkSinceFrame = m_inkToPresent.isEmpty();
    m_inkToPresent += fresh;
    if (firstInkSinceFrame) {
        // If a full interval has passed since the last frame, the clock restarts, so the interval
        // is counted from this first ink.
        if (!m_frameClock.isValid() || m_frameClock.nsecsElapsed() >= refreshIntervalNs())
            m_frameClock.start();
        // This queued call presents the ink when the event loop next runs, even if no more ink
        // follows.
        QMetaObject::invokeMethod(this, &Form::presentInk, Qt::QueuedConnection);
    } else if (m_frameClock.nsecsElapsed() >= refreshIntervalNs()) {
        // Later ink is presented at once when the interval has passed. With an interval of 0,
        // every later call presents.
        presentInk();
    }
}

qint64 Form::refreshIntervalNs() const
{
    // When no screen or no rate is known, the interval is 0.
    const qreal refreshRate = screen() ? screen()->refreshRate() : 0;
    // At 60 Hz this is 16,666,666 ns.
    return refreshRate > 0 ? qint64(1e9 / refreshRate) : 0;
}

void Form::presentInk()
{
    // By the time the queued call runs, the ink may already have been presented.
    if (m_inkToPresent.isEmpty())
        return;
    // repaint() paints synchronously, and paintEvent empties m_inkToPresent for the region it
    // paints.
    repaint(m_inkToPresent);
    m_frameClock.start();
    if (m_presentObserver)
        m_presentObserver();
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion ink = m_inkToPresent & event->region();
    // Ink that was presented earlier falls into the background here, so any repaint erases it.
    const QRegion background = event->region() - ink;
    for (const QRect &area : background)
        painter.fillRect(area, toQColor(m_backColor));
    for (const QRect &area : ink)
        painter.fillRect(area, toQColor(m_inkColour));
    // Erased pixels leave m_ink, so a later line() over them counts them as fresh again.
    m_ink -= background;
    m_inkToPresent -= event->region();
}

} // namespace forms
