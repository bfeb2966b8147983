#pragma once
// JPEG decoding of the shipped photos: every Data<n>.dat of the data folder,
// descrambled once into memory, decoded by the game's decoder and by
// libjpeg-turbo with the same output (accurate integer IDCT, chroma
// replicated, 4-byte pixels). Whether libjpeg-turbo uses its SIMD code is
// decided by JSIMD_FORCENONE in the environment of the process.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace report {

struct Photo {
    std::string name;
    std::vector<uint8_t> jpeg;
};

std::vector<Photo> shippedPhotos(const std::filesystem::path& dataFolder);

// Each decodes the whole photo once; false when it could not.
bool decodeOurs(const Photo& photo);
bool decodeLibjpeg(const Photo& photo);

}  // namespace report
