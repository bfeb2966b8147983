// The pause menu's hover: the game draws the entry under the pointer at
// opacity 100 over the panel, and the panel holds each entry's lit look in
// its slot. At rest the opaque entry tile must hide that completely and blend
// into the panel around it; under the pointer the lit look must show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <memory>

#include "art/ImageSet.h"

using namespace assetgen::art;

namespace {

constexpr int kPanel = 185;
constexpr int kEntryX = 91;
constexpr int kFirstEntryY = 83;
constexpr int kSpacing = 36;
constexpr int kHoverOpacity = 100;
constexpr int kEntriesInSlotOrder[] = {166, 167, 169, 170, 171, 174, 175};

class PauseMenuArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        images_ = std::make_unique<ImageSet>(kImageCount, ArtImage::unused());
        paintPauseMenu(*images_);
    }
    static void TearDownTestSuite() { images_.reset(); }

    static const ArtImage& image(int index) { return (*images_)[size_t(index)]; }

    // One colour channel of a masked picture.
    static int channel(const ArtImage& picture, int x, int y, int c) {
        return picture.pixels[(size_t(y) * picture.width + x) * 3 + c];
    }

    static std::unique_ptr<ImageSet> images_;
};

std::unique_ptr<ImageSet> PauseMenuArt::images_;

TEST_F(PauseMenuArt, EntryTilesAreOpaqueAndSitOnThePanelsOwnPixels) {
    const ArtImage& panel = image(kPanel);
    for (int slot = 0; slot < 7; ++slot) {
        SCOPED_TRACE(::testing::Message() << "entry " << kEntriesInSlotOrder[slot]);
        const ArtImage& entry = image(kEntriesInSlotOrder[slot]);
        ASSERT_EQ(entry.type, DrawType::Masked);
        ASSERT_EQ(entry.width, 121);
        for (uint8_t m : entry.mask) ASSERT_EQ(m, 0) << "a see-through tile shows the lit word at rest";
        // The corners lie outside the word and its light: there the tile is the panel.
        const int top = kFirstEntryY + kSpacing * slot;
        for (const auto& [x, y] : {std::pair{0, 0}, {entry.width - 1, 0}, {0, entry.height - 1},
                                  {entry.width - 1, entry.height - 1}})
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(channel(entry, x, y, c), channel(panel, kEntryX + x, top + y, c), 1)
                    << "corner " << x << "," << y;
    }
}

TEST_F(PauseMenuArt, HoveredEntryLightsUp) {
    const ArtImage& panel = image(kPanel);
    for (int slot = 0; slot < 7; ++slot) {
        SCOPED_TRACE(::testing::Message() << "entry " << kEntriesInSlotOrder[slot]);
        const ArtImage& entry = image(kEntriesInSlotOrder[slot]);
        const int top = kFirstEntryY + kSpacing * slot;
        long rest = 0;
        long hovered = 0;
        for (int y = 0; y < entry.height; ++y)
            for (int x = 0; x < entry.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int tile = channel(entry, x, y, c);
                    const int under = channel(panel, kEntryX + x, top + y, c);
                    rest += tile;
                    hovered += tile + ((under - tile) * (255 - kHoverOpacity)) / 255;
                }
        EXPECT_GT(hovered, rest + rest / 5) << "hover must brighten the entry clearly";
    }
}

}  // namespace
