#pragma once
// Builds a bitmap store in memory and writes it as "bmst.bin" plus "bmdt<N>.bin"
// into a folder, with the table of all record headers "bmhd.bin" that lets the
// loader read them in one go (layout in res/StoreFormat.h). Used by the asset generator and
// the tests. Image numbers are handed out in the order pictures are added, the
// same order BitmapStore gives them when loading.
//
// Masks of Masked and Palette pictures become separate mask records written just
// before the first picture that uses them; a byte-identical mask of the same size
// is written once and shared. Same calls, same bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

class Image;

class StoreWriter {
public:
    // Every add answers the new picture's image number, or -1 when the picture
    // cannot be stored (zero or too large size, buffer too short, store full).
    // Pixel spans hold width x height x 3 bytes (blue, green, red, rows top to
    // bottom); index and mask spans width x height bytes. Longer spans are fine:
    // only the picture's own bytes are stored.
    int addOpaque(int width, int height, std::span<const uint8_t> bgr);
    int addKeyed(int width, int height, uint32_t colourKey, std::span<const uint8_t> bgr);
    int addMasked(int width, int height, std::span<const uint8_t> bgr, std::span<const uint8_t> mask);
    int addPalette(int width, int height, std::span<const uint8_t> indices,
                   std::span<const uint8_t> mask);
    int addShadow(int width, int height, std::span<const uint8_t> mask);

    // An in-memory Image of type 0, 1, 2, 12 or 14 with the buffers that type
    // draws from; other types and missing buffers answer -1.
    int addImage(const Image& image);

    int imageCount() const { return imageCount_; }
    int recordCount() const { return int(records_.size()); }

    // Writes the store into folder (created when missing). Records are packed into
    // data files of at most maxFileBytes each (a record larger than that gets a
    // file of its own). False when a file cannot be written.
    bool write(const std::filesystem::path& folder,
               std::size_t maxFileBytes = kDefaultMaxFileBytes) const;

    static constexpr std::size_t kDefaultMaxFileBytes = 16u << 20;

private:
    struct Record {
        uint16_t type;
        uint16_t width;
        uint16_t height;
        uint32_t extra;
        std::vector<uint8_t> data;
    };

    int addPicture(uint16_t type, int width, int height, uint32_t extra,
                   std::span<const uint8_t> data);
    int maskRecordFor(int width, int height, std::span<const uint8_t> mask);
    bool fits(uint16_t type, int width, int height, std::span<const uint8_t> data,
              int newRecords) const;
    int appendRecord(uint16_t type, int width, int height, uint32_t extra,
                     std::span<const uint8_t> data);

    std::vector<Record> records_;
    std::map<std::string, int> maskRecords_;  // size + bytes -> record number
    int imageCount_ = 0;
};
