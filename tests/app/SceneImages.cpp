/*
 * Looks pictures up by number: below generatedBase in the store, if there is one, and from there
 * on in the list that addFilled extends.
 */
#include "SceneImages.h"

#include "res/BitmapStore.h"

const Image* SceneImages::image(int index) const {
    if (index >= generatedBase) {
        // Number 100002 is slot 2; a slot past the end gives null.
        const std::size_t slot = std::size_t(index - generatedBase);
        return slot < generated_.size() ? generated_[slot].get() : nullptr;
    }
    return store_ ? store_->image(index) : nullptr;
}

bool SceneImages::hasStoreImage(int index) const { return store_ && store_->image(index) != nullptr; }

int SceneImages::addFilled(int width, int height, uint32_t colour) {
    std::unique_ptr<Image> picture = newImage(width, height, 0, DrawMode::Opaque);
    if (!picture || !picture->pixels) return -1;
    uint8_t* pixel = pixelData(*picture);
    for (int i = 0; i < width * height; ++i, pixel += 3) {
        // Bytes are stored blue, green, red: 0x141a3c becomes 3c 1a 14.
        pixel[0] = uint8_t(colour);
        pixel[1] = uint8_t(colour >> 8);
        pixel[2] = uint8_t(colour >> 16);
    }
    generated_.push_back(std::move(picture));
    return generatedBase + int(generated_.size()) - 1;
}
