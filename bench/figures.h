// Median, minimum and maximum of repeated measurements, and how to print them.
#pragma once

#include <QList>
#include <QString>

#include <algorithm>

struct Figures
{
    double median = 0;
    double minimum = 0;
    double maximum = 0;

    static Figures of(QList<double> samples)
    {
        std::ranges::sort(samples);
        return {samples[samples.size() / 2], samples.first(), samples.last()};
    }

    [[nodiscard]] QString text(int decimals = 1) const
    {
        return QStringLiteral("%1 [%2-%3]")
            .arg(median, 0, 'f', decimals)
            .arg(minimum, 0, 'f', decimals)
            .arg(maximum, 0, 'f', decimals);
    }
};
