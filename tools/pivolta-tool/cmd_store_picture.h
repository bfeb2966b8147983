#pragma once
// Pictures of the bitmap store as plain RGBA, for looking at them outside the
// game: the PNG export and its contact sheet.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/ColourRamp.h"

class Image;

namespace storetool {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width x height x 4, rows top to bottom, alpha 255 opaque

    RgbaPicture() = default;
    RgbaPicture(int w, int h) : width(w), height(h), rgba(std::size_t(w) * std::size_t(h) * 4) {}
    uint8_t* at(int x, int y) { return rgba.data() + offset(x, y); }
    const uint8_t* at(int x, int y) const { return rgba.data() + offset(x, y); }

private:
    std::size_t offset(int x, int y) const {
        return (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    }
};

// The picture as the game would show it over anything: a mask becomes
// transparency, the colour key fully transparent, palette indices go through
// tint, and a shadow is black as deep as its mask lets it be.
RgbaPicture toRgba(const Image& image, const ColourRamp& tint);

// Scaled to fit maxWidth x maxHeight, keeping its shape and enlarging at most
// maxZoom times; every target pixel averages the source pixels it covers.
RgbaPicture fitInto(const RgbaPicture& picture, int maxWidth, int maxHeight, int maxZoom);

// Draws `picture` over `target` at (x, y) by its alpha.
void drawOver(RgbaPicture& target, const RgbaPicture& picture, int x, int y);

// A number in a small built-in digit font, dark on whatever is there; each
// digit is 3 x 5 font pixels of `scale` x `scale`, one font pixel apart.
void drawNumber(RgbaPicture& target, int number, int x, int y, int scale);
int numberWidth(int number, int scale);

// False when the file cannot be written; a partial file is removed.
bool writePng(const std::string& path, const RgbaPicture& picture);

}  // namespace storetool
