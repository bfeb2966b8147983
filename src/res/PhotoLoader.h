#pragma once
// Puts a numbered photo into the photo panel's canvas: opens the file through
// the stream, decodes it and converts the decoder's red, green, blue lines to
// the canvas's blue, green, red rows.
#include "gfx/Image.h"
#include "res/DataStream.h"
#include "res/JpegDecoder.h"

constexpr int PhotoCount = 51;  // Data0.dat ... Data50.dat

// Photo numbers outside 0 ... 50 show photo 1. The canvas changes only when the
// whole photo decoded: a missing or damaged file leaves the previous picture
// untouched (answer false). Rows and columns beyond the canvas are dropped;
// a narrower or shorter photo fills the canvas from its top-left corner.
bool loadPhoto(JpegDecoder& decoder, DataStream& stream, int number, Image& canvas);
