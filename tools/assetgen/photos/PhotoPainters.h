#pragma once
// The kinds of reward photo. Each painter fills the whole canvas; variant
// picks palette, layout and seed, so one painter gives many different photos.
#include "photos/PhotoCanvas.h"

namespace photos {

void paintMountains(Canvas& canvas, int variant);
void paintSea(Canvas& canvas, int variant);
void paintSky(Canvas& canvas, int variant);
void paintDunes(Canvas& canvas, int variant);
void paintFlowers(Canvas& canvas, int variant);
void paintMandelbrot(Canvas& canvas, int variant);
void paintJulia(Canvas& canvas, int variant);
void paintPlasma(Canvas& canvas, int variant);
void paintStainedGlass(Canvas& canvas, int variant);
void paintNight(Canvas& canvas, int variant);

}  // namespace photos
