#pragma once

class Image;

// Pictures by index, as sprites name them. The bitmap store is the game's one
// source; tests use small stand-ins.
class ImageSource {
public:
    virtual ~ImageSource() = default;
    // Null for an index that holds no picture.
    virtual const Image* image(int index) const = 0;
};
