#include "benchmarks.h"
#include "cardsession.h"
#include "figures.h"

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Share of one core used while the event loop runs for the given time,
// waking for nothing but the program's own timers.
double coreShareWhileIdle(int milliseconds)
{
    const double before = processorSeconds();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (processorSeconds() - before) / (milliseconds / 1000.0);
}

} // namespace

void measureIdle(int runs, int milliseconds)
{
    QList<double> card, thanks;
    for (int i = 0; i < runs; ++i) {
        const CardSession session;
        session.press("cmd_OK");
        session.press("cmd_ViewMessage");
        QTest::qWait(500);
        card.append(coreShareWhileIdle(milliseconds));
        session.press("cmd_SendNow");
        QTest::qWait(500);
        thanks.append(coreShareWhileIdle(milliseconds));
    }
    std::printf("\nIdle processor time over %d s (%% of one core: median [min-max] of %d runs)\n", milliseconds / 1000,
                runs);
    std::printf("  card page, both animations playing: %s\n", qPrintable(Figures::of(card).text(3)));
    std::printf("  thank-you page:                     %s\n", qPrintable(Figures::of(thanks).text(3)));
}
