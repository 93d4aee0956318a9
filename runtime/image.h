#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QWidget>

namespace forms {

// A picture at its natural size; its transparent pixels show whatever lies
// beneath. A picture with several frames plays them, forever, while it is
// visible, and stops its timer while hidden.
class Image : public QWidget
{
    Q_OBJECT

public:
    struct Frames
    {
        QList<QImage> images; // whole-picture frames, already composed
        QList<int> delays;    // milliseconds each frame stays
    };

    explicit Image(Frames frames, QWidget *parent = nullptr);

    [[nodiscard]] qsizetype currentFrame() const { return m_current; }
    [[nodiscard]] const Frames &frames() const { return m_frames; }
    // Shows one frame of a picture that is not playing; for drawing a moment
    // of the animation somewhere else than on the screen.
    void showFrame(qsizetype index);
    [[nodiscard]] bool isAnimating() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void scheduleNextFrame();

    Frames m_frames;
    qsizetype m_current = 0;
    QBasicTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_nextFrameDue = 0; // on m_clock, so that rounding never adds up to drift
};

} // namespace forms
