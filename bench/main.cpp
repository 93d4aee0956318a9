// Speed and memory figures of the card program. Run it on a display large
// enough for 3840 x 2160: bash bench/run.sh
#include "benchmarks.h"

#include <QApplication>
#include <QtGlobal>

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--first-paint") == 0)
        return runFirstPaintChild(argc, argv);
    QApplication application(argc, argv);
    measureStartup(7);
    measureIdle(3, 10000);
    measureCurtain(3);
    measureLongInput(5);
    return 0;
}
