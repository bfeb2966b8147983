#pragma once
// The bitmap store seen as a picture source, for the widgets and glyph text
// that look pictures up by number.
#include "gfx/ImageSource.h"
#include "res/BitmapStore.h"

class StoreImages : public ImageSource {
public:
    explicit StoreImages(const BitmapStore* store) : store_(store) {}
    const Image* image(int index) const override { return store_ ? store_->image(index) : nullptr; }

private:
    const BitmapStore* store_;
};
