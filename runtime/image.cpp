/*
 * Shows a picture's frames and plays them with a precise timer. showEvent starts playback only
 * when there are two or more frames and some delay is positive. Each frame is then due at a
 * deadline measured on a running clock, and hideEvent stops the timer.
 */
#include "image.h"

#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace forms {

Image::Image(Frames frames, QWidget *parent)
    : QWidget(parent)
    , m_frames(std::move(frames))
{
    setFocusPolicy(Qt::NoFocus);
}

void Image::paintEvent(QPaintEvent *)
{
    if (m_frames.images.isEmpty())
        return;
    QPainter painter(this);
    // The frame is drawn at its natural size, without scaling.
    painter.drawImage(0, 0, m_frames.images.at(m_current));
}

void Image::showFrame(qsizetype index)
{
    m_current = index;
    update();
}

void Image::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A picture whose frames all last no time holds its first one still.
    const bool plays = std::ranges::any_of(m_frames.delays, [](int delay) { return delay > 0; });
    if (m_frames.images.size() < 2 || !plays)
        return;
    m_current = 0;
    m_clock.start();
    m_nextFrameDue = 0;
    scheduleNextFrame();
}

void Image::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void Image::scheduleNextFrame()
{
    // Deadlines add up from the clock's start: delays of 100 and 100 ms give 100 and 200. A late
    // tick therefore shortens the next wait instead of delaying every later frame.
    m_nextFrameDue += m_frames.delays.value(m_current);
    const qint64 wait = std::max<qint64>(0, m_nextFrameDue - m_clock.elapsed());
    m_timer.start(int(wait), Qt::PreciseTimer, this);
}

void Image::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QWidget::timerEvent(event);
    // The index wraps to 0, so the animation loops forever.
    m_current = (m_current + 1) % m_frames.images.size();
    update();
    scheduleNextFrame();
}

} // namespace forms
