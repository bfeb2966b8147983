/*
 * Saves a picture through libpng in two layers: writePng owns the row table and the file, and
 * writeRows holds just the libpng calls that may jump. Success counts only once the data has been
 * flushed.
 */
#include "platform/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors by longjmp; everything with a destructor lives in
// writePng, outside the function that sets the jump point.
bool writeRows(std::FILE* file, const std::vector<png_bytep>& rows, int width, int height, PngPixels pixels) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call lands here again with setjmp non-zero, so this one branch
    // frees the structs for every failure.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    const bool rgba = pixels == PngPixels::Rgba32;
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // PNG stores red first; libpng swaps the bytes as it writes, leaving the caller's picture
    // unchanged.
    if (!rgba) png_set_bgr(png);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const std::string& path, const uint8_t* bits, int pitch, int width, int height, PngPixels pixels) {
    if (!bits || width <= 0 || height <= 0) return false;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // The rows point into the caller's picture, so no pixels are copied.
    for (int y = 0; y < height; ++y) rows[std::size_t(y)] = const_cast<png_bytep>(bits + std::size_t(y) * pitch);
    bool written = false;
    {
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
        if (!file) return false;
        written = writeRows(file.get(), rows, width, height, pixels);
        // The closer drops fclose's result, so this flush is what shows a full disk. It stands
        // first so that it runs even when writeRows failed.
        written = std::fflush(file.get()) == 0 && written;
    }
    // The block above has already closed the file.
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace platform
