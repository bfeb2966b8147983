#pragma once
// PNG previews of painted pictures, for looking at them while drawing.
#include <filesystem>

#include "art/ImageSet.h"

namespace assetgen::art {

// Writes <folder>/<number>.png for every image; palette pictures show their
// indices as grey. False when a file cannot be written.
bool writePreviews(const ImageSet& images, const std::filesystem::path& folder);

}  // namespace assetgen::art
