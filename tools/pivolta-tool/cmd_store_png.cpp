/*
 * Passes a picture's tightly packed RGBA rows to the platform PNG writer, refusing an empty
 * picture before its pixels are addressed.
 */
#include "cmd_store_picture.h"
#include "platform/PngFile.h"

namespace storetool {

bool writePng(const std::string& path, const RgbaPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    return platform::writePng(path, picture.at(0, 0), picture.width * 4, picture.width, picture.height,
                              platform::PngPixels::Rgba32);
}

}  // namespace storetool
