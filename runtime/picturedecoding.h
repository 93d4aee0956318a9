#pragma once

#include "image.h"

namespace forms {

// The frames of a picture built into the program, ready to draw. No resource
// path gives no picture; one that does not decode raises a RuntimeError.
[[nodiscard]] Image::Frames decodePicture(const QString &resourcePath);

} // namespace forms
