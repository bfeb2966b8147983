#pragma once
#include <cstdint>

#include "gfx/Rect.h"

class Image;
class Surface;

// Software blitters. Each draws the source image with its top-left pixel at
// (x, y) of the destination, optionally only inside clip (destination
// coordinates, expected to lie inside the image's placed rectangle), and
// leaves out whatever falls outside the destination. A Surface destination
// must be locked; an unlocked one, or a source missing a buffer its rule
// reads, draws nothing.
//
// palette: 0x00RRGGBB colours indexed by the source's 8-bit pixels.
// opacity: 0 transparent ... 255 opaque.
// fx, fy:  fraction of the position in 1/256 pixel for the sub-pixel forms,
//          which sample four source pixels per destination pixel and, without
//          a clip, draw one row and column fewer than the image has.
void blitOpaque(Surface& dst, const Image& src, int x, int y, const Rect* clip = nullptr);
void blitKeyed(Surface& dst, const Image& src, int x, int y, const Rect* clip = nullptr);
void blitMasked(Surface& dst, const Image& src, int x, int y, const Rect* clip = nullptr);
void blitMaskedFade(Surface& dst, const Image& src, int x, int y, const Rect* clip, uint8_t opacity);
void blitPaletteFade(Surface& dst, const Image& src, int x, int y, const Rect* clip, const uint32_t* palette,
                     uint8_t opacity);
void blitPalette(Surface& dst, const Image& src, int x, int y, const Rect* clip, const uint32_t* palette);
void blitBrighten(Surface& dst, const Image& src, int x, int y, const Rect* clip = nullptr);
void blitShadow(Surface& dst, const Image& src, int x, int y, const Rect* clip = nullptr);

void blitMaskedSmooth(Surface& dst, const Image& src, int x, int y, const Rect* clip, int fx, int fy);
void blitMaskedFadeSmooth(Surface& dst, const Image& src, int x, int y, const Rect* clip, int fx, int fy,
                          uint8_t opacity);
void blitBrightenSmooth(Surface& dst, const Image& src, int x, int y, const Rect* clip, int fx, int fy,
                        uint8_t opacity);
void blitShadowSmooth(Surface& dst, const Image& src, int x, int y, const Rect* clip, int fx, int fy);

// Image-to-image forms for composing pictures off screen: the destination's
// own 24-bit pixels (width * 3 bytes a row) take the place of the surface.
void blitOpaque(Image& dst, const Image& src, int x, int y, const Rect* clip = nullptr);
void blitMasked(Image& dst, const Image& src, int x, int y, const Rect* clip = nullptr);

// Fills the part of the inclusive rect that lies on the (locked) surface.
void fillRect(Surface& dst, uint32_t colour, const Rect& rect);
