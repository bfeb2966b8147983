#pragma once
// The OK / cancel style button of the dialogs: a left cap, a caption picture
// for the state and a right cap, drawn into the dialog's picture.
//   state 0 hidden (never hit), 1 normal (base caption), 2 pressed (base + 1,
//   set by the screen while the button is held), 3 a third caption (base + 2).
#include <cstdint>

#include "gfx/Rect.h"

class Image;
class ImageSource;

class PlateButton {
public:
    static constexpr int leftCapImage = 188;
    static constexpr int rightCapImage = 189;

    // The hit area starts at (x, y), as wide as both caps and the caption
    // and as high as the caption. The picture source is not owned.
    void setup(int captionImage, int px, int py, const ImageSource* images);
    void setState(uint8_t newState);
    bool hitTest(int px, int py) const { return state != 0 && hitBox.contains(px, py); }
    void draw(Image& target, int px, int py) const;

    int16_t x = 0;
    int16_t y = 0;
    uint8_t state = 0;
    int16_t baseImage = 0;
    int16_t image = 0;
    Rect hitBox;
    const ImageSource* store = nullptr;
};
