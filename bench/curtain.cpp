#include "benchmarks.h"
#include "cardsession.h"
#include "figures.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

struct CurtainRun
{
    int passes = 0;
    double milliseconds = 0;
};

CurtainRun closeCurtainOnce(QSize inner)
{
    const CardSession session(inner);
    CurtainRun run;
    session.window().setLineObserver([&run](const QRectF &) { ++run.passes; });
    QElapsedTimer clock;
    clock.start();
    session.press("cmd_OK");
    run.milliseconds = double(clock.nsecsElapsed()) / 1e6;
    run.passes /= 2;
    return run;
}

} // namespace

void measureCurtain(int runs)
{
    std::printf("\nCurtain in a real window (ms: median [min-max] of %d runs)\n", runs);
    std::printf("%-11s %7s %22s %8s %11s %11s\n", "inner size", "passes", "ms", "us/pass", "time ratio", "area ratio");
    double baseMs = 0;
    for (const QSize inner : {QSize(725, 565), QSize(1920, 1080), QSize(3840, 2160)}) {
        QList<double> times;
        int passes = 0;
        for (int i = 0; i < runs; ++i) {
            const CurtainRun run = closeCurtainOnce(inner);
            times.append(run.milliseconds);
            passes = run.passes;
        }
        const Figures ms = Figures::of(times);
        if (baseMs == 0)
            baseMs = ms.median;
        std::printf("%4dx%-6d %7d %22s %8.2f %11.2f %11.2f\n", inner.width(), inner.height(), passes,
                    qPrintable(ms.text()), 1000.0 * ms.median / std::max(passes, 1), ms.median / baseMs,
                    double(inner.width() * inner.height()) / (725.0 * 565.0));
    }
}
