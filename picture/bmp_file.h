#pragma once
#include "picture/image.h"
#include "picture/resolution.h"

#include <string>

namespace vibrano {

// The image as a Windows bitmap file: the 14-byte file header, the 40-byte
// information header, then 24-bit blue-green-red rows from the bottom up,
// each padded with zeros to a multiple of 4 bytes. Byte for byte the file
// the window's toolkit wrote before, so that Graph.bmp stays the same.
std::string bmp_file(const Image& image, Resolution resolution);

} // namespace vibrano
