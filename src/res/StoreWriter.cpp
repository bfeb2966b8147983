/*
 * Collects pictures as records in memory, then packs them into data files. The add methods check
 * size, buffer length and free record numbers first, and only then append, so a refused picture
 * leaves nothing behind. Pictures that need a mask get its record number from maskRecordFor before
 * their own record is appended. write changes no member: it builds all data files in memory, then
 * puts data files, header table and index on disk in that order.
 */
#include "res/StoreWriter.h"

#include <fstream>
#include <system_error>

#include "gfx/Image.h"
#include "res/RecordTable.h"
#include "res/StoreFormat.h"

using namespace storeformat;

namespace {

// The index holds the record count in 16 bits. The file count fits there too, since a data file is
// only started for a record that goes into it.
constexpr std::size_t kMaxRecords = 0xFFFF;

// Image sizes are signed 16-bit in memory, so the loader refuses anything larger.
bool sizeFits(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Widens before multiplying, so the product is not formed in int. Both sides must be positive,
// because a negative one would turn into a huge count; callers check that first.
std::size_t pixelCount(int width, int height) { return std::size_t(width) * std::size_t(height); }

// The size is part of the key because the bytes alone are ambiguous: a 2 x 3 and a 3 x 2 mask both
// have 6 bytes, but their keys start with "2x3:" and "3x2:". Bytes beyond the picture are left
// out, so an overlong span still matches its twin. The span must hold at least width x height
// bytes.
std::string maskKey(int width, int height, std::span<const uint8_t> mask) {
    std::string key = std::to_string(width) + 'x' + std::to_string(height) + ':';
    key.append(reinterpret_cast<const char*>(mask.data()), pixelCount(width, height));
    return key;
}

bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so a failure at that point also shows in the result
    // below.
    out.close();
    return bool(out);
}

// Data files of an earlier, larger store in the same folder would make the
// folder's contents depend on what was there before.
void removeStaleDataFiles(const std::filesystem::path& folder, int firstStale) {
    std::error_code error;
    // remove answers false for a missing file as well as on an error, so the loop ends at the
    // first number it cannot delete. The error is not passed on to write.
    for (int f = firstStale; std::filesystem::remove(folder / dataFileName(f), error); ++f) {
    }
}

}  // namespace

// newRecords is the most the picture may need. Masked and palette pictures ask for 2 even if their
// mask turns out to be shared, so with 65534 records stored they are refused while an opaque
// picture still fits.
bool StoreWriter::fits(uint16_t type, int width, int height, std::span<const uint8_t> data,
                       int newRecords) const {
    if (!sizeFits(width, height)) return false;
    if (data.size() < pixelCount(width, height) * std::size_t(bytesPerPixel(type))) return false;
    return records_.size() + std::size_t(newRecords) <= kMaxRecords;
}

int StoreWriter::appendRecord(uint16_t type, int width, int height, uint32_t extra,
                              std::span<const uint8_t> data) {
    const std::size_t size = pixelCount(width, height) * std::size_t(bytesPerPixel(type));
    // Copies the bytes, so the caller's buffer need not outlive the call. The narrowing casts and
    // the end of the range rely on fits having passed.
    records_.push_back(Record{type, uint16_t(width), uint16_t(height), extra,
                              std::vector<uint8_t>(data.begin(), data.begin() + long(size))});
    return int(records_.size()) - 1;
}

// Only pictures advance the image number; masks take a record number alone. Two masked pictures
// with different masks become records 0 (mask), 1 (picture), 2 (mask) and 3 (picture), but images
// 0 and 1.
int StoreWriter::addPicture(uint16_t type, int width, int height, uint32_t extra,
                            std::span<const uint8_t> data) {
    appendRecord(type, width, height, extra, data);
    return imageCount_++;
}

int StoreWriter::maskRecordFor(int width, int height, std::span<const uint8_t> mask) {
    const std::string key = maskKey(width, height, mask);
    const auto found = maskRecords_.find(key);
    if (found != maskRecords_.end()) return found->second;
    const int record = appendRecord(Mask, width, height, 0, mask);
    maskRecords_.emplace(key, record);
    return record;
}

int StoreWriter::addOpaque(int width, int height, std::span<const uint8_t> bgr) {
    if (!fits(Opaque, width, height, bgr, 1)) return -1;
    return addPicture(Opaque, width, height, 0, bgr);
}

int StoreWriter::addKeyed(int width, int height, uint32_t colourKey,
                          std::span<const uint8_t> bgr) {
    if (!fits(Keyed, width, height, bgr, 1)) return -1;
    // Keeps the three colour bytes and drops whatever the caller has in the top byte.
    return addPicture(Keyed, width, height, colourKey & 0xFFFFFF, bgr);
}

int StoreWriter::addMasked(int width, int height, std::span<const uint8_t> bgr,
                           std::span<const uint8_t> mask) {
    // Both buffers are checked before anything is appended, otherwise a bad picture could leave a
    // mask record that nothing uses.
    if (!fits(Masked, width, height, bgr, 2) || !fits(Mask, width, height, mask, 2)) return -1;
    const int maskRecord = maskRecordFor(width, height, mask);
    // The extra field of a masked picture carries the record number of its mask, which is why the
    // mask has to be placed first.
    return addPicture(Masked, width, height, uint32_t(maskRecord), bgr);
}

int StoreWriter::addPalette(int width, int height, std::span<const uint8_t> indices,
                            std::span<const uint8_t> mask) {
    if (!fits(Palette, width, height, indices, 2) || !fits(Mask, width, height, mask, 2))
        return -1;
    const int maskRecord = maskRecordFor(width, height, mask);
    return addPicture(Palette, width, height, uint32_t(maskRecord), indices);
}

// The mask bytes are the picture's own data here, so they bypass maskRecordFor and equal shadows
// are stored once per call.
int StoreWriter::addShadow(int width, int height, std::span<const uint8_t> mask) {
    if (!fits(Shadow, width, height, mask, 1)) return -1;
    return addPicture(Shadow, width, height, 0, mask);
}

int StoreWriter::addImage(const Image& image) {
    const int w = image.width;
    const int h = image.height;
    // A missing or short buffer becomes an empty span, which then fails the length check in fits,
    // so addImage needs no error path of its own. For a size that is not positive the count is 0
    // and fits refuses the size itself.
    const auto bytesOf = [w, h](const PixelBufferRef& buffer, int bytesPerPixel) {
        const std::size_t size = w > 0 && h > 0 ? pixelCount(w, h) * std::size_t(bytesPerPixel) : 0;
        if (!buffer || buffer->data() == nullptr || buffer->size() < size)
            return std::span<const uint8_t>();
        return std::span<const uint8_t>(buffer->data(), size);
    };
    switch (image.type) {
    case Opaque: return addOpaque(w, h, bytesOf(image.pixels, 3));
    case Keyed: return addKeyed(w, h, image.colourKey, bytesOf(image.pixels, 3));
    case Masked: return addMasked(w, h, bytesOf(image.pixels, 3), bytesOf(image.mask, 1));
    case Palette: return addPalette(w, h, bytesOf(image.pixels, 1), bytesOf(image.mask, 1));
    case Shadow: return addShadow(w, h, bytesOf(image.mask, 1));
    default: return -1;
    }
}

bool StoreWriter::write(const std::filesystem::path& folder, std::size_t maxFileBytes) const {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;

    std::vector<std::vector<uint8_t>> files;
    std::vector<uint8_t> headers;  // every record's header again, for the table
    headers.reserve(records_.size() * kRecordHeaderSize);
    for (const Record& record : records_) {
        const std::size_t size = kRecordHeaderSize + std::size_t(paddedDataSize(record.data.size()));
        // A file may be filled exactly to the limit: with a limit of 100 and 60 bytes used, a
        // record of 40 still goes in and one of 41 opens the next file.
        if (files.empty() || (!files.back().empty() && files.back().size() + size > maxFileBytes))
            files.emplace_back();
        // Taken only after emplace_back, which may move the vectors and would leave an earlier
        // reference dangling.
        std::vector<uint8_t>& file = files.back();
        const auto header =
            encodeRecordHeader({record.type, record.width, record.height, record.extra});
        file.insert(file.end(), header.begin(), header.end());
        headers.insert(headers.end(), header.begin(), header.end());
        file.insert(file.end(), record.data.begin(), record.data.end());
        // Pads odd data with one zero byte so the next header starts at an even offset: 9 data
        // bytes take up 10.
        if (record.data.size() & 1) file.push_back(0);
    }

    for (std::size_t f = 0; f < files.size(); ++f)
        if (!writeFile(folder / dataFileName(int(f)), files[f])) return false;
    // Starts just past the last file written. An empty store therefore removes from number 0 on
    // and still gets its table and index.
    removeStaleDataFiles(folder, int(files.size()));
    std::vector<uint64_t> lengths;
    for (const std::vector<uint8_t>& file : files) lengths.push_back(file.size());
    if (!writeFile(folder / kTableFileName, RecordTable::encode(lengths, headers))) return false;
    // The index goes last: a store cut short while writing names no missing file.
    const auto index = encodeIndex({uint16_t(files.size()), uint16_t(records_.size())});
    return writeFile(folder / kIndexFileName, std::vector<uint8_t>(index.begin(), index.end()));
}
