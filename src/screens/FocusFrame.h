#pragma once
// The keyboard highlight of the dialogs: a gold frame drawn into the dialog
// canvas around the entry that Enter would press. It must read on the
// parchment and on the dark plates alike, hence two colours.
#include "gfx/Rect.h"

class Image;

// A two-pixel frame just inside rect (canvas coordinates), clipped to the
// canvas. A canvas without colour pixels is left alone.
void drawFocusFrame(Image& canvas, const Rect& rect);
