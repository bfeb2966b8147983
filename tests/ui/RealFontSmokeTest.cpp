/*
 * Measures text with the font picture from the generated game data, to catch a font that loads but
 * has senseless metrics. The limits are wide on purpose, since the exact widths depend on the
 * data. Without the data the test is skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "res/BitmapStore.h"
#include "ui/Font.h"
#include "ui/StoreImages.h"
#include "ui/TextStyle.h"

// The game's own font picture from the generated data, when it has been built.
TEST(RealFontSmoke, MeasuresWithTheGeneratedFont) {
    const std::string folder = std::string(PIVOLTA_TEST_DATA) + "/800x600";
    if (!std::filesystem::exists(folder + "/bmst.bin")) GTEST_SKIP() << "no generated data in " << folder;
    auto store = loadBitmapStore(folder.c_str(), 0);
    // From here on the file exists, so a store that cannot be loaded is a failure and not a reason
    // to skip.
    ASSERT_NE(store, nullptr);
    if (store->image(0) == nullptr) GTEST_SKIP() << "the generated store holds no pictures yet";

    Font font;
    ASSERT_TRUE(font.initWithHalfLineSpace(store->image(0)));
    EXPECT_GE(font.getLineHeight(), 12);
    EXPECT_LE(font.getLineHeight(), 40);
    const int name = font.measure("Anonymous");
    EXPECT_GT(name, 9 * 3);
    EXPECT_LT(name, 9 * 30);
    // Widths simply add up: three spaces are counted, the one at the end of the text included.
    EXPECT_EQ(font.measure("Your score is "), font.measure("Your") + font.measure("score") +
                                                    font.measure("is") + 3 * font.spaceWidth());
    EXPECT_LT(font.measure("iiii"), font.measure("WWWW"));

    // The bare pointer leaves the ownership with store, which is declared earlier and so outlives
    // images.
    StoreImages images(store.get());
    TextStyle style;
    style.baseImage = 22;
    style.images = &images;
    style.heightChar = style.widthChar = '0';
    EXPECT_GT(style.lineHeight(), 0);
    EXPECT_GT(style.measure("LEVEL 12"), 0);
}
