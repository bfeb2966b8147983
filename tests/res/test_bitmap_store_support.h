#pragma once
// Helpers shared by the bitmap store tests: a private temporary folder, raw
// record bytes for hand-made stores, and a recorder for the loader's alerts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "res/BitmapStore.h"
#include "res/StoreFormat.h"

namespace storetest {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A fresh folder under the system's temporary folder, removed afterwards.
class StoreFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("pivolta_store_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::unique_ptr<BitmapStore> load(int runtimeCount = 0) {
        return loadBitmapStore(dir.c_str(), runtimeCount, alertHook());
    }

    StoreAlert alertHook() {
        return [this](const std::string& text, const std::string& caption) {
            alerts.emplace_back(text, caption);
        };
    }

    fs::path dir;
    std::vector<std::pair<std::string, std::string>> alerts;
};

inline void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes indexBytes(uint16_t fileCount, uint16_t recordCount) {
    const auto index = storeformat::encodeIndex({fileCount, recordCount});
    return Bytes(index.begin(), index.end());
}

// One record as it sits in a data file, pad byte included. data may be shorter
// or longer than the header asks, to make damaged files.
inline Bytes recordBytes(uint16_t type, uint16_t width, uint16_t height, uint32_t extra,
                         const Bytes& data) {
    const auto header = storeformat::encodeRecordHeader({type, width, height, extra});
    Bytes out(header.begin(), header.end());
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1) out.push_back(0xEE);
    return out;
}

// width x height x bytesPerPixel bytes counting up from seed, so that any
// misplaced byte shows.
inline Bytes pattern(int width, int height, int bytesPerPixel, uint8_t seed) {
    Bytes out(std::size_t(width * height * bytesPerPixel));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = uint8_t(seed + i * 7);
    return out;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The picture's own bytes of a buffer (the store's buffers are longer).
inline Bytes head(const PixelBufferRef& buffer, std::size_t size) {
    if (!buffer || buffer->size() < size) return {};
    return Bytes(buffer->data(), buffer->data() + size);
}

}  // namespace storetest
