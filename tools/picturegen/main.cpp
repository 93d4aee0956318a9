// Paints the program's pictures and icon and writes them as the files that
// the program embeds: picturegen <output folder>
#include "drawing.h"
#include "gifencoder.h"
#include "icowriter.h"
#include "palette.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// How each picture is stored. Between them the pictures use every GIF
// feature the program's decoder must accept, so that the program's own
// pictures exercise them all.
struct PictureRecipe
{
    // Written as given under the output folder's pictures subfolder.
    const char *fileName;
    // Called once per recipe, in gifStream.
    Drawing (*draw)();
    int paletteSize;
    // Passed both to the palette reduction and to each frame's graphic control. nullopt asks for
    // no transparent entry.
    std::optional<int> transparentIndex;
    int codeSize;
    bool interlaced = false;
    const char *version = "GIF89a";
    int backgroundIndex = 0;
    // When false, no frame gets a graphic control, so the drawing's delays and disposals are not
    // written.
    bool graphicControl = true;
    std::optional<int> loopCount = std::nullopt;
    // Handed to the GIF stream unchanged, as is trailing.
    const char *comment = "";
    const char *trailing = "";
};

// clang-format off
const PictureRecipe pictureRecipes[] = {
    {.fileName = "star.gif", .draw = drawStar, .paletteSize = 32, .transparentIndex = 19, .codeSize = 5,
     .interlaced = true, .version = "GIF87a", .backgroundIndex = 19, .loopCount = 0},
    {.fileName = "glass.gif", .draw = drawGlass, .paletteSize = 64, .transparentIndex = 63, .codeSize = 6},
    {.fileName = "angel.gif", .draw = drawAngel, .paletteSize = 256, .transparentIndex = 0, .codeSize = 8,
     .interlaced = true, .trailing = "\r\n"},
    {.fileName = "present2.gif", .draw = drawPresent2, .paletteSize = 64, .transparentIndex = 1, .codeSize = 6,
     .interlaced = true, .trailing = "Gift box\r\n"},
    {.fileName = "present1.gif", .draw = drawPresent1, .paletteSize = 16, .transparentIndex = 0, .codeSize = 4,
     .loopCount = 0, .comment = "Tallowin: the present that opens", .trailing = "Surprise\r\n"},
    {.fileName = "cake.gif", .draw = drawCake, .paletteSize = 256, .transparentIndex = std::nullopt, .codeSize = 8,
     .graphicControl = false},
    // img_4, img_3, and img_2 and img_1, which show the same heart.
    {.fileName = "border.gif", .draw = drawBorder, .paletteSize = 256, .transparentIndex = 255, .codeSize = 8},
    {.fileName = "flower.gif", .draw = drawFlower, .paletteSize = 32, .transparentIndex = 0, .codeSize = 5,
     .interlaced = true, .backgroundIndex = 255, .trailing = "\r\n"},
    {.fileName = "heart.gif", .draw = drawHeart, .paletteSize = 4, .transparentIndex = 3, .codeSize = 8},
};
// clang-format on

GifStream gifStream(const PictureRecipe &recipe)
{
    // All frames are reduced together, giving one palette for the whole stream. indexed.frames is
    // then read by the same position as drawing.frames.
    const Drawing drawing = recipe.draw();
    const IndexedDrawing indexed = reduceToPalette(drawing, recipe.paletteSize, recipe.transparentIndex);
    GifStream stream{
        .version = recipe.version,
        .screenSize = drawing.size,
        .palette = indexed.palette,
        .backgroundIndex = recipe.backgroundIndex,
        .codeSize = recipe.codeSize,
        .loopCount = recipe.loopCount,
        .comment = recipe.comment,
        .trailing = recipe.trailing,
    };
    for (qsizetype i = 0; i < drawing.frames.size(); ++i) {
        const DrawnFrame &drawn = drawing.frames.at(i);
        std::optional<GifGraphicControl> control;
        if (recipe.graphicControl)
            control = GifGraphicControl{drawn.delay, drawn.disposal, recipe.transparentIndex};
        // Each frame keeps the offset the drawing gave it; the recipe decides interlacing for
        // every frame alike.
        stream.frames.append({indexed.frames.at(i), drawn.offset, recipe.interlaced, control});
    }
    return stream;
}

// The window's icon: black and white for the plainest displays, the
// standard 16 colours at two sizes.
QList<IconImage> iconImages()
{
    const QList<QImage> drawn = drawIconImages();
    // The order matters: image 0 is stored at 1 bit, images 1 and 2 at 4 bits.
    if (drawn.size() != 3)
        throw std::runtime_error("the icon needs exactly three images");
    return {{drawn.at(0), 1}, {drawn.at(1), 4}, {drawn.at(2), 4}};
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes, so a successful save leaves the PNG data there.
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("the image could not be written as PNG");
    return bytes;
}

void writeFile(const QDir &folder, const QString &fileName, const QByteArray &bytes)
{
    // mkpath with "." creates the folder and any missing parents, and succeeds if it already
    // exists.
    if (!folder.mkpath(QStringLiteral(".")))
        throw std::runtime_error(QStringLiteral("cannot create %1").arg(folder.path()).toStdString());
    QSaveFile file(folder.filePath(fileName));
    // QSaveFile writes to a temporary file and replaces the target only on commit. On any failure
    // here, the old file stays in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()).toStdString());
}

void writePictures(const QDir &folder)
{
    // Recipes are written in table order, and the first failure stops the rest.
    for (const PictureRecipe &recipe : pictureRecipes) {
        try {
            writeFile(folder, QString::fromLatin1(recipe.fileName), encodeGif(gifStream(recipe)));
        } catch (const std::invalid_argument &problem) {
            // Only invalid_argument gets the file name added. A runtime_error from writeFile
            // already names its file and passes to main unchanged.
            throw std::runtime_error(std::string(recipe.fileName) + ": " + problem.what());
        }
    }
}

void writeIcon(const QDir &folder)
{
    const QList<IconImage> icon = iconImages();
    writeFile(folder, QStringLiteral("tallowin.ico"), encodeIco(icon));
    // The PNGs show the two 16-colour images as the icon stores them after colour reduction, not
    // as drawn.
    writeFile(folder, QStringLiteral("tallowin-32.png"), pngBytes(storedIconImage(icon.at(1))));
    writeFile(folder, QStringLiteral("tallowin-16.png"), pngBytes(storedIconImage(icon.at(2))));
}

} // namespace

int main(int argc, char *argv[])
{
    // Only images are painted here, never a window: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Qt's own command-line options are removed from this list, so "picturegen out" gives exactly
    // two entries.
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: picturegen <output folder>\n");
        // Exit codes: 2 for wrong usage, 1 for a failed write or a bad picture, 0 for success.
        return 2;
    }
    const QDir output(arguments.at(1));
    try {
        // Pictures are written before the icon, so a picture failure leaves the icon folder
        // untouched.
        writePictures(QDir(output.filePath(QStringLiteral("pictures"))));
        writeIcon(QDir(output.filePath(QStringLiteral("icon"))));
    } catch (const std::exception &problem) {
        std::fprintf(stderr, "picturegen: %s\n", problem.what());
        return 1;
    }
    return 0;
}
