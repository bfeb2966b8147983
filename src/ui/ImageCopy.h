#pragma once
// The two direct image-drawing operations of the screens: a picture copied
// opaquely, or through its own mask, to (x, y) of another picture or of the
// (locked) back buffer. With a clip rectangle (inclusive, destination
// coordinates) only that part of the placed picture is drawn. Whatever falls
// outside the destination or the placed picture is left out.
class Image;
struct Rect;

// Copies the colour pixels; masks are not used.
void copyImage(Image& destination, const Image& image, int x, int y, const Rect* clip = nullptr);

// Mask 255 keeps the destination, 0 copies the image, values between blend.
// A picture without a mask is copied opaquely. The destination's mask stays.
void blendImage(Image& destination, const Image& image, int x, int y, const Rect* clip = nullptr);
