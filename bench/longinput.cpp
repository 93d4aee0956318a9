/*
 * Times opening the card with the default message against a message of one million characters,
 * each in its own session. It reports the medians of both and the ratio between them.
 */
#include "benchmarks.h"
#include "cardpage.h"
#include "cardsession.h"
#include "cardtexts.h"
#include "figures.h"
#include "report.h"

#include <QElapsedTimer>

#include <optional>

namespace {

// From the press of the invitation button to the card painted on the window.
double openCardMilliseconds(const std::optional<QString> &message)
{
    const CardSession session;
    // Only the message is typed; recipient and sender stay as the session left them.
    typeCardTexts(session.window(), {.recipient = std::nullopt, .sender = std::nullopt, .message = message});
    pressButton(session.window(), "cmd_OK");
    // The short wait lets the press of cmd_OK be handled before the clock starts.
    QTest::qWait(50);
    QElapsedTimer clock;
    clock.start();
    pressButton(session.window(), "cmd_ViewMessage");
    // A synchronous repaint puts the painting of the card inside the timed span.
    session.window().repaint();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

void measureLongInput(int runs)
{
    QList<double> usual, million;
    // The phrase is 31 characters long, so 33334 copies give 1033354 characters, cut to exactly
    // 1000000.
    const QString longMessage = QStringLiteral("Many happy returns of the day! ").repeated(33334).left(1000000);
    for (int i = 0; i < runs; ++i) {
        usual.append(openCardMilliseconds({}));
        million.append(openCardMilliseconds(longMessage));
    }
    const Figures usualMs = Figures::of(usual), millionMs = Figures::of(million);
    report::section(QStringLiteral("Opening the card (ms: median [min-max] of %1 runs)").arg(runs));
    report::figure(QStringLiteral("default message"), usualMs.text(2), usualMs.median);
    report::figure(QStringLiteral("one million characters"), millionMs.text(2), millionMs.median);
    // The ratio is taken of the medians; above 1 means the long message opens more slowly.
    report::figure(QStringLiteral("ratio"), QString::number(millionMs.median / usualMs.median, 'f', 2),
                   millionMs.median / usualMs.median);
}
