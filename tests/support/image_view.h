#pragma once
#include "picture/image.h"

#include <QImage>

namespace vibrano::test {

// A picture's pixels seen as a QImage, without a copy: valid while the
// picture lives and is not drawn on.
inline QImage as_qimage(const Image& image) {
    return QImage(image.bits(), image.width(), image.height(), image.bytes_per_line(),
                  QImage::Format_RGB32);
}

} // namespace vibrano::test
