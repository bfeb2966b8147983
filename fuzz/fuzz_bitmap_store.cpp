// Feeds arbitrary bytes to the bitmap store loader as a store folder.
// Input: the first 4 bytes are "bmst.bin"; the rest is a sequence of data
// files, each a 16-bit little-endian length followed by that many bytes (the
// last one takes whatever is left). Every picture loaded is then read over its
// whole area, so a buffer shorter than its picture shows up under ASan.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/DrawMode.h"
#include "res/BitmapStore.h"
#include "res/StoreFormat.h"

namespace {

namespace fs = std::filesystem;
constexpr int kMaxDataFiles = 4;

// One folder per fuzzing process, removed when the process ends.
struct FuzzFolder {
    FuzzFolder() : path(fs::temp_directory_path() / ("pivolta_fuzz_store_" + std::to_string(getpid()))) {
        fs::create_directories(path);
    }
    ~FuzzFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

const fs::path& fuzzFolder() {
    static const FuzzFolder folder;
    return folder.path;
}

void writeFile(const fs::path& path, const uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

void writeStore(const uint8_t* data, std::size_t size) {
    const fs::path& folder = fuzzFolder();
    std::error_code error;
    for (int f = 0; f < kMaxDataFiles; ++f) fs::remove(folder / storeformat::dataFileName(f), error);
    const std::size_t indexSize = size < storeformat::kIndexSize ? size : storeformat::kIndexSize;
    writeFile(folder / storeformat::kIndexFileName, data, indexSize);
    std::size_t at = indexSize;
    for (int f = 0; f < kMaxDataFiles && at < size; ++f) {
        std::size_t length = size - at;
        if (f + 1 < kMaxDataFiles && length >= 2) {
            length = std::size_t(storeformat::readU16(data + at));
            at += 2;
            if (length > size - at) length = size - at;
        }
        writeFile(folder / storeformat::dataFileName(f), data + at, length);
        at += length;
    }
}

unsigned touch(const PixelBufferRef& buffer, std::size_t size) {
    unsigned sum = 0;
    if (!buffer) return 0;
    for (std::size_t i = 0; i < size; ++i) sum += buffer->data()[i];
    return sum;
}

unsigned readEveryPicture(const BitmapStore& store) {
    unsigned sum = 0;
    for (int i = 0; i < store.imageCount(); ++i) {
        const Image* image = store.image(i);
        // A damaged or drawing-mode record keeps its number without a picture.
        if (image == nullptr) continue;
        const std::size_t area = std::size_t(image->width) * std::size_t(image->height);
        // The blitters read up to one row and one pixel past the picture.
        const std::size_t reach = area + std::size_t(image->width) + 1;
        const std::size_t colour = image->type == DrawMode::Palette ? reach : reach * 3;
        sum += touch(image->pixels, image->type == DrawMode::Shadow ? 0 : colour);
        sum += touch(image->mask, image->mask ? reach : 0);
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    writeStore(data, size);
    auto store = loadBitmapStore(fuzzFolder().c_str(), 2, {});
    if (!store) return 0;
    volatile unsigned sink = readEveryPicture(*store);
    (void)sink;
    store->addImage(3, 3, 0, DrawMode::Masked, nullptr, nullptr, -1);
    store->addImage(3, 3, 0, DrawMode::Opaque, nullptr, nullptr, 1);
    store->releaseImage(0);
    return 0;
}
