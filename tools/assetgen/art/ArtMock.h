#pragma once
// Mock screens composed from the painted pictures the way the game places them,
// to judge the look as a whole (written beside the previews).
#include <filesystem>

#include "art/ImageSet.h"

namespace assetgen::art {

bool writeMockScreens(const ImageSet& images, const std::filesystem::path& folder);

}  // namespace assetgen::art
