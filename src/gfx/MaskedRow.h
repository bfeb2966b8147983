#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

class MaskRuns;
struct MaskRun;

// One row of the masked rule (draw mode 2): for each of count pixels (three
// bytes each) with mask m, m = 255 keeps the destination and otherwise every
// channel becomes s + (((d - s) * m) >> 8), the shift rounding toward minus
// infinity and the result taken modulo 256. Written as straight loops over
// bytes so the compiler can work on many channels at once; the result is
// exactly that of the per-pixel rule.
void blendMaskedRow(uint8_t* dst, const uint8_t* src, const uint8_t* mask, int count);

// The same rule with the colour of each pixel taken from palette by its 8-bit
// index (draw mode 12; indices past the ramp's 255 entries read its last).
void blendPaletteRow(uint8_t* dst, const uint8_t* indices, const uint8_t* mask, const uint32_t* palette, int count);

// The palette rule on the runs of one row (gfx/MaskRuns.h) clipped to source
// columns [from, to): indices and mask are the row's first pixel, dst the
// destination of column from. Pixels outside the runs are hidden and stay;
// the result is that of blendPaletteRow over the same columns.
void blendPaletteRuns(uint8_t* dst, const uint8_t* indices, const uint8_t* mask, const uint32_t* palette,
                      std::span<const MaskRun> runs, int from, int to);

// The masked rule through the runs with their colours ready: colours holds
// the picture's shown pixels, 3 bytes each, run after run from its first row
// (a tinted copy, gfx/MaskRuns.h). Draws rows [top, top + rows) of a picture
// width pixels wide, clipped to source columns [from, to); mask is the
// picture's first pixel, dst the destination of column from in row top, and
// destination rows are pitch bytes apart.
void blendMaskedRuns(uint8_t* dst, std::ptrdiff_t pitch, const uint8_t* colours, const uint8_t* mask,
                     const MaskRuns& runs, int width, int top, int rows, int from, int to);
