#pragma once
#include "picture/image.h"
#include "picture/resolution.h"

#include <optional>
#include <string>

namespace vibrano {

// The image as a PNG file: 8-bit RGB, not interlaced, its rows deflated by
// zlib, with the resolution in a pHYs chunk. None when zlib fails (out of
// memory).
std::optional<std::string> png_file(const Image& image, Resolution resolution);

} // namespace vibrano
