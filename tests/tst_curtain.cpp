#include "cardwindow.h"
#include "pixels.h"

#include <cmath>

namespace {

// Follows the curtain box by box: counts the passes, remembers where the
// inner sides stopped, and checks on the screen each pixel column that a
// band reaches the moment it reaches it.
class CurtainWatch
{
public:
    explicit CurtainWatch(const CardWindow &window)
        : m_window(window)
    {
        window->setLineObserver([this](const QRectF &box) { observe(box); });
    }

    int boxes = 0;
    double leftInner = 0;
    double rightInner = 0;
    double rightOuter = 0;
    QStringList faults;

private:
    void observe(const QRectF &box)
    {
        const bool left = boxes++ % 2 == 0;
        (left ? leftInner : rightInner) = box.right();
        if (!left)
            rightOuter = box.left();
        const int column = int(std::floor(double(box.right()) * m_window->width() / m_window->scaleWidth()));
        int &lastChecked = left ? m_leftColumn : m_rightColumn;
        if (column == lastChecked || column < 0 || column >= m_window->width())
            return;
        lastChecked = column;
        const QImage shown = m_window.screen();
        if (!pixels::only(shown, QRect(column, 0, 1, shown.height()), qRgb(0, 0, 0)))
            faults << QStringLiteral("column %1 not black after box %2").arg(column).arg(boxes);
    }

    const CardWindow &m_window;
    int m_leftColumn = -1;
    int m_rightColumn = -1;
};

} // namespace

class CurtainTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldCloseFromBothSidesPassByPass_data();
    void shouldCloseFromBothSidesPassByPass();
    void shouldLeaveBackgroundBlackAfterRepaint();
};

void CurtainTest::shouldCloseFromBothSidesPassByPass_data()
{
    QTest::addColumn<int>("pixelWidth");
    QTest::addColumn<float>("scaleWidth"); // 0: the window's own twips
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("leftEnd");
    QTest::addColumn<int>("rightEnd");
    QTest::addColumn<int>("rightOuter");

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
    if (passes > 0) {
        QCOMPARE(watch.leftInner, double(leftEnd));
        QCOMPARE(watch.rightInner, double(rightEnd));
        QCOMPARE(watch.rightOuter, double(rightOuter));
    }
    QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join('\n')));
    QVERIFY(window.find("cmd_ViewMessage")->isVisible());
    const QImage shown = window.screen();
    QVERIFY(pixels::only(shown, shown.rect(), qRgb(0, 0, 0), window.find("cmd_ViewMessage")->geometry()));
    QVERIFY(window.errors().isEmpty());
}

void CurtainTest::shouldLeaveBackgroundBlackAfterRepaint()
{
    CardWindow window;
    window.click("cmd_OK");
    window->repaint();
    const QImage shown = window.screen();
    const QRect button = window.find("cmd_ViewMessage")->geometry();
    QCOMPARE(shown.pixel(button.left() - 1, button.top()), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(shown.width() - 1, shown.height() - 1), qRgb(0, 0, 0));
}

QTEST_MAIN(CurtainTest)
#include "tst_curtain.moc"
