#include "benchmarks.h"
#include "cardsession.h"
#include "figures.h"

#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>

namespace {

// From the press of the invitation button to the card painted on the window.
double openCardMilliseconds(const QString &message)
{
    const CardSession session;
    if (!message.isNull())
        session.window().findChild<QLineEdit *>(QStringLiteral("txt_Message"))->setText(message);
    session.press("cmd_OK");
    QTest::qWait(50);
    QElapsedTimer clock;
    clock.start();
    session.press("cmd_ViewMessage");
    session.window().repaint();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

void measureLongInput(int runs)
{
    QList<double> usual, million;
    const QString longMessage = QStringLiteral("Many happy returns of the day! ").repeated(33334).left(1000000);
    for (int i = 0; i < runs; ++i) {
        usual.append(openCardMilliseconds({}));
        million.append(openCardMilliseconds(longMessage));
    }
    const Figures usualMs = Figures::of(usual), millionMs = Figures::of(million);
    std::printf("\nOpening the card (ms: median [min-max] of %d runs)\n", runs);
    std::printf("  default message:          %s\n", qPrintable(usualMs.text(2)));
    std::printf("  one million characters:   %s   ratio %.2f\n", qPrintable(millionMs.text(2)),
                millionMs.median / usualMs.median);
}
