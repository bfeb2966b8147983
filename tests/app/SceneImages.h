#pragma once
#include <memory>
#include <vector>

#include "gfx/Image.h"
#include "gfx/ImageSource.h"

class BitmapStore;

// Pictures for the renderer: the bitmap store's by image number, and after
// generatedBase a few plain pictures made at run time for when the store is
// missing or incomplete, so the program always has something to show.
class SceneImages : public ImageSource {
public:
    static constexpr int generatedBase = 100000;

    explicit SceneImages(const BitmapStore* store) : store_(store) {}
    const Image* image(int index) const override;

    // Adds an opaque width x height picture of one colour (0x00RRGGBB);
    // answers its index, or -1 when it cannot be made.
    int addFilled(int width, int height, uint32_t colour);
    bool hasStoreImage(int index) const;

private:
    const BitmapStore* store_;
    std::vector<std::unique_ptr<Image>> generated_;
};
