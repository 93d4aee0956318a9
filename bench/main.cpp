// Speed and memory figures of the card program on the platform it runs on,
// as tab-separated lines; --side-by-side prints recorded runs as tables.
// Run it with bench/run.sh, which measures on X11 and on Wayland.
#include "benchmarks.h"
#include "report.h"

#include <QApplication>
#include <QtGlobal>

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--first-paint") == 0)
        return runFirstPaintChild(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--side-by-side") == 0) {
        QCoreApplication application(argc, argv);
        return report::printSideBySide(QCoreApplication::arguments().mid(2));
    }
    QApplication application(argc, argv);
    const QStringList only = QCoreApplication::arguments().mid(1); // none: all
    if (only.isEmpty() || only.contains(QStringLiteral("startup")))
        measureStartup(7);
    if (only.isEmpty() || only.contains(QStringLiteral("idle")))
        measureIdle(3, 10000);
    if (only.isEmpty() || only.contains(QStringLiteral("curtain")))
        measureCurtain(3);
    if (only.isEmpty() || only.contains(QStringLiteral("longinput")))
        measureLongInput(5);
    if (only.isEmpty() || only.contains(QStringLiteral("cardkeeping")))
        measureCardKeeping(5);
    if (only.isEmpty() || only.contains(QStringLiteral("handover")))
        measureHandover(5);
    return 0;
}
