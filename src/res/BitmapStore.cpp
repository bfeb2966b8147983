#include "res/BitmapStore.h"

BitmapStore::BitmapStore(std::string folder, int runtimeCount)
    : folder_(std::move(folder)), runtimeCount_(runtimeCount) {}

// Run-time pictures go first, then the stored ones, then the record buffers,
// the reverse of the order they were made in.
BitmapStore::~BitmapStore() {
    for (int slot = 0; slot < runtimeCount_; ++slot) releaseImage(slot);
    images_.clear();
    recordBuffers_.clear();
}

Image* BitmapStore::image(int index) const {
    if (index < 0 || std::size_t(index) >= images_.size()) return nullptr;
    return images_[std::size_t(index)].get();
}

int BitmapStore::addImage(int width, int height, uint32_t colourKey, uint8_t type,
                          PixelBufferRef pixels, PixelBufferRef mask, int slot) {
    if (slot == -1) {
        for (int k = 0; k < runtimeCount_ && slot == -1; ++k)
            if (!images_[std::size_t(imageCount_ + k)]) slot = k;
    }
    if (slot < 0 || slot >= runtimeCount_) return -1;
    releaseImage(slot);
    images_[std::size_t(imageCount_ + slot)] =
        newImage(width, height, colourKey, type, std::move(pixels), std::move(mask));
    return images_[std::size_t(imageCount_ + slot)] ? slot : -1;
}

void BitmapStore::releaseImage(int slot) {
    if (slot < 0 || slot >= runtimeCount_) return;
    images_[std::size_t(imageCount_ + slot)].reset();
}
