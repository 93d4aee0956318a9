/*
 * Writes benchmark figures to standard output as tab-separated "section" and "figure" lines, and
 * reads such output back from files to compare runs. printSideBySide takes name=file arguments and
 * parses each file into a Run. It then prints one table per section of the first run, with one
 * column per run. When there are exactly two runs, it adds a column of second-over-first ratios.
 */
#include "report.h"

#include <QFile>
#include <QList>
#include <QMap>

#include <cstdio>

namespace report {

void section(const QString &title)
{
    std::printf("section\t%s\n", qPrintable(title));
    // Flushing after every line keeps the output complete and in order when it goes to a pipe or a
    // file.
    std::fflush(stdout);
}

void figure(const QString &label, const QString &text, double value)
{
    std::printf("figure\t%s\t%s\t%.6g\n", qPrintable(label), qPrintable(text), value);
    std::fflush(stdout);
}

namespace {

struct Figure
{
    QString text;
    // NaN by default, so a figure given without a number never passes the ratio test in
    // printSideBySide.
    double value = qQNaN();
};

// Sections and their labels in the order the first run gave them.
struct Run
{
    QStringList sections;
    // Labels are kept per section in file order; the figures themselves are looked up through
    // key().
    QMap<QString, QStringList> labels;
    QMap<QString, Figure> figures; // by section and label
};

QString key(const QString &section, const QString &label)
{
    // The tab cannot occur inside a section or label read back from a file, since lines are split
    // on tabs.
    return section + QLatin1Char('\t') + label;
}

Run readRun(const QString &fileName)
{
    Run run;
    QFile file(fileName);
    // An unreadable file yields an empty run; only an empty first run stops the printing.
    if (!file.open(QIODevice::ReadOnly))
        return run;
    QString section;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        // Lines with any other field count, such as the empty last line, are skipped. A figure
        // before any section falls under the empty section name.
        if (fields.size() == 2 && fields[0] == QLatin1String("section")) {
            section = fields[1];
            run.sections.append(section);
        } else if (fields.size() == 4 && fields[0] == QLatin1String("figure")) {
            run.labels[section].append(fields[1]);
            // A repeated label replaces the figure but is listed twice, so its row prints twice
            // with the last value.
            run.figures.insert(key(section, fields[1]), {fields[2], fields[3].toDouble()});
        }
    }
    return run;
}

} // namespace

int printSideBySide(const QStringList &namedRuns)
{
    QStringList names;
    QList<Run> runs;
    for (const QString &named : namedRuns) {
        // Without '=' the index is -1: left(-1) keeps the whole argument as the name and mid(0)
        // uses it as the file name too.
        const qsizetype equals = named.indexOf(QLatin1Char('='));
        names.append(named.left(equals));
        runs.append(readRun(named.mid(equals + 1)));
    }
    // Exits with 1 and prints nothing when there is no run or the first run has no sections.
    if (runs.isEmpty() || runs.first().sections.isEmpty())
        return 1;
    const bool twoRuns = runs.size() == 2;
    for (const QString &section : runs.first().sections) {
        std::printf("\n%s\n%-40s", qPrintable(section), "");
        for (const QString &name : names)
            std::printf(" %-26s", qPrintable(name));
        if (twoRuns)
            std::printf(" %s/%s", qPrintable(names[1]), qPrintable(names[0]));
        std::printf("\n");
        for (const QString &label : runs.first().labels.value(section)) {
            std::printf("  %-38s", qPrintable(label));
            QList<Figure> row;
            for (const Run &run : runs) {
                // A figure missing from a run shows "-" and keeps a NaN value.
                row.append(run.figures.value(key(section, label), {QStringLiteral("-")}));
                std::printf(" %-26s", qPrintable(row.last().text));
            }
            // Example: 12.0 and 18.0 print 1.50. A NaN on either side fails the comparison and
            // prints no ratio.
            if (twoRuns && row[0].value > 0 && row[1].value >= 0)
                std::printf(" %.2f", row[1].value / row[0].value);
            std::printf("\n");
        }
    }
    return 0;
}

} // namespace report
