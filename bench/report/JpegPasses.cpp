/*
 * Loads the numbered photo files into memory, then decodes a photo line by line with either of two
 * decoders, dropping the pixels because the cost of decoding is what counts. Reading and
 * descrambling happen once in the loader, so they stay out of both decoders' figures.
 */
#include "JpegPasses.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "res/ByteSource.h"
#include "res/JpegDecoder.h"
#include "res/PhotoKey.h"

namespace report {

std::vector<Photo> shippedPhotos(const std::filesystem::path& dataFolder) {
    std::vector<Photo> photos;
    for (int n = 0; n < 100; ++n) {
        const std::filesystem::path path = dataFolder / ("Data" + std::to_string(n) + ".dat");
        std::ifstream file(path, std::ios::binary);
        // Gaps in the numbering are skipped, and a folder without photos gives an empty list.
        if (!file) continue;
        std::vector<uint8_t> scrambled((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        Photo photo{path.filename().string(), std::vector<uint8_t>(scrambled.size())};
        unscramblePhoto(scrambled.data(), photo.jpeg.data(), scrambled.size());
        photos.push_back(std::move(photo));
    }
    return photos;
}

bool decodeOurs(const Photo& photo) {
    static JpegDecoder decoder;
    // Static, so later calls pay for no allocation; a line over 16384 bytes (4096 pixels) is
    // copied only in part.
    static std::vector<uint8_t> out(4096 * 4);
    MemorySource source(photo.jpeg.data(), int64_t(photo.jpeg.size()));
    if (decoder.begin(&source) != 0) return false;
    const uint8_t* line = nullptr;
    int bytes = 0;
    int status = 0;
    while ((status = decoder.decodeLine(line, bytes)) == 0)
        std::memcpy(out.data(), line, std::min<size_t>(size_t(bytes), out.size()));
    // Any nonzero status ends the loop, but only 1 means the picture is complete.
    return status == 1;
}

bool decodeLibjpeg(const Photo& photo) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, photo.jpeg.data(), photo.jpeg.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // These must follow jpeg_read_header, which resets them to defaults, and precede
    // jpeg_start_decompress, which fixes them.
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = FALSE;
    info.out_color_space = JCS_EXT_RGBX;
    jpeg_start_decompress(&info);
    std::vector<uint8_t> out(size_t(info.output_width) * 4);
    JSAMPROW row = out.data();
    while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, &row, 1);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace report
