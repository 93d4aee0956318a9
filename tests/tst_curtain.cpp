/*
 * Checks the curtain a CardWindow draws once cmd_OK is clicked: two black bands close in from the
 * left and right sides pass by pass, one box at a time, until cmd_ViewMessage shows on black.
 * CurtainWatch hooks the window's line and present observers. Each box drawn updates the sides it
 * records, and each frame presented is checked against them, with mismatches kept as faults. The
 * data rows fix pixel and scale widths along with the expected passes and final sides. Other tests
 * bound frames to one a refresh, check that a repaint keeps the background black, and check that
 * held-back ink reaches the screen once events run.
 */
#include "cardwindow.h"
#include "pixels.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace {

// Follows the curtain box by box: counts the passes, remembers where the
// inner sides stand, and checks every frame sent to the screen: both bands
// solid from their outer side to where their inner side stood at that frame.
class CurtainWatch
{
public:
    // Frames go at the display's pace, so a quick curtain may send none
    // before it ends; a watch that forces frames lets the event loop send
    // the waiting one every so many boxes, as a slow machine would.
    enum Frames { AtDisplayPace, Forced };

    // The observers capture this, so the watch must stay alive while the window may still draw.
    // The clock starts here for mostFramesAllowed.
    explicit CurtainWatch(const CardWindow &window, Frames pace = Forced)
        : m_window(window)
        , m_pace(pace)
    {
        window->setLineObserver([this](const QRectF &box) { observe(box); });
        window->setPresentObserver([this] { checkFrame(); });
        m_clock.start();
    }

    int boxes = 0;
    int frames = 0;
    double leftInner = 0;
    double rightInner = 0;
    double rightOuter = 0;
    QStringList faults;

    // Frames are sent at most once a refresh interval of the screen.
    [[nodiscard]] int mostFramesAllowed() const
    {
        const double intervalMs = 1000.0 / m_window->screen()->refreshRate();
        // At 60 Hz the interval is about 16.7 ms, so 100 ms elapsed allows 6 + 1 = 7 frames; the
        // added one counts a frame at the very start.
        return int(double(m_clock.elapsed()) / intervalMs) + 1;
    }

private:
    void observe(const QRectF &box)
    {
        // Boxes alternate left, right, left, so an even count before the increment marks a left
        // box.
        const bool left = boxes++ % 2 == 0;
        (left ? leftInner : rightInner) = box.right();
        if (!left)
            rightOuter = box.left();
        // In Forced mode every 1001st box delivers the window's queued meta-calls, letting a
        // waiting frame through. 10872 boxes give 10 such deliveries.
        if (m_pace == Forced && boxes % ForcedFrameEvery == 0)
            QCoreApplication::sendPostedEvents(m_window.window(), QEvent::MetaCall);
    }

    [[nodiscard]] int columnOf(double x) const
    {
        // 725 pixels over a scale of 10875 gives 15 units a column, so 5438 falls in column 362.
        // The clamp puts an outer side at the full scale width, which maps to 725, on the last
        // column, 724.
        const int column = int(std::floor(x * m_window->width() / m_window->scaleWidth()));
        return std::clamp(column, 0, m_window->width() - 1);
    }

    void checkFrame()
    {
        // Faults are gathered rather than asserted, since a QVERIFY here would return only from
        // this callback and would not end the test.
        ++frames;
        const QImage shown = m_window.screen();
        const QRect leftBand(QPoint(0, 0), QPoint(columnOf(leftInner), shown.height() - 1));
        const QRect rightBand(QPoint(columnOf(rightInner), 0), QPoint(columnOf(rightOuter), shown.height() - 1));
        for (const QRect &band : {leftBand, rightBand})
            if (!pixels::only(shown, band, qRgb(0, 0, 0)))
                faults << QStringLiteral("frame %1 after box %2: columns %3 to %4 not all black")
                              .arg(frames)
                              .arg(boxes)
                              .arg(band.left())
                              .arg(band.right());
    }

public:
    static constexpr int ForcedFrameEvery = 1001;

private:
    const CardWindow &m_window;
    const Frames m_pace;
    QElapsedTimer m_clock;
};

} // namespace

class CurtainTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldCloseFromBothSidesPassByPass_data();
    void shouldCloseFromBothSidesPassByPass();
    void shouldSendAtMostOneFrameARefresh();
    void shouldLeaveBackgroundBlackAfterRepaint();
    void shouldShowInkHeldBackForTheNextFrameOnceEventsRun();
};

void CurtainTest::shouldCloseFromBothSidesPassByPass_data()
{
    QTest::addColumn<int>("pixelWidth");
    QTest::addColumn<float>("scaleWidth"); // 0: the window's own twips
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("leftEnd");
    QTest::addColumn<int>("rightEnd");
    QTest::addColumn<int>("rightOuter");

    // The window's own scale grows with its pixel width: 725 pixels give 10875 and 2200 pixels
    // give 33000.
    QTest::newRow("stored size") << 725 << 0.0f << 5436 << 5438 << 5438 << 10875;
    QTest::newRow("10872: bands overlap by one") << 725 << 10872.0f << 5435 << 5437 << 5436 << 10872;
    QTest::newRow("10874.5: both halves to even") << 725 << 10874.5f << 5436 << 5438 << 5438 << 10874;
    QTest::newRow("10873.5") << 725 << 10873.5f << 5435 << 5437 << 5437 << 10874;
    QTest::newRow("3: sides already meet") << 725 << 3.0f << 0 << 0 << 0 << 0;
    QTest::newRow("1: less than nothing") << 725 << 1.0f << 0 << 0 << 0 << 0;
    QTest::newRow("32768: past 16 bits") << 725 << 32768.0f << 16383 << 16385 << 16384 << 32768;
    QTest::newRow("200000: far beyond") << 725 << 200000.0f << 99999 << 100001 << 100000 << 200000;
    QTest::newRow("a 2200-pixel window") << 2200 << 0.0f << 16499 << 16501 << 16500 << 33000;
}

void CurtainTest::shouldCloseFromBothSidesPassByPass()
{
    QFETCH(int, pixelWidth);
    QFETCH(float, scaleWidth);
    QFETCH(int, passes);
    QFETCH(int, leftEnd);
    QFETCH(int, rightEnd);
    QFETCH(int, rightOuter);
    CardWindow window;
    window->resize(pixelWidth, window->height());
    QVERIFY(window.exposed());
    if (scaleWidth > 0)
        window->setScaleWidth(scaleWidth);
    CurtainWatch watch(window);

    window.click("cmd_OK");

    QCOMPARE(watch.boxes, 2 * passes);
    // With no passes no box is drawn, so the sides are left unchecked.
    if (passes > 0) {
        QCOMPARE(watch.leftInner, double(leftEnd));
        QCOMPARE(watch.rightInner, double(rightEnd));
        QCOMPARE(watch.rightOuter, double(rightOuter));
    }
    QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join('\n')));
    // Forced frames come every 1001 boxes, so at least boxes / 1001 frames must have been checked.
    QVERIFY(watch.frames >= watch.boxes / CurtainWatch::ForcedFrameEvery);
    QVERIFY(window.find("cmd_ViewMessage")->isVisible());
    const QImage shown = window.screen();
    QVERIFY(pixels::only(shown, shown.rect(), qRgb(0, 0, 0), window.find("cmd_ViewMessage")->geometry()));
    QVERIFY(window.errors().isEmpty());
}

void CurtainTest::shouldSendAtMostOneFrameARefresh()
{
    CardWindow window;
    QVERIFY(window.exposed());
    // A scale of 400000 makes nearly 400000 boxes, far more than the refreshes in the time they
    // take, so the frame count shows whether the display's pace is kept.
    window->setScaleWidth(400000);
    CurtainWatch watch(window, CurtainWatch::AtDisplayPace);

    window.click("cmd_OK");

    QCOMPARE(watch.boxes, 2 * 199999);
    QVERIFY2(watch.frames <= watch.mostFramesAllowed(), qPrintable(QString::number(watch.frames)));
    QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join('\n')));
}

void CurtainTest::shouldLeaveBackgroundBlackAfterRepaint()
{
    CardWindow window;
    window.click("cmd_OK");
    window->repaint();
    const QImage shown = window.screen();
    const QRect button = window.find("cmd_ViewMessage")->geometry();
    // The pixel just left of the button and the bottom-right corner must still be black after the
    // repaint.
    QCOMPARE(shown.pixel(button.left() - 1, button.top()), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(shown.width() - 1, shown.height() - 1), qRgb(0, 0, 0));
}

// Ink waits for the next frame of the display, but it is never lost: the
// event loop shows it.
void CurtainTest::shouldShowInkHeldBackForTheNextFrameOnceEventsRun()
{
    CardWindow window;
    QVERIFY(window.exposed());
    int frames = 0;
    window->setPresentObserver([&frames] { ++frames; });
    const QRgb red = qRgb(255, 0, 0);
    window->line(forms::LineBoxFilled, 0, 0, 150, 150, forms::RGB(255, 0, 0));
    // Right after drawing, the first box is not on screen yet, because ink waits for the next
    // frame.
    QVERIFY(window.screen().pixel(5, 5) != red);
    window->line(forms::LineBoxFilled, 1500, 1500, 1650, 1650, forms::RGB(255, 0, 0));
    QVERIFY(frames <= 1);
    // QTRY_COMPARE runs the event loop until both boxes appear.
    QTRY_COMPARE(window.screen().pixel(5, 5), red);
    QTRY_COMPARE(window.screen().pixel(105, 105), red);
}

QTEST_MAIN(CurtainTest)
#include "tst_curtain.moc"
