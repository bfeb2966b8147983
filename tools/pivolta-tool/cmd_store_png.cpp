#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "cmd_store_picture.h"

namespace storetool {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors by longjmp, so nothing with a destructor lives here.
bool writeRgbaRows(std::FILE* file, png_bytepp rows, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const std::string& path, const RgbaPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    std::vector<png_bytep> rows(std::size_t(picture.height));
    for (int y = 0; y < picture.height; ++y)
        rows[std::size_t(y)] = const_cast<png_bytep>(picture.at(0, y));
    bool written = false;
    {
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
        if (!file) return false;
        written = writeRgbaRows(file.get(), rows.data(), picture.width, picture.height);
        written = std::fflush(file.get()) == 0 && written;
    }
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace storetool
