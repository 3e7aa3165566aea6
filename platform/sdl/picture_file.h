// Picture files read and written. On the desktop they are read with libpng and libjpeg
// straight into the game's layout, and SDL_image is opened only the first time a picture is
// written: its TIFF and WebP libraries are not mapped at every start, and a picture is decoded
// once, not into a surface first and converted after.
#pragma once
#include <string>

#include "platform/renderer.h"

namespace platform::sdl {

// The largest picture read: far past any the game draws, small enough that a damaged or hostile
// file cannot make it hold more than a quarter of a gigabyte.
inline constexpr int kMostPictureSide = 16384;
inline constexpr long long kMostPicturePixels = 64ll << 20;

// The PNG or JPEG picture in the file at path, in the RGBA32 layout; false (out left empty)
// when the file cannot be read, is of another kind, is damaged or is larger than the bounds above.
bool readPicture(const std::string& path, Image& out);

// The image written as a PNG, or as a JPEG of the quality given (1 to 100); false when it cannot be.
bool writePng(const Image& image, const std::string& path);
bool writeJpeg(const Image& image, const std::string& path, int quality);

}  // namespace platform::sdl
