#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gfx/OwnedBytes.h"

// A block of pixel bytes that several images may share (a mask is often
// used by more than one picture). Sharing is counted by std::shared_ptr:
// an Image holds one reference on each buffer it points to, and the block
// goes away with its last holder.
class PixelBuffer {
public:
    // With externalData the buffer only refers to those bytes (the caller keeps
    // them alive longer than the buffer); otherwise it allocates size bytes,
    // zeroed, and owns them. Answers null when the memory cannot be had.
    static std::shared_ptr<PixelBuffer> create(std::size_t size, uint8_t* externalData = nullptr);
    // For a caller about to write the first filledBytes itself (a picture
    // read from its file): only the bytes after them are zeroed, so loading
    // does not write every byte twice. Null when the memory cannot be had.
    static std::shared_ptr<PixelBuffer> createToFill(std::size_t size, std::size_t filledBytes);

    uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool ownsData() const { return owned_ != nullptr; }

    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

private:
    PixelBuffer(OwnedBytes owned, uint8_t* data, std::size_t size)
        : owned_(std::move(owned)), data_(data), size_(size) {}

    OwnedBytes owned_;
    uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

using PixelBufferRef = std::shared_ptr<PixelBuffer>;
