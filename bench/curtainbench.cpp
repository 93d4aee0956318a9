// Times the curtain in a real window at three sizes and compares the cost
// with the area it covers. Run it on a display large enough for 3840 x 2160.
#include "application.h"
#include "frm_birthday.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Timing
{
    int passes = 0;
    double milliseconds = 0;
};

// Takes ownership of the default instance, so the window is deleted when the run ends.
Timing closeCurtainOnce(QSize inner)
{
    const std::unique_ptr<frm_Birthday> window(&forms::defaultInstance<frm_Birthday>());
    window->deliverLoad();
    window->resize(inner);
    window->show();
    // A window manager or a small display may give a different size; the run goes on, but the
    // figures are then for that size.
    if (!QTest::qWaitForWindowExposed(window.get()) || window->size() != inner)
        std::fprintf(stderr, "warning: the window is %dx%d, not %dx%d\n", window->width(), window->height(),
                     inner.width(), inner.height());
    // Waits for the window to settle after showing, so that start-up painting stays out of the
    // timing.
    QTest::qWait(200);
    Timing timing;
    window->setLineObserver([&timing](const QRectF &) { ++timing.passes; });
    // Found by object name, the same name the handlers use.
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("cmd_OK"));
    QElapsedTimer clock;
    clock.start();
    button->click();
    timing.milliseconds = double(clock.nsecsElapsed()) / 1e6;
    // Two boxes are drawn per pass, so the line count is halved.
    timing.passes /= 2;
    return timing;
}

Timing medianOf(int runs, QSize inner)
{
    std::vector<Timing> timings;
    for (int i = 0; i < runs; ++i)
        timings.push_back(closeCurtainOnce(inner));
    // Sorted by milliseconds only; with three runs, index 1 is the middle one.
    std::ranges::sort(timings, {}, &Timing::milliseconds);
    return timings[timings.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QList<QSize> sizes{{725, 565}, {1920, 1080}, {3840, 2160}};
    std::printf("Curtain in a real window, median of 3 runs\n");
    std::printf("%-11s %8s %10s %9s %11s %11s\n", "inner size", "passes", "ms", "us/pass", "time ratio",
                "area ratio");
    double baseMs = 0;
    for (const QSize &inner : sizes) {
        const Timing timing = medianOf(3, inner);
        if (baseMs == 0)
            baseMs = timing.milliseconds;
        const double areaRatio = double(inner.width() * inner.height()) / (725.0 * 565.0);
        // The per-pass figure is 1000 × ms / passes. For 98 ms over 49 passes that gives 2000 µs;
        // max with 1 avoids dividing by zero when no pass was seen.
        std::printf("%4dx%-6d %8d %10.1f %9.2f %11.2f %11.2f\n", inner.width(), inner.height(), timing.passes,
                    timing.milliseconds, 1000.0 * timing.milliseconds / std::max(timing.passes, 1),
                    timing.milliseconds / baseMs, areaRatio);
    }
    return 0;
}
