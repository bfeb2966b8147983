#pragma once
// Readies the piece body pictures of a level's size for drawing: the runs of
// their masks for every position and turning frame, and tinted copies of the
// plain and layered bodies in each of the eight colours (gfx/MaskRuns.h), so
// a frame that moves every piece (the shock wave) copies ready colours
// instead of looking each pixel up in its ramp. The other sizes' copies are
// dropped, so only one size's are ever kept.
class BitmapStore;
struct TrianglePalette;

void prepareBodyPictures(const BitmapStore& store, const TrianglePalette& palette, int sizeClass);
