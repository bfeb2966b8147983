/*
 * Writes each picture of the set to its own PNG, named after its number, with the transparency
 * plane turned into alpha. writePreviews walks the set and previewPixel converts one pixel at a
 * time.
 */
#include "art/ArtPreview.h"

#include <cairo.h>

#include <string>

namespace assetgen::art {
namespace {

// Palette indices show as untinted grey, and Shadow pictures as black with varying alpha. The
// channels are multiplied by alpha as cairo's ARGB32 requires: mask 155 gives alpha 100, so 255
// becomes 100.
uint32_t previewPixel(const ArtImage& image, size_t i) {
    uint32_t r = 0, g = 0, b = 0;
    if (image.type == DrawType::Palette) {
        r = g = b = image.pixels[i];
    } else if (image.type != DrawType::Shadow) {
        b = image.pixels[i * 3];
        g = image.pixels[i * 3 + 1];
        r = image.pixels[i * 3 + 2];
    }
    const uint32_t a = image.mask.empty() ? 255 : 255u - image.mask[i];
    return a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255);
}

}  // namespace

bool writePreviews(const ImageSet& images, const std::filesystem::path& folder) {
    // An error in creating the folder is not reported here; it shows when the first PNG cannot be
    // written.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (size_t number = 0; number < images.size(); ++number) {
        const ArtImage& image = images[number];
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < image.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < image.width; ++x) row[x] = previewPixel(image, size_t(y) * image.width + x);
        }
        cairo_surface_mark_dirty(surface);
        const std::string path = (folder / (std::to_string(number) + ".png")).string();
        const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        // The first failure ends the run, after the surface has been released.
        if (!ok) return false;
    }
    return true;
}

}  // namespace assetgen::art
