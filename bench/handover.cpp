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
    report::section(QStringLiteral("Pasting into the message box (ms: median [min-max] of %1 runs)").arg(runs));
    const Figures usualMs = Figures::of(usual), millionMs = Figures::of(million);
    report::figure(QStringLiteral("a line"), usualMs.text(2), usualMs.median);
    report::figure(QStringLiteral("a million characters of many scripts"), millionMs.text(2), millionMs.median);
    report::figure(QStringLiteral("ratio"), QString::number(millionMs.median / usualMs.median, 'f', 2),
                   millionMs.median / usualMs.median);
    report::section(QStringLiteral("The card's files for mail and drag (ms: median [min-max] of %1 runs)").arg(runs));
    const Figures windowMs = Figures::of(window), writtenMs = Figures::of(written);
    report::figure(QStringLiteral("the window's thread, as the card shows"), windowMs.text(1), windowMs.median);
    report::figure(QStringLiteral("until written"), writtenMs.text(1), writtenMs.median);
    report::figure(QStringLiteral("  the window's share"), QString::number(windowMs.median / writtenMs.median, 'f', 2),
                   windowMs.median / writtenMs.median);
}
