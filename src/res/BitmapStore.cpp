/*
 * Answers pictures by number and manages the run-time slots, slot k being images_[imageCount_ +
 * k]. addCanvas and paintOnFirstUse only note a job in pending_; image() has paintPending carry it
 * out before the picture is handed over. pendingCount_ must equal the number of entries marked
 * pending, so whatever sets or clears a mark also adjusts it. images_ must already have its full
 * size before a slot is touched.
 */
#include "res/BitmapStore.h"

#include <cstring>

namespace {

// Paints every pixel of a 24-bit picture; the blitters' spare bytes after
// them keep their zeros.
void paint(Image& image, uint32_t colour) {
    uint8_t* bytes = pixelData(image);
    if (bytes == nullptr || image.type == DrawMode::Shadow) return;
    const std::size_t count = std::size_t(image.width) * std::size_t(image.height) * 3;
    // White has three equal bytes, so one memset does; other colours go lowest byte first:
    // 0x112233 is stored as 33, 22, 11.
    if (colour == 0xFFFFFF) {
        std::memset(bytes, 0xFF, count);
        return;
    }
    for (std::size_t i = 0; i < count; i += 3) {
        bytes[i] = uint8_t(colour);
        bytes[i + 1] = uint8_t(colour >> 8);
        bytes[i + 2] = uint8_t(colour >> 16);
    }
}

}  // namespace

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
    // With no job waiting this costs one comparison. With 500 records counted in imageCount_,
    // number 503 asks for slot 3.
    if (pendingCount_ > 0 && index >= imageCount_) paintPending(index - imageCount_);
    return images_[std::size_t(index)].get();
}

// A canvas that cannot be had now stays pending, and its number shows no
// picture until it can.
void BitmapStore::paintPending(int slot) const {
    if (std::size_t(slot) >= pending_.size() || !pending_[std::size_t(slot)].pending) return;
    PendingPaint& paintJob = pending_[std::size_t(slot)];
    std::unique_ptr<Image>& picture = images_[std::size_t(imageCount_ + slot)];
    if (!picture) {
        picture = newImage(paintJob.width, paintJob.height, 0, DrawMode::Opaque);
        if (!picture || !picture->pixels) {
            picture.reset();
            return;
        }
    }
    paint(*picture, paintJob.colour);
    paintJob.pending = false;
    --pendingCount_;
}

int BitmapStore::firstEmptySlot() const {
    for (int k = 0; k < runtimeCount_; ++k) {
        // A canvas not made yet has no image, but its slot is taken; without this test two
        // canvases in a row would get the same slot.
        const bool waiting = std::size_t(k) < pending_.size() && pending_[std::size_t(k)].pending;
        if (!images_[std::size_t(imageCount_ + k)] && !waiting) return k;
    }
    return -1;
}

int BitmapStore::addCanvas(int width, int height, uint32_t colour, int slot) {
    if (slot == -1) slot = firstEmptySlot();
    // The sides must fit PendingPaint's int16_t fields; a refused call leaves the slot as it was.
    if (slot < 0 || slot >= runtimeCount_ || width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF)
        return -1;
    // Also cancels a job still waiting in the slot; otherwise the increment below would count it
    // twice.
    releaseImage(slot);
    pending_.resize(std::size_t(runtimeCount_));
    pending_[std::size_t(slot)] = PendingPaint{true, int16_t(width), int16_t(height), colour};
    ++pendingCount_;
    return slot;
}

void BitmapStore::paintOnFirstUse(int slot, uint32_t colour) {
    if (slot < 0 || slot >= runtimeCount_) return;
    pending_.resize(std::size_t(runtimeCount_));
    PendingPaint& paintJob = pending_[std::size_t(slot)];
    if (paintJob.pending) {  // a canvas not made yet, or a paint not done yet
        // The job is counted already, so only its colour changes: the last colour asked for wins.
        paintJob.colour = colour;
        return;
    }
    const std::unique_ptr<Image>& picture = images_[std::size_t(imageCount_ + slot)];
    if (!picture) return;
    paintJob = PendingPaint{true, picture->width, picture->height, colour};
    ++pendingCount_;
}

int BitmapStore::addImage(int width, int height, uint32_t colourKey, uint8_t type,
                          PixelBufferRef pixels, PixelBufferRef mask, int slot) {
    if (slot == -1) slot = firstEmptySlot();
    if (slot < 0 || slot >= runtimeCount_) return -1;
    // Drops a waiting job too, so an older canvas colour cannot be painted over the new picture.
    releaseImage(slot);
    images_[std::size_t(imageCount_ + slot)] =
        newImage(width, height, colourKey, type, std::move(pixels), std::move(mask));
    return images_[std::size_t(imageCount_ + slot)] ? slot : -1;
}

void BitmapStore::releaseImage(int slot) {
    if (slot < 0 || slot >= runtimeCount_) return;
    images_[std::size_t(imageCount_ + slot)].reset();
    if (std::size_t(slot) < pending_.size() && pending_[std::size_t(slot)].pending) {
        pending_[std::size_t(slot)].pending = false;
        --pendingCount_;
    }
}
