// Start-up time and peak memory of the card program against a bare Qt window
// of the same size. Each is a child process of this one, started in turn; it
// reports the moment its window's first frame was painted, and its peak
// resident memory then.
#include "application.h"
#include "benchmarks.h"
#include "figures.h"
#include "frm_birthday.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

qint64 nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double peakResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Reports once the first paint of the window has been flushed to the display.
class FirstPaintReporter : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld %.2f\n", nowNanoseconds(), peakResidentMiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

struct Launch
{
    double milliseconds = 0;
    double peakMiB = 0;
};

std::optional<Launch> launch(const QString &kind)
{
    QProcess child;
    const qint64 started = nowNanoseconds();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-paint"), kind});
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished();
        return std::nullopt;
    }
    const QList<QByteArray> report = child.readAllStandardOutput().trimmed().split(' ');
    if (report.size() != 2)
        return std::nullopt;
    return Launch{double(report[0].toLongLong() - started) / 1e6, report[1].toDouble()};
}

} // namespace

int runFirstPaintChild(int argc, char *argv[])
{
    const bool card = argc > 2 && qstrcmp(argv[2], "card") == 0;
    QApplication application(argc, argv);
    FirstPaintReporter reporter;
    std::unique_ptr<QWidget> window;
    if (card) {
        forms::describeApplication();
        window.reset(&forms::defaultInstance<frm_Birthday>());
        window->installEventFilter(&reporter);
        static_cast<frm_Birthday *>(window.get())->deliverLoad();
    } else {
        window = std::make_unique<QWidget>();
        window->resize(725, 565);
        window->installEventFilter(&reporter);
    }
    window->show();
    return QApplication::exec();
}

void measureStartup(int runs)
{
    QList<double> bareMs, cardMs, bareMiB, cardMiB;
    int failed = 0;
    // One pair first, not counted: the display and the disk caches warm up.
    (void)launch(QStringLiteral("bare"));
    (void)launch(QStringLiteral("card"));
    for (int i = 0; i < runs; ++i) {
        const std::optional<Launch> bare = launch(QStringLiteral("bare"));
        const std::optional<Launch> card = launch(QStringLiteral("card"));
        if (!bare || !card) {
            ++failed;
            continue;
        }
        bareMs.append(bare->milliseconds);
        cardMs.append(card->milliseconds);
        bareMiB.append(bare->peakMiB);
        cardMiB.append(card->peakMiB);
    }
    if (bareMs.isEmpty()) {
        std::printf("Start-up: no window reported its first frame\n");
        return;
    }
    const Figures bare = Figures::of(bareMs), card = Figures::of(cardMs);
    const Figures bareMemory = Figures::of(bareMiB), cardMemory = Figures::of(cardMiB);
    std::printf("Start-up to the first painted frame (median [min-max] of %lld runs, alternating; %d lost)\n",
                bareMs.size(), failed);
    std::printf("  bare Qt window:  %s ms\n", qPrintable(bare.text()));
    std::printf("  card program:    %s ms   ratio %.2f\n", qPrintable(card.text()), card.median / bare.median);
    std::printf("Peak resident memory at that frame\n");
    std::printf("  bare Qt window:  %s MiB\n", qPrintable(bareMemory.text()));
    std::printf("  card program:    %s MiB   difference %.1f MiB\n", qPrintable(cardMemory.text()),
                cardMemory.median - bareMemory.median);
}
