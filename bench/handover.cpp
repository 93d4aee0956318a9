// How long the window is kept from answering while a card is handed over,
// and while a million characters are pasted into a box.
#include "benchmarks.h"
#include "cardfiles.h"
#include "cardpage.h"
#include "cardsession.h"
#include "cardtexts.h"
#include "figures.h"
#include "report.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

double millisecondsSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Pasting into the message box, as a paste inserts the clipboard's text
// (the clipboard's own way between programs is left out): what the box
// takes is laid out, the rest left out first.
double pasteMilliseconds(const QString &pasted)
{
    const CardSession session;
    auto *box = session.window().findChild<QLineEdit *>(QStringLiteral("txt_Message"));
    box->setFocus();
    box->selectAll();
    QElapsedTimer clock;
    clock.start();
    box->insert(pasted);
    box->repaint();
    return millisecondsSince(clock);
}

struct FilesTimes
{
    double window = 0;  // on the window's thread, as the card page shows
    double written = 0; // until the files are there
};

FilesTimes filesMilliseconds()
{
    const CardSession session;
    CardFiles files(session.window());
    typeCardTexts(
        session.window(),
        {QStringLiteral("Ann & Bob"), QStringLiteral("Zoë"), QStringLiteral("Many happy returns of the day!")});
    QElapsedTimer clock;
    clock.start();
    QFuture<HandoverFiles> made = files.files();
    const double window = millisecondsSince(clock);
    made.waitForFinished();
    return {window, millisecondsSince(clock)};
}

struct Measured
{
    QString label;
    QList<double> milliseconds;
};

// Two figures of one section, and the second against the first.
void reportPair(const QString &title, const Measured &first, const Measured &second, const QString &ratio, int decimals)
{
    report::section(title);
    const Figures a = Figures::of(first.milliseconds), b = Figures::of(second.milliseconds);
    report::figure(first.label, a.text(decimals), a.median);
    report::figure(second.label, b.text(decimals), b.median);
    const double value = b.median / a.median;
    report::figure(ratio, QString::number(value, 'f', 2), value);
}

} // namespace

void measureHandover(int runs)
{
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QList<double> usual, million, window, written;
    const QString millionCharacters = QStringLiteral("a🎂ü Ωμέγα שלום مرحبا 生日 ").repeated(40'000).left(1'000'000);
    for (int i = 0; i < runs; ++i) {
        usual.append(pasteMilliseconds(QStringLiteral("Many happy returns of the day!")));
        million.append(pasteMilliseconds(millionCharacters));
        const FilesTimes times = filesMilliseconds();
        window.append(times.window);
        written.append(times.written);
    }
    reportPair(QStringLiteral("Pasting into the message box (ms: median [min-max] of %1 runs)").arg(runs),
               {QStringLiteral("a line"), usual}, {QStringLiteral("a million characters of many scripts"), million},
               QStringLiteral("ratio"), 2);
    reportPair(QStringLiteral("The card's files for mail and drag (ms: median [min-max] of %1 runs)").arg(runs),
               {QStringLiteral("the window's thread, as the card shows"), window},
               {QStringLiteral("until written"), written},
               QStringLiteral("  until written, against the window's thread"), 1);
}
