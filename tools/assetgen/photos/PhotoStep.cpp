// Asset step "photos": paints the 51 reward photos, encodes each as a
// baseline JPEG (libjpeg-turbo, islow DCT) and writes it scrambled as
// Data0.dat ... Data50.dat, exactly as pivolta-tool photo-pack would.
#include "AssetStep.h"
#include "photos/PhotoPainters.h"
#include "res/PhotoKey.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace {

constexpr int PhotoWidth = 168;
constexpr int PhotoHeight = 257;
constexpr int PhotoCount = 51;

using Painter = void (*)(photos::Canvas&, int);

// Ten kinds taken in turn, so neighbouring levels never show the same kind.
constexpr Painter painters[] = {
    photos::paintMountains, photos::paintSea,   photos::paintFlowers,  photos::paintMandelbrot,
    photos::paintSky,       photos::paintNight, photos::paintPlasma,   photos::paintJulia,
    photos::paintDunes,     photos::paintStainedGlass,
};

struct Encoding {
    int quality;
    int lumaH, lumaV;       // chroma is always 1x1
    int restartRows;        // 0: none
    int restartMcus;        // 0: none
};

// Mostly 4:2:0 at good quality; a few 4:4:4 and 4:2:2 pictures and a few with
// restart intervals, so the game's decoder meets every layout it supports.
Encoding encodingFor(int number) {
    Encoding e{90, 2, 2, 0, 0};
    if (number % 7 == 3) e.lumaH = e.lumaV = 1;
    else if (number % 11 == 5) e.lumaV = 1;
    if (number % 8 == 6) e.restartRows = 1;
    else if (number % 16 == 14) e.restartMcus = 4;
    e.quality = 86 + number % 4 * 2;
    return e;
}

std::vector<uint8_t> encodeJpeg(const std::vector<uint8_t>& rgb, const Encoding& e) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = PhotoWidth;
    info.image_height = PhotoHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, e.quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;
    info.comp_info[0].h_samp_factor = e.lumaH;
    info.comp_info[0].v_samp_factor = e.lumaV;
    info.restart_in_rows = e.restartRows;
    info.restart_interval = unsigned(e.restartMcus);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + size_t(info.next_scanline) * PhotoWidth * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> jpeg(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return jpeg;
}

bool writePhoto(const std::filesystem::path& path, const std::vector<uint8_t>& jpeg) {
    std::vector<uint8_t> stored(jpeg.size());
    scramblePhoto(jpeg.data(), stored.data(), jpeg.size());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(stored.data()), std::streamsize(stored.size()));
    return bool(out.flush());
}

bool writePhotos(const assetgen::AssetContext& context) {
    constexpr int kinds = int(std::size(painters));
    for (int number = 0; number < PhotoCount; ++number) {
        photos::Canvas canvas(PhotoWidth, PhotoHeight);
        painters[number % kinds](canvas, number / kinds);
        const auto jpeg = encodeJpeg(canvas.toRgb(), encodingFor(number));
        const auto path = context.outDir / ("Data" + std::to_string(number) + ".dat");
        if (jpeg.empty() || !writePhoto(path, jpeg)) {
            std::fprintf(stderr, "photos: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

const assetgen::AssetStepRegistration registration{{"photos", &writePhotos}};

}  // namespace
