#pragma once
// On-disk layout of the bitmap store, shared by the loader (BitmapStore), the
// writer (StoreWriter) and the asset generator. Pure layout: no pictures, no I/O.
//
// A store is a folder holding an index file and numbered data files:
//
//   bmst.bin       fileCount u16, recordCount u16                 (4 bytes)
//   bmdt<N>.bin    records back to back up to the end of the file, N = 0 .. fileCount-1
//
// A record is a 10-byte header followed by its pixel data and, when the data
// length is odd, one pad byte so that every record has an even length:
//
//   type u16 (only the low 4 bits count), width u16, height u16, extra u32, data...
//
// extra is the colour key 0x00RRGGBB of types 0 and 1, and the number of the
// record holding the mask of types 2 and 12. Records are numbered across all
// data files in file order. All numbers are little-endian.
//
// Beside them the writer puts a table of every record's header, so that the
// loader reads them all with one read instead of one read per record spread
// over the data files:
//
//   bmhd.bin       "PVHD", fileCount u16, recordCount u16, checksum u32,
//                  fileCount x (length u64 of bmdt<N>.bin),
//                  recordCount x (the record's 10-byte header, as in its data file)
//
// The checksum is FNV-1a (32 bits) of everything after it. The table is only
// a shortcut: the loader believes it when it is whole, agrees with the index,
// its records fill each data file exactly to the length it names and that is
// the file's length; otherwise it reads the headers from the data files, so a
// store without the table, or with a damaged one, loads as before.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace storeformat {

inline constexpr const char* kIndexFileName = "bmst.bin";
inline constexpr std::size_t kIndexSize = 4;
inline constexpr std::size_t kRecordHeaderSize = 10;

inline constexpr const char* kTableFileName = "bmhd.bin";
inline constexpr std::array<uint8_t, 4> kTableMagic = {'P', 'V', 'H', 'D'};
inline constexpr std::size_t kTableHeadSize = 12;  // magic, counts, checksum
inline constexpr std::size_t kTableFileLengthSize = 8;

inline constexpr uint64_t tableSize(uint16_t fileCount, uint16_t recordCount) {
    return kTableHeadSize + uint64_t(fileCount) * kTableFileLengthSize + uint64_t(recordCount) * kRecordHeaderSize;
}

inline constexpr uint32_t checksum(const uint8_t* bytes, std::size_t count) {
    uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

// Pictures are at most this wide and high: image sizes are signed 16-bit in memory.
inline constexpr int kMaxSide = 0x7FFF;

// "bmdt<N>.bin"
inline std::string dataFileName(int fileNumber) {
    return "bmdt" + std::to_string(fileNumber) + ".bin";
}

// Record types found in data files. The five below 15 are pictures and get an
// image number; the drawing-mode types 3..11 and 13 may stand in a file too
// (24-bit data, counted among the pictures but never one themselves); a Mask
// record is only referred to by Masked and Palette records.
enum RecordType : uint16_t {
    Opaque = 0,   // 24-bit pixels
    Keyed = 1,    // 24-bit pixels, extra = colour key
    Masked = 2,   // 24-bit pixels, extra = mask record number
    Palette = 12, // 8-bit indices,  extra = mask record number
    Shadow = 14,  // 8-bit mask, no pixels
    Mask = 15,    // 8-bit mask referred to by Masked/Palette records
};

inline constexpr uint16_t storedTypeToType(uint16_t stored) { return stored & 0x0F; }

// Types 12, 14 and 15 hold one byte per pixel; every other type three (B, G, R).
inline constexpr int bytesPerPixel(uint16_t type) {
    const uint16_t t = storedTypeToType(type);
    return (t == Palette || t == Shadow || t == Mask) ? 1 : 3;
}

// Types counted among the stored pictures (the store's imageCount).
inline constexpr bool countsAmongPictures(uint16_t type) { return storedTypeToType(type) < Mask; }

// Types that are pictures of their own and get the next image number.
inline constexpr bool hasImageNumber(uint16_t type) {
    const uint16_t t = storedTypeToType(type);
    return t == Opaque || t == Keyed || t == Masked || t == Palette || t == Shadow;
}

// Types whose extra names a mask record.
inline constexpr bool usesMaskRecord(uint16_t type) {
    const uint16_t t = storedTypeToType(type);
    return t == Masked || t == Palette;
}

// Length of the pixel data without the pad byte. 64-bit so that 65535 x 65535 x 3
// cannot overflow.
inline constexpr uint64_t dataSize(uint16_t type, uint16_t width, uint16_t height) {
    return uint64_t(width) * height * uint64_t(bytesPerPixel(type));
}

inline constexpr uint64_t paddedDataSize(uint64_t size) { return size + (size & 1); }

inline constexpr uint64_t recordSize(uint16_t type, uint16_t width, uint16_t height) {
    return kRecordHeaderSize + paddedDataSize(dataSize(type, width, height));
}

// Room the blitters may read beyond the pixels (one spare row and one pixel),
// as held in memory by the loader; never written to disk.
inline constexpr uint64_t bufferSize(uint16_t type, uint16_t width, uint16_t height) {
    return (uint64_t(width) * height + width + 1) * uint64_t(bytesPerPixel(type));
}

struct IndexHeader {
    uint16_t fileCount = 0;
    uint16_t recordCount = 0;
};

struct RecordHeader {
    uint16_t type = 0;  // as stored; use storedTypeToType for the meaning
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t extra = 0;
};

inline constexpr uint16_t readU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

inline constexpr uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
           (uint32_t(p[3]) << 24);
}

inline constexpr void writeU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

inline constexpr void writeU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

inline constexpr IndexHeader decodeIndex(const uint8_t* p) {
    return IndexHeader{readU16(p), readU16(p + 2)};
}

inline constexpr std::array<uint8_t, kIndexSize> encodeIndex(const IndexHeader& h) {
    std::array<uint8_t, kIndexSize> out{};
    writeU16(out.data(), h.fileCount);
    writeU16(out.data() + 2, h.recordCount);
    return out;
}

inline constexpr uint64_t readU64(const uint8_t* p) { return uint64_t(readU32(p)) | (uint64_t(readU32(p + 4)) << 32); }

inline constexpr void writeU64(uint8_t* p, uint64_t v) {
    writeU32(p, uint32_t(v));
    writeU32(p + 4, uint32_t(v >> 32));
}

inline constexpr RecordHeader decodeRecordHeader(const uint8_t* p) {
    return RecordHeader{readU16(p), readU16(p + 2), readU16(p + 4), readU32(p + 6)};
}

inline constexpr std::array<uint8_t, kRecordHeaderSize> encodeRecordHeader(const RecordHeader& h) {
    std::array<uint8_t, kRecordHeaderSize> out{};
    writeU16(out.data(), h.type);
    writeU16(out.data() + 2, h.width);
    writeU16(out.data() + 4, h.height);
    writeU32(out.data() + 6, h.extra);
    return out;
}

}  // namespace storeformat
