/*
 * Measures how long it takes to build the card page and to write it as PNG, animated GIF and PDF,
 * then reports the sizes of those files. Each run builds a fresh CardPage and times every format
 * on it. A final untimed card gives the files whose sizes are compared with what gifsicle and
 * optipng make of them. That card is also compared pixel by pixel with the GIF's first decoded
 * frame.
 */
#include "benchmarks.h"
#include "cardencoding.h"
#include "cardpage.h"
#include "figures.h"
#include "gifdecoder.h"
#include "pixels.h"
#include "report.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace {

// nsecsElapsed divided by a million gives milliseconds with a fraction, which matters for
// encodings that take under one millisecond.
double millisecondsFor(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The names hold an ampersand and a non-ASCII letter, so the encoders meet more than plain ASCII.
const CardTexts benchTexts{QStringLiteral("Ann & Bob"), QStringLiteral("Zoë"),
                           QStringLiteral("Many happy returns of the day!")};

// The size of what a tool makes of a file, given the names of the file and
// of its result, or nothing when the tool is not installed or fails.
std::optional<qint64> sizeMadeBy(const QString &tool, const QByteArray &bytes, const QString &suffix,
                                 const std::function<QStringList(const QString &in, const QString &out)> &arguments)
{
    // An empty path means the tool is not on PATH, and the function then returns nothing.
    const QString program = QStandardPaths::findExecutable(tool);
    // The folder and both files are removed when it goes out of scope, so the result's size has to
    // be read before returning.
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("card") + suffix));
    // A short write also counts as failure, so the tool never sees half a file.
    if (program.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return std::nullopt;
    // Closing flushes the bytes to disk before the tool opens the file.
    file.close();
    QFile made(folder.filePath(QStringLiteral("made") + suffix));
    // execute returns the tool's exit code, or a negative value when it cannot start or crashes;
    // anything but zero gives nothing.
    if (QProcess::execute(program, arguments(file.fileName(), made.fileName())) != 0)
        return std::nullopt;
    return made.size();
}

// What gifsicle -O3 makes of a GIF: the same frames, pixel for pixel.
std::optional<qint64> gifsicleSize(const QByteArray &gif)
{
    return sizeMadeBy(QStringLiteral("gifsicle"), gif, QStringLiteral(".gif"),
                      [](const QString &in, const QString &out) {
                          return QStringList{QStringLiteral("-O3"), in, QStringLiteral("-o"), out};
                      });
}

// What optipng -o2 makes of a PNG: the same pixels.
std::optional<qint64> optipngSize(const QByteArray &png)
{
    return sizeMadeBy(
        QStringLiteral("optipng"), png, QStringLiteral(".png"), [](const QString &in, const QString &out) {
            return QStringList{QStringLiteral("-quiet"), QStringLiteral("-o2"), QStringLiteral("-out"), out, in};
        });
}

QString kibibytes(qint64 bytes)
{
    // One decimal place: 1536 bytes gives "1.5".
    return QString::number(bytes / 1024.0, 'f', 1);
}

// What a tool makes of the same file, and our size against it.
void reportAnchor(const QString &what, const QString &against, qint64 ours, std::optional<qint64> anchor)
{
    // With no anchor, the text reads "not installed" and the value is NaN, whether the tool is
    // missing or it failed.
    report::figure(QStringLiteral("  %1 of the same file (KiB)").arg(what),
                   anchor ? kibibytes(*anchor) : QStringLiteral("not installed"), anchor ? *anchor / 1024.0 : qQNaN());
    // The ratio is reported only when there is an anchor. For example, 30720 bytes of ours against
    // 25600 bytes gives 1.200.
    if (anchor)
        report::figure(QStringLiteral("  %1 against %2").arg(against, what),
                       QString::number(double(ours) / double(*anchor), 'f', 3), double(ours) / double(*anchor));
}

void reportPngAndPdf(CardPage &card, const QByteArray &png)
{
    // The PDF is encoded again from the same card that produced the PNG, so both describe one
    // page.
    const qint64 pdf = encodeCard(card, CardFormat::Pdf).size();
    report::section(QStringLiteral("The PNG and the PDF"));
    report::figure(QStringLiteral("PNG size (KiB)"), kibibytes(png.size()), png.size() / 1024.0);
    reportAnchor(QStringLiteral("optipng -o2"), QStringLiteral("PNG"), png.size(), optipngSize(png));
    report::figure(QStringLiteral("PDF size (KiB)"), kibibytes(pdf), pdf / 1024.0);
    report::figure(QStringLiteral("  PDF against the PNG"), QString::number(double(pdf) / double(png.size()), 'f', 2),
                   double(pdf) / double(png.size()));
}

} // namespace

void measureCardKeeping(int runs)
{
    // PNG comes first because the ratios below divide by the median of index 0.
    const std::pair<const char *, CardFormat> formats[] = {
        {"PNG", CardFormat::Png}, {"GIF (animated)", CardFormat::AnimatedGif}, {"PDF", CardFormat::Pdf}};
    QList<double> building;
    QList<QList<double>> writing(std::size(formats));
    for (int i = 0; i < runs; ++i) {
        // A fresh card each run means the building time always includes constructing the page.
        std::unique_ptr<CardPage> card;
        building.append(millisecondsFor([&card] { card = std::make_unique<CardPage>(benchTexts); }));
        for (std::size_t f = 0; f < std::size(formats); ++f)
            writing[f].append(millisecondsFor([&] { (void)encodeCard(*card, formats[f].second); }));
    }
    report::section(QStringLiteral("Keeping the card (ms: median [min-max] of %1 runs)").arg(runs));
    // Figures takes the element at size/2 after sorting, so with four runs the median is the upper
    // of the two middle values.
    const Figures built = Figures::of(building);
    report::figure(QStringLiteral("building the card page"), built.text(1), built.median);
    const double pngMedian = Figures::of(writing.first()).median;
    for (std::size_t f = 0; f < std::size(formats); ++f) {
        const Figures figures = Figures::of(writing[f]);
        const QString format = QLatin1StringView(formats[f].first);
        report::figure(QStringLiteral("writing %1").arg(format), figures.text(1), figures.median);
        // Index 0 is skipped, since PNG against itself is always 1.
        if (f > 0)
            report::figure(QStringLiteral("  %1 against PNG").arg(format),
                           QString::number(figures.median / pngMedian, 'f', 1), figures.median / pngMedian);
    }

    // This card is built outside any timing, just for the sizes and the colour comparison.
    CardPage card(benchTexts);
    const QByteArray gif = encodeCard(card, CardFormat::AnimatedGif);
    const QByteArray png = encodeCard(card, CardFormat::Png);
    const std::optional<forms::DecodedPicture> decoded = forms::decodeGif(gif);
    const QImage shown = card.image();
    // The first frame is converted to RGB32 so that both images are compared in the same pixel
    // format.
    const auto [mean, largest] =
        pixels::colourError(shown, decoded->frames.first().convertToFormat(QImage::Format_RGB32));
    report::section(QStringLiteral("The animated GIF"));
    report::figure(QStringLiteral("size (KiB)"), kibibytes(gif.size()), gif.size() / 1024.0);
    reportAnchor(QStringLiteral("gifsicle -O3"), QStringLiteral("GIF"), gif.size(), gifsicleSize(gif));
    report::figure(QStringLiteral("frames"), QString::number(decoded->frames.size()), double(decoded->frames.size()));
    // Only text is given here, with no numeric value beside it.
    report::figure(QStringLiteral("size against the PNG"),
                   QString::number(double(gif.size()) / double(png.size()), 'f', 2));
    report::figure(QStringLiteral("mean colour error (RGB distance)"), QString::number(mean, 'f', 3), mean);
    report::figure(QStringLiteral("largest colour error"), QString::number(largest, 'f', 1), largest);
    reportPngAndPdf(card, png);
}
