// Start-up time and peak memory of the card program against a bare Qt window
// of the same size with a label, a line edit and a button. Each is a child process of this one, started in turn; it
// reports the moment its window's first frame was painted, and its peak
// resident memory then.
#include "application.h"
#include "benchmarks.h"
#include "cardkeeper.h"
#include "cardlanguage.h"
#include "cardlanguagemenu.h"
#include "desktoplanguage.h"
#include "figures.h"
#include "frm_birthday.h"
#include "report.h"
#include "windowlanguage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

qint64 nowNanoseconds()
{
    // The child's reading is subtracted from the parent's, so both must come from the machine's
    // same steady clock.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double peakResidentMiB()
{
    // VmHWM is given in kB, so "VmHWM:   51200 kB" gives 51200 / 1024 = 50.0 MiB. The result is 0
    // when the file or the line is missing.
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
        // Only the first paint counts; later paint events pass by untouched.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // A zero-delay timer runs after the paint event has been handled. It prints
            // "nanoseconds MiB" on one line and then ends the child.
            QTimer::singleShot(0, [] {
                std::printf("%lld %.2f\n", nowNanoseconds(), peakResidentMiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        // Never consumes the event, so the window paints as usual.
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

// `language`: the desktop's, for the child; none: the machine's own.
std::optional<Launch> launch(const QString &kind, const QString &language = {})
{
    QProcess child;
    // LC_ALL and LC_MESSAGES are removed because, when set, they take precedence over LANG for
    // messages.
    if (!language.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        child.setProcessEnvironment(environment);
    }
    // The clock starts before the process is launched, so the process's own start is inside the
    // figure.
    const qint64 started = nowNanoseconds();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-paint"), kind});
    // A child still running after 10 s is killed and counts as a failed launch.
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished();
        return std::nullopt;
    }
    // Example: the child reports 1500000000 ns and started was 1380000000, giving 120.0 ms.
    // Anything but two space-separated fields fails.
    const QList<QByteArray> report = child.readAllStandardOutput().trimmed().split(' ');
    if (report.size() != 2)
        return std::nullopt;
    return Launch{double(report[0].toLongLong() - started) / 1e6, report[1].toDouble()};
}

std::unique_ptr<QWidget> bareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(725, 565);
    auto *layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("Recipient")));
    layout->addWidget(new QLineEdit(QStringLiteral("Alice")));
    layout->addWidget(new QPushButton(QStringLiteral("View Card")));
    return window;
}

} // namespace

// The card child starts as the program does: the display asked, the window
// built, loaded and given its keys for keeping the card, then shown.
int runFirstPaintChild(int argc, char *argv[])
{
    FirstPaintReporter reporter;
    // Any kind other than "card" gets the bare window.
    if (argc > 2 && qstrcmp(argv[2], "card") == 0) {
        chooseWindowLanguage(desktopLanguage());
        setCardLanguage(windowLanguage());
        // The reporter goes onto the card window inside the start callback, so that window's first
        // paint is the one caught.
        return forms::start<frm_Birthday>(argc, argv, installWindowLanguage, [&reporter](frm_Birthday &window) {
            offerCardLanguages(CardKeeper::attachTo(window));
            window.installEventFilter(&reporter);
        });
    }
    QApplication application(argc, argv);
    const std::unique_ptr<QWidget> window = bareWindow();
    window->installEventFilter(&reporter);
    window->show();
    return QApplication::exec();
}

void measureStartup(int runs)
{
    QList<double> bareMs, cardMs, japaneseMs, bareMiB, cardMiB;
    int failed = 0;
    // One round first, not counted: the display and the disk caches warm up.
    (void)launch(QStringLiteral("bare"));
    (void)launch(QStringLiteral("card"), QStringLiteral("en_US"));
    (void)launch(QStringLiteral("card"), QStringLiteral("ja_JP"));
    // The three launches alternate in each round, so slow drifts of the machine affect all of them
    // alike.
    for (int i = 0; i < runs; ++i) {
        const std::optional<Launch> bare = launch(QStringLiteral("bare"));
        const std::optional<Launch> card = launch(QStringLiteral("card"), QStringLiteral("en_US"));
        const std::optional<Launch> japanese = launch(QStringLiteral("card"), QStringLiteral("ja_JP"));
        // One failed child drops the whole round, so the lists stay the same length and aligned by
        // round.
        if (!bare || !card || !japanese) {
            ++failed;
            continue;
        }
        bareMs.append(bare->milliseconds);
        cardMs.append(card->milliseconds);
        japaneseMs.append(japanese->milliseconds);
        bareMiB.append(bare->peakMiB);
        cardMiB.append(card->peakMiB);
    }
    report::section(
        QStringLiteral("Start-up to the first painted frame (median [min-max] of %1 runs, alternating)").arg(runs));
    // The lists fill together, so an empty bare list means every round failed.
    if (bareMs.isEmpty()) {
        report::figure(QStringLiteral("no window reported its first frame"), QStringLiteral("-"));
        return;
    }
    const Figures bare = Figures::of(bareMs), card = Figures::of(cardMs);
    const Figures bareMemory = Figures::of(bareMiB), cardMemory = Figures::of(cardMiB);
    report::figure(QStringLiteral("bare Qt window, ms"), bare.text(), bare.median);
    report::figure(QStringLiteral("card program, ms"), card.text(), card.median);
    report::figure(QStringLiteral("ratio card / bare"), QString::number(card.median / bare.median, 'f', 2),
                   card.median / bare.median);
    const Figures japanese = Figures::of(japaneseMs);
    report::figure(QStringLiteral("card program in Japanese, ms"), japanese.text(), japanese.median);
    report::figure(QStringLiteral("ratio Japanese / English"), QString::number(japanese.median / card.median, 'f', 2),
                   japanese.median / card.median);
    report::figure(QStringLiteral("peak memory, bare window, MiB"), bareMemory.text(), bareMemory.median);
    report::figure(QStringLiteral("peak memory, card program, MiB"), cardMemory.text(), cardMemory.median);
    // This counts rounds in which at least one of the three children failed.
    report::figure(QStringLiteral("windows that did not report"), QString::number(failed), failed);
}
