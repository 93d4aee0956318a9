/*
 * Checks that forms::Image plays its frames only while it is shown. In a CardWindow the pictures
 * start when the card opens and stop on their current frame once cmd_SendNow is clicked. A bare
 * two-frame image starts over from frame 0 when hidden and shown again.
 */
#include "cardwindow.h"
#include "image.h"

namespace {

// Looks a picture up by object name; each check looks it up afresh.
forms::Image *picture(const CardWindow &window, const char *name)
{
    return window.find<forms::Image>(name);
}

} // namespace

class AnimationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldPlayOnlyWhileShown();
    void shouldRestartFromFirstFrameWhenShownAgain();
};

void AnimationTest::shouldPlayOnlyWhileShown()
{
    CardWindow window;
    QVERIFY(!picture(window, "img_Star")->isAnimating());
    QVERIFY(!picture(window, "img_Present1")->isAnimating());
    QVERIFY(!picture(window, "img_4")->isAnimating()); // one frame: nothing to play

    window.openCard();
    QVERIFY(picture(window, "img_Star")->isAnimating());
    QVERIFY(picture(window, "img_Present1")->isAnimating());
    QVERIFY(!picture(window, "img_Cake")->isAnimating());
    QTRY_VERIFY(picture(window, "img_Star")->currentFrame() > 2);
    // The present gets its own 3000 ms limit for leaving frame 0.
    QTRY_VERIFY_WITH_TIMEOUT(picture(window, "img_Present1")->currentFrame() > 0, 3000);

    window.click("cmd_SendNow");
    QVERIFY(!picture(window, "img_Star")->isAnimating());
    QVERIFY(!picture(window, "img_Present1")->isAnimating());
    const qsizetype stoppedAt = picture(window, "img_Star")->currentFrame();
    // A 250 ms wait with no change in frame shows that playback has stopped, not just the flag.
    QTest::qWait(250);
    QCOMPARE(picture(window, "img_Star")->currentFrame(), stoppedAt);
}

void AnimationTest::shouldRestartFromFirstFrameWhenShownAgain()
{
    QList<QImage> frames;
    for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 255, 0)}) {
        frames.append(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
        frames.last().fill(colour);
    }
    QWidget window;
    forms::Image image({frames, {20, 20}}, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waiting for frame 1 shows playback had moved on, so frame 0 after hide and show can only
    // come from a restart.
    QTRY_COMPARE(image.currentFrame(), 1);
    image.hide();
    image.show();
    QCOMPARE(image.currentFrame(), 0);
    QVERIFY(image.isAnimating());
}

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
