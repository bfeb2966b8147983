#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

#include "res/BitmapStore.h"
#include "platform/MappedFile.h"
#include "res/RecordTable.h"
#include "res/StoreFormat.h"

using namespace storeformat;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// What the loader needs to know of a record once its data is in a buffer.
struct RecordInfo {
    uint16_t type;  // already reduced to the low 4 bits
    uint16_t width;
    uint16_t height;
    uint32_t extra;
    int file;
    bool intact;  // false: damaged (garbage size, or an unfit mask); it makes no picture
};

// Zero-sized or wider than an image can say: the header is garbage. Such a
// record is stepped over without a buffer, so a lying header never makes the
// loader allocate more than the file holds.
bool isSaneSize(uint16_t width, uint16_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// A picture's buffer inside a data file, holding the file open for as long as
// any picture or the store uses it.
struct FileBuffer {
    std::shared_ptr<MappedFile> file;
    PixelBufferRef buffer;
};

}  // namespace

class BitmapStoreLoader {
public:
    BitmapStoreLoader(BitmapStore& store, const StoreAlert& alert) : store_(store), alert_(alert) {}

    void load() {
        readRecords();
        markRecordsWithBadMasks();
        // Even an empty store has its run-time slots: the game fills them regardless.
        buildImages();
        alertDamagedFiles();
    }

private:
    std::filesystem::path pathOf(const std::string& name) const {
        if (store_.folder_.empty()) return name;
        return std::filesystem::path(store_.folder_) / name;
    }

    void showAlert(const std::string& text) const {
        if (alert_) alert_(text, "Alert");
    }

    // The player hears of each damaged data file once, however many of its
    // records are damaged.
    void markDamaged(int file) {
        if (file >= int(damagedFiles_.size())) damagedFiles_.resize(std::size_t(file) + 1, false);
        damagedFiles_[std::size_t(file)] = true;
    }

    void alertDamagedFiles() const {
        for (std::size_t f = 0; f < damagedFiles_.size(); ++f)
            if (damagedFiles_[f]) showAlert("Cannot open file " + pathOf(dataFileName(int(f))).string());
    }

    void readRecords() {
        IndexHeader index;
        if (!readIndex(index)) {
            showAlert("Cannot open file bmst.bin!");
            return;
        }
        store_.fileCount_ = index.fileCount;
        if (index.recordCount == 0) return;
        records_.reserve(index.recordCount);
        store_.recordBuffers_.reserve(index.recordCount);
        // Without a table that can be believed, the headers come from the data files.
        table_.read(pathOf(kTableFileName), index);
        // A missing file, or one that ends inside a record, ends the reading:
        // the records of later files could no longer be numbered.
        for (int f = 0; f < index.fileCount; ++f) {
            if (!readDataFile(f, index.recordCount)) {
                markDamaged(f);
                return;
            }
        }
    }

    bool readIndex(IndexHeader& index) const {
        const FileHandle file(std::fopen(pathOf(kIndexFileName).c_str(), "rb"));
        if (!file) return false;
        uint8_t bytes[kIndexSize];
        if (std::fread(bytes, 1, kIndexSize, file.get()) != kIndexSize) return false;
        index = decodeIndex(bytes);
        return true;
    }

    // Reads records up to the end of data file f, or until the index's record
    // count is reached (records beyond it have no place). False when the file
    // is missing or ends inside a record; the whole records before stay.
    bool readDataFile(int f, int declaredRecords) {
        const std::filesystem::path path = pathOf(dataFileName(f));
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) return false;
        const std::shared_ptr<MappedFile> file = MappedFile::open(path);
        if (!file) return false;
        // A data file of another length than the table's is not the one the
        // table was made for: from here on the files' own headers count.
        if (!table_.empty() && file->size() != table_.fileLength(f)) table_.clear();
        std::size_t position = 0;
        while (position < file->size()) {
            if (int(records_.size()) >= declaredRecords) return true;
            const long long used = readRecord(file, f, position);
            if (used < 0) return false;
            position += std::size_t(used);
        }
        return true;
    }

    // Answers the bytes the record at position took, or -1 when the file ends
    // inside it. Every type has a known length, so a record with a garbage
    // size is stepped over and the next one is read in step.
    long long readRecord(const std::shared_ptr<MappedFile>& file, int f, std::size_t position) {
        const uint64_t remaining = file->size() - position;
        if (remaining < kRecordHeaderSize) return -1;
        RecordHeader header;
        if (!readHeader(*file, position, header)) return -1;
        const uint16_t type = storedTypeToType(header.type);
        const uint64_t size = dataSize(type, header.width, header.height);
        if (remaining - kRecordHeaderSize < size) return -1;
        // The pad byte after odd data; a file that ends without it still holds the whole record.
        const bool padded = (size & 1) && remaining > kRecordHeaderSize + size;
        const long long used = static_cast<long long>(kRecordHeaderSize + size + (padded ? 1 : 0));

        PixelBufferRef buffer;
        if (isSaneSize(header.width, header.height)) {
            buffer = pictureBuffer(file, position + kRecordHeaderSize, size,
                                   bufferSize(type, header.width, header.height));
            if (!buffer) return -1;  // out of memory: the reading ends here, as at a cut file
        } else {
            markDamaged(f);
        }
        records_.push_back(RecordInfo{type, header.width, header.height, header.extra, f, buffer != nullptr});
        store_.recordBuffers_.push_back(std::move(buffer));
        return used;
    }

    // From the table when there is one; otherwise from the file, not the
    // mapping: headers lie all over the file, and touching each would page in
    // nearly all of it.
    bool readHeader(const MappedFile& file, std::size_t position, RecordHeader& header) const {
        if (!table_.empty()) {
            header = table_.header(records_.size());
            return true;
        }
        uint8_t bytes[kRecordHeaderSize];
        if (!file.readAt(position, bytes, kRecordHeaderSize)) return false;
        header = decodeRecordHeader(bytes);
        return true;
    }

    // The picture's buffer points into the file when the blitters' extra
    // reads past it stay inside what may be read (they fall on the next
    // record's bytes, which they never use); the last picture of a file may
    // need a copy with zeroed spare bytes. A buffer into the file keeps the
    // file alive, so a picture outliving the store stays valid.
    static PixelBufferRef pictureBuffer(const std::shared_ptr<MappedFile>& file, std::size_t offset,
                                        uint64_t size, uint64_t roomNeeded) {
        uint8_t* bytes = file->data() + offset;
        if (offset + roomNeeded <= file->readable()) {
            PixelBufferRef inFile = PixelBuffer::create(std::size_t(roomNeeded), bytes);
            if (!inFile) return nullptr;
            auto holder = std::shared_ptr<FileBuffer>(new (std::nothrow) FileBuffer{file, inFile});
            if (!holder) return nullptr;
            return PixelBufferRef(holder, inFile.get());
        }
        PixelBufferRef copy = PixelBuffer::createToFill(std::size_t(roomNeeded), std::size_t(size));
        if (copy) std::memcpy(copy->data(), bytes, std::size_t(size));
        return copy;
    }

    // A mask must be a readable 8-bit record of the picture's own size; the
    // blitters read it for every pixel of the picture.
    bool hasValidMask(const RecordInfo& record) const {
        if (!usesMaskRecord(record.type)) return true;
        if (record.extra >= records_.size() || !store_.recordBuffers_[record.extra]) return false;
        const RecordInfo& mask = records_[record.extra];
        return bytesPerPixel(mask.type) == 1 && mask.width == record.width && mask.height == record.height;
    }

    // A picture whose mask is missing or unfit is damaged on its own: it
    // loses its picture, and nothing else does.
    void markRecordsWithBadMasks() {
        for (RecordInfo& record : records_) {
            if (!record.intact || hasValidMask(record)) continue;
            record.intact = false;
            markDamaged(record.file);
        }
    }

    // Pictures are numbered 0, 1, 2, ... in record order, one number for each
    // record of a picture type; a damaged one leaves its number empty so that
    // later pictures keep theirs. The count takes in every record of types
    // 0..14, so drawing-mode records leave empty numbers before the slots.
    void buildImages() {
        for (const RecordInfo& record : records_)
            if (countsAmongPictures(record.type)) ++store_.imageCount_;
        store_.images_.resize(std::size_t(store_.imageCount_ + store_.runtimeCount_));
        std::size_t next = 0;
        for (std::size_t r = 0; r < records_.size(); ++r) {
            if (!hasImageNumber(records_[r].type)) continue;
            if (records_[r].intact) store_.images_[next] = imageOf(r);
            ++next;
        }
    }

    std::unique_ptr<Image> imageOf(std::size_t r) const {
        const RecordInfo& record = records_[r];
        const PixelBufferRef& data = store_.recordBuffers_[r];
        switch (record.type) {
        case Opaque:
        case Keyed:
            return newImage(record.width, record.height, record.extra, uint8_t(record.type), data,
                            nullptr);
        case Masked:
        case Palette:
            return newImage(record.width, record.height, 0, uint8_t(record.type), data,
                            store_.recordBuffers_[record.extra]);
        default:  // Shadow
            return newImage(record.width, record.height, 0, uint8_t(record.type), nullptr, data);
        }
    }

    BitmapStore& store_;
    const StoreAlert& alert_;
    std::vector<RecordInfo> records_;
    std::vector<bool> damagedFiles_;  // by file number
    RecordTable table_;               // empty: headers are read from the data files
};

std::unique_ptr<BitmapStore> loadBitmapStore(const char* folder, int runtimeCount,
                                             const StoreAlert& alert) {
    std::unique_ptr<BitmapStore> store(
        new (std::nothrow) BitmapStore(folder ? folder : "", runtimeCount < 0 ? 0 : runtimeCount));
    if (!store) return nullptr;
    BitmapStoreLoader(*store, alert).load();
    return store;
}
