#pragma once
#include <cstdint>

#include "gfx/Rect.h"

namespace platform {

// The part of rect that lies inside a width x height picture; false when
// nothing does. Presenting copies only this part, so a rectangle reaching
// past the picture never reads or writes outside it.
bool clipToPicture(const Rect& rect, int width, int height, Rect& inside);

// Copies the (already clipped) rect of one 24-bit picture into the same place
// of another.
void copyPictureRect(const uint8_t* source, int sourcePitch, uint8_t* target, int targetPitch,
                     const Rect& rect);

}  // namespace platform
