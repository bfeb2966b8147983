#include "game/BodyPictures.h"

#include "game/BoardGeometry.h"
#include "game/TriangleImages.h"
#include "game/TrianglePalette.h"
#include "gfx/MaskRuns.h"
#include "res/BitmapStore.h"

namespace {

constexpr int kBodyPictures = 4 * (kTurnFrames + 1);  // each class's plain bodies and turning frames

// Calls f(image number) for the plain and layered body of each position.
template <typename F>
void eachRestingBody(int sizeClass, F f) {
    for (int p = 0; p < 4; ++p) {
        f(plainBodyImage(sizeClass, p));
        f(layeredBodyImage(sizeClass, p));
    }
}

}  // namespace

void prepareBodyPictures(const BitmapStore& store, const TrianglePalette& palette, int sizeClass) {
    sizeClass = clampSizeClass(sizeClass);
    for (int other = 0; other < kSizeClassCount; ++other) {
        if (other == sizeClass) continue;
        eachRestingBody(other, [&store](int number) {
            if (const Image* image = store.image(number)) dropTints(*image);
        });
    }
    // Turning frames are drawn a few at a time: runs only, built now rather
    // than in the first frame that turns.
    for (int i = 0; i < kBodyPictures; ++i)
        if (const Image* image = store.image(kPlainBodyBase[sizeClass] + i)) maskRunsOf(*image);
    eachRestingBody(sizeClass, [&store, &palette](int number) {
        const Image* image = store.image(number);
        if (image == nullptr) return;
        // Without room for a copy the picture is drawn through its ramp.
        for (const ColourRamp& ramp : palette.ramps) tintPicture(*image, ramp.data());
    });
}
