/*
 * Measures how much processor time the card program uses while it sits idle, first on the card
 * page and then on the thank-you page, in a fresh session for each run. Each run opens the card
 * page and lets it settle, then times an idle event loop. It then presses the send button, lets
 * that page settle and times the loop again. The time counted is this process's own user and
 * system time.
 */
#include "benchmarks.h"
#include "cardpage.h"
#include "cardsession.h"
#include "figures.h"
#include "report.h"

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time are added separately for seconds and for microseconds, then joined into
    // one number of seconds.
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
    // Example: 0.05 s of processor time over 10000 ms gives 100 × 0.05 / 10 = 0.5 % of one core.
    return 100.0 * (processorSeconds() - before) / (milliseconds / 1000.0);
}

} // namespace

void measureIdle(int runs, int milliseconds)
{
    QList<double> card, thanks;
    for (int i = 0; i < runs; ++i) {
        const CardSession session;
        openCardPage(session.window(), {});
        // Half a second of event processing lets the page finish appearing before the idle
        // measurement starts.
        QTest::qWait(500);
        card.append(coreShareWhileIdle(milliseconds));
        pressButton(session.window(), "cmd_SendNow");
        QTest::qWait(500);
        thanks.append(coreShareWhileIdle(milliseconds));
    }
    report::section(QStringLiteral("Idle processor time over %1 s (% of one core: median [min-max] of %2 runs)")
                        .arg(milliseconds / 1000)
                        .arg(runs));
    const Figures cardShare = Figures::of(card), thanksShare = Figures::of(thanks);
    report::figure(QStringLiteral("card page, both animations"), cardShare.text(3), cardShare.median);
    report::figure(QStringLiteral("thank-you page"), thanksShare.text(3), thanksShare.median);
}
