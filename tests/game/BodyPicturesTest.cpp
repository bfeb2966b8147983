#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game/BodyPictures.h"
#include "game/BoardGeometry.h"
#include "game/TriangleImages.h"
#include "game/TrianglePalette.h"
#include "gfx/Blit.h"
#include "gfx/Image.h"
#include "gfx/MaskRuns.h"
#include "gfx/Surface.h"
#include "res/BitmapStore.h"

namespace {

class BodyPictures : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path folder = std::filesystem::path(PIVOLTA_TEST_DATA) / "800x600";
        if (!std::filesystem::exists(folder / "bmst.bin")) GTEST_SKIP() << "no generated data";
        store = loadBitmapStore(folder.c_str(), 0);
        ASSERT_NE(store, nullptr);
    }

    // How many of the eight ramps the picture keeps a tinted copy of.
    int tints(int number) const {
        const Image* image = store->image(number);
        const MaskRuns* runs = image && image->maskRuns ? image->maskRuns.get() : nullptr;
        int n = 0;
        for (const ColourRamp& ramp : palette.ramps) n += runs != nullptr && runs->tintFor(ramp.data()) != nullptr;
        return n;
    }

    std::unique_ptr<BitmapStore> store;
    TrianglePalette palette;
};

// Each level readies its own size's bodies in every colour and drops the
// copies of the size before, so only one size's copies are kept.
TEST_F(BodyPictures, ALevelTintsItsOwnSizesBodiesOnly) {
    for (const int sizeClass : {0, 2, 1, 0}) {
        prepareBodyPictures(*store, palette, sizeClass);
        for (int other = 0; other < kSizeClassCount; ++other)
            for (int p = 0; p < 4; ++p) {
                const int want = other == sizeClass ? kPaletteSize : 0;
                const std::string where = "level size " + std::to_string(sizeClass) + ", body size " +
                                          std::to_string(other) + ", position " + std::to_string(p);
                EXPECT_EQ(tints(plainBodyImage(other, p)), want) << where << ", plain";
                EXPECT_EQ(tints(layeredBodyImage(other, p)), want) << where << ", layered";
            }
        // Turning frames get their runs now, not in the frame that turns.
        for (int i = 0; i < 4 * (kTurnFrames + 1); ++i)
            EXPECT_NE(store->image(kPlainBodyBase[sizeClass] + i)->maskRuns, nullptr) << "frame " << i;
    }
}

// A body drawn from its tinted copy looks exactly as drawn through the ramp
// (a copy of the ramp at another address has no tinted copy).
TEST_F(BodyPictures, TintedBodiesLookAsDrawnThroughTheirRamp) {
    prepareBodyPictures(*store, palette, 1);
    for (int p = 0; p < 4; ++p)
        for (const int number : {plainBodyImage(1, p), layeredBodyImage(1, p)})
            for (const ColourRamp& ramp : palette.ramps) {
                const Image& body = *store->image(number);
                const ColourRamp untinted = ramp;
                auto tinted = Surface::create(body.width + 6, body.height + 6);
                auto plain = Surface::create(body.width + 6, body.height + 6);
                for (Surface* s : {tinted.get(), plain.get()}) {
                    s->lock();
                    s->fill(0x336699);
                }
                blitPalette(*tinted, body, 3, 3, nullptr, ramp.data());
                blitPalette(*plain, body, 3, 3, nullptr, untinted.data());
                const Rect clip{5, 4, int16_t(body.width / 2), int16_t(body.height - 2)};
                blitPalette(*tinted, body, 2, 1, &clip, ramp.data());
                blitPalette(*plain, body, 2, 1, &clip, untinted.data());
                for (int y = 0; y < tinted->height; ++y)
                    ASSERT_EQ(0, std::memcmp(tinted->lockedBits() + y * tinted->pitch(),
                                             plain->lockedBits() + y * plain->pitch(), std::size_t(tinted->width) * 3))
                        << "picture " << number << " row " << y;
            }
}

}  // namespace
