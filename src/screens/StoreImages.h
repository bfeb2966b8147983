#pragma once
// The bitmap store as the renderer's picture source.
#include "gfx/ImageSource.h"
#include "res/BitmapStore.h"

class StoreImages : public ImageSource {
public:
    explicit StoreImages(const BitmapStore* store) : store_(store) {}
    const Image* image(int index) const override { return store_ != nullptr ? store_->image(index) : nullptr; }

private:
    const BitmapStore* store_;
};
