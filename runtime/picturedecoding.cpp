/*
 * Reads a picture built into the program and hands its bytes to the GIF decoder, turning any
 * failure into a RuntimeError that names the path.
 */
#include "picturedecoding.h"

#include "gifdecoder.h"
#include "runtimeerror.h"

#include <QFile>

namespace forms {

Image::Frames decodePicture(const QString &resourcePath)
{
    if (resourcePath.isEmpty())
        return {};
    QFile file(resourcePath);
    // This message stands when the file cannot be opened; otherwise error goes to decodeGif along
    // with the bytes.
    QString error = QStringLiteral("the picture is not built into the program");
    if (file.open(QIODevice::ReadOnly)) {
        if (std::optional<DecodedPicture> picture = decodeGif(file.readAll(), &error))
            return {picture->frames, picture->delays};
    }
    throw RuntimeError(QStringLiteral("Invalid picture: %1").arg(error), QStringLiteral("Picture load"), resourcePath,
                       QStringLiteral("Image"));
}

} // namespace forms
