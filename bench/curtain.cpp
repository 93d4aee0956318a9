/*
 * Measures the curtain in a card window at three inner sizes, opening a new CardSession for each
 * run. Observers count the boxes drawn and the frames presented while cmd_OK is pressed. The
 * report compares the median time with the area covered and counts runs that sent more frames than
 * the screen could have shown in that time.
 */
#include "benchmarks.h"
#include "cardpage.h"
#include "cardsession.h"
#include "figures.h"
#include "report.h"

#include <QElapsedTimer>
#include <QScreen>

#include <cmath>

namespace {

struct CurtainRun
{
    int passes = 0;
    int frames = 0;
    double milliseconds = 0;
};

CurtainRun closeCurtainOnce(QSize inner)
{
    // A new session for each run, so every curtain starts from the entry page.
    const CardSession session(inner);
    CurtainRun run;
    session.window().setLineObserver([&run](const QRectF &) { ++run.passes; });
    session.window().setPresentObserver([&run] { ++run.frames; });
    QElapsedTimer clock;
    clock.start();
    pressButton(session.window(), "cmd_OK");
    run.milliseconds = double(clock.nsecsElapsed()) / 1e6;
    // Each curtain pass draws two boxes, so the line count is halved.
    run.passes /= 2;
    ++run.frames; // the black window as the curtain ends
    return run;
}

QString sizeText(QSize inner)
{
    return QStringLiteral("%1x%2").arg(inner.width()).arg(inner.height());
}

} // namespace

void measureCurtain(int runs)
{
    report::section(QStringLiteral("Curtain in a decorated window (median [min-max] of %1 runs)").arg(runs));
    double baseMs = 0;
    for (const QSize inner : {QSize(725, 565), QSize(1920, 1080), QSize(3840, 2160)}) {
        // Read on every size, since the frame limit below depends on it.
        const double refreshRate = QGuiApplication::primaryScreen()->refreshRate();
        QList<double> times, frames;
        int passes = 0;
        int overLimit = 0;
        for (int i = 0; i < runs; ++i) {
            const CurtainRun run = closeCurtainOnce(inner);
            times.append(run.milliseconds);
            frames.append(run.frames);
            passes = run.passes;
            // At 60 Hz, a 500 ms run may send floor(30) + 1 = 31 frames; a run that sends 32
            // counts as over the limit.
            overLimit += run.frames > std::floor(refreshRate * run.milliseconds / 1000.0) + 1;
        }
        const Figures ms = Figures::of(times);
        // The first size, 725x565, is the base for the time ratios.
        if (baseMs == 0)
            baseMs = ms.median;
        // 1920x1080 gives 2073600 / 409625 ≈ 5.06, and 3840x2160 gives ≈ 20.25.
        const double areaRatio = double(inner.width() * inner.height()) / (725.0 * 565.0);
        const QString size = sizeText(inner);
        report::figure(size + QStringLiteral(" passes"), QString::number(passes), passes);
        report::figure(size + QStringLiteral(" ms"), ms.text(), ms.median);
        report::figure(size + QStringLiteral(" time ratio"), QString::number(ms.median / baseMs, 'f', 2),
                       ms.median / baseMs);
        report::figure(size + QStringLiteral(" area ratio"), QString::number(areaRatio, 'f', 2), areaRatio);
        report::figure(size + QStringLiteral(" frames sent"), Figures::of(frames).text(0), Figures::of(frames).median);
        report::figure(size + QStringLiteral(" runs over %1 Hz x time + 1").arg(refreshRate),
                       QString::number(overLimit), overLimit);
    }
}
