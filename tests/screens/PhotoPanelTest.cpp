// The photo panel: blinds stepping every third frame, closing for a new
// photo or a lower percentage, and photos that load, fall back to photo 1
// or keep the old picture when missing or damaged.
#include "ScreensTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "res/DataCache.h"
#include "res/PhotoKey.h"
#include "screens/PhotoPanel.h"

namespace screenstest {
namespace {

// Each test gets a data folder of its own that starts without photos and writes the ones it needs.
// The panel draws into a canvas added to the store, so reading one canvas pixel tells which
// flat-coloured photo is showing.
class PhotoPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = loadBitmapStore(sharedStoreFolder().string().c_str(), 2);
        ASSERT_NE(store, nullptr);
        const int slot = store->addImage(168, 257, 0, 0, nullptr, nullptr, -1);
        ASSERT_GE(slot, 0);
        canvasId = store->imageCount() + slot;
        panel = std::make_unique<PhotoPanel>(*store, canvasId, dataDir.path());
    }

    void updates(int count) {
        for (int i = 0; i < count; ++i) panel->update();
    }

    // Runs until the blinds rest; false when they never do.
    bool settle() {
        // A full move of the blinds takes 20 steps of three updates. Closing and opening again
        // need about 120, so 200 leaves room. A panel already at rest gets no update at all.
        for (int i = 0; i < 200; ++i) {
            if (panel->mode() == PhotoPanel::Mode::Rest) return true;
            panel->update();
        }
        return false;
    }

    // The canvas's top-left pixel as 0x00RRGGBB.
    uint32_t canvasColour() const {
        const uint8_t* p = pixelData(*store->image(canvasId));
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }

    // Photo `number`, one flat colour, encoded by cjpeg and scrambled.
    bool writePhoto(int number, uint8_t red, uint8_t green, uint8_t blue) {
        const fs::path ppm = dataDir.path() / "in.ppm";
        const fs::path jpg = dataDir.path() / "out.jpg";
        {
            std::ofstream out(ppm, std::ios::binary);
            // The header gives binary colour, width, height and the largest value; three bytes a
            // pixel follow in the order red, green, blue.
            out << "P6\n168 257\n255\n";
            for (int i = 0; i < 168 * 257; ++i) out.put(char(red)).put(char(green)).put(char(blue));
        }
        const std::string command = "cjpeg -quality 95 -outfile '" + jpg.string() + "' '" + ppm.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) return false;
        std::ifstream in(jpg, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Scrambles in place: source and target are the same buffer.
        scramblePhoto(bytes.data(), bytes.data(), bytes.size());
        writeFile(number, bytes);
        return !bytes.empty();
    }

    void writeFile(int number, const std::vector<uint8_t>& bytes) {
        // The name comes from the cache's own rule, so the panel finds the file. Opening it for
        // writing empties an older one, which lets a test replace a photo.
        std::ofstream out(dataDir.path() / DataCache::fileName(uint32_t(number)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    void photosOrSkip() {
        if (std::system("command -v cjpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "cjpeg not installed";
        // Photo 1 is red and photo 2 blue, so a colour check also tells which of the two was
        // loaded.
        ASSERT_TRUE(writePhoto(1, 250, 0, 0));
        ASSERT_TRUE(writePhoto(2, 0, 0, 250));
    }

    // JPEG does not keep colours exactly, so each channel may be off by up to 8. A wanted 250
    // accepts 242 and above.
    static bool near(uint32_t colour, uint32_t wanted) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((colour >> shift) & 0xFF) - int((wanted >> shift) & 0xFF)) > 8) return false;
        return true;
    }

    TempDir dataDir;
    // The panel refers to the store, so it is declared later and destroyed first.
    std::unique_ptr<BitmapStore> store;
    int canvasId = -1;
    std::unique_ptr<PhotoPanel> panel;
};

TEST_F(PhotoPanelTest, StartsClosedOnAWhiteCanvas) {
    EXPECT_EQ(panel->stripImage(), PhotoPanel::closedImage);
    EXPECT_TRUE(panel->stripsVisible());
    EXPECT_EQ(panel->mode(), PhotoPanel::Mode::Rest);
    EXPECT_EQ(canvasColour(), 0xFFFFFFu);
    EXPECT_EQ(panel->photoSprite().x.toInt(), 66);
    EXPECT_EQ(panel->photoSprite().y.toInt(), 58);
}

TEST_F(PhotoPanelTest, FullPercentageOpensOverTwentyStepsThenHides) {
    // Counted from closed, the updates are 2 + 1 + 54 + 3 = 60, which makes 20 steps of three.
    // After 57 the blinds are one step short of open and still drawn.
    panel->setPercentage(100);
    EXPECT_EQ(panel->target(), PhotoPanel::openImage);
    updates(2);
    EXPECT_EQ(panel->stripImage(), PhotoPanel::closedImage) << "a step every third frame";
    updates(1);
    EXPECT_EQ(panel->stripImage(), PhotoPanel::closedImage + 1);
    updates(3 * 18);
    EXPECT_EQ(panel->stripImage(), PhotoPanel::openImage - 1);
    EXPECT_TRUE(panel->stripsVisible());
    updates(3);
    EXPECT_EQ(panel->stripImage(), PhotoPanel::openImage);
    EXPECT_FALSE(panel->stripsVisible());
    ASSERT_TRUE(settle());
    EXPECT_EQ(panel->stripImage(), PhotoPanel::openImage);
}

TEST_F(PhotoPanelTest, PercentagesOutsideTheRangeStayWithinTheStripPictures) {
    // Unlimited, 250 percent would ask for step 50 of 20 and -40 for a step before the closed
    // picture, both outside the strip images.
    for (double percent : {250.0, -40.0}) {
        SCOPED_TRACE(percent);
        panel->setPercentage(percent);
        ASSERT_TRUE(settle());
        EXPECT_GE(panel->stripImage(), PhotoPanel::closedImage);
        EXPECT_LE(panel->stripImage(), PhotoPanel::openImage);
    }
}

TEST_F(PhotoPanelTest, ZeroOnAHalfOpenPanelClosesAndReloadsTheLastPhoto) {
    photosOrSkip();
    panel->selectPhoto(2);
    ASSERT_TRUE(settle());
    ASSERT_EQ(panel->loadedPhoto(), 2);
    panel->setPercentage(50);
    ASSERT_TRUE(settle());
    // Half of the 20 steps.
    EXPECT_EQ(panel->stripImage(), PhotoPanel::closedImage + 10);
    // The photo number stays the same, so a changed colour is the only sign that the file was read
    // again.
    writePhoto(2, 0, 250, 0);  // the file changed: the reload must show it
    panel->setPercentage(0);
    EXPECT_EQ(panel->mode(), PhotoPanel::Mode::Closing);
    ASSERT_TRUE(settle());
    EXPECT_EQ(panel->stripImage(), PhotoPanel::closedImage);
    EXPECT_TRUE(near(canvasColour(), 0x00FA00)) << std::hex << canvasColour();
}

TEST_F(PhotoPanelTest, NewPhotoDuringOpeningLoadsClosedThenAppliesThePercentage) {
    photosOrSkip();
    panel->setPercentage(100);
    // Nine updates make three steps, so the blinds are caught part of the way.
    updates(9);
    ASSERT_EQ(panel->stripImage(), PhotoPanel::closedImage + 3);
    panel->selectPhoto(1);
    // The percentage has to wait: applied now, it would open the blinds over the old picture.
    panel->setPercentage(40);
    EXPECT_EQ(panel->pendingPercent(), 40);
    // The loop cannot run on for ever, because the first update that leaves Closing without the
    // photo fails the check.
    while (panel->loadedPhoto() != 1) {
        ASSERT_EQ(panel->mode(), PhotoPanel::Mode::Closing);
        EXPECT_EQ(canvasColour(), 0xFFFFFFu) << "the picture changes only behind closed blinds";
        panel->update();
    }
    EXPECT_EQ(panel->stripImage(), PhotoPanel::closedImage);
    EXPECT_TRUE(near(canvasColour(), 0xFA0000));
    EXPECT_EQ(panel->mode(), PhotoPanel::Mode::Opening);
    // 40 percent of 20 steps is 8. The waiting percentage is applied in the same update that loads
    // the photo.
    EXPECT_EQ(panel->target(), PhotoPanel::closedImage + 8);
    // A negative value means that no percentage is waiting.
    EXPECT_LT(panel->pendingPercent(), 0);
}

TEST_F(PhotoPanelTest, PhotoFiftyOneLoadsPhotoOne) {
    photosOrSkip();
    // No file for 51 was written, yet photo 1 appears. The number itself leads there: photo 17,
    // missing in the next test, keeps the old picture instead.
    panel->selectPhoto(51);
    ASSERT_TRUE(settle());
    EXPECT_EQ(panel->loadedPhoto(), 1);
    EXPECT_TRUE(near(canvasColour(), 0xFA0000));
}

TEST_F(PhotoPanelTest, MissingOrDamagedPhotoKeepsTheOldPicture) {
    photosOrSkip();
    panel->selectPhoto(2);
    ASSERT_TRUE(settle());
    const uint32_t before = canvasColour();
    ASSERT_TRUE(near(before, 0x0000FA));
    writeFile(3, {0x12, 0x34, 0x56, 0x78});  // not a JPEG
    std::vector<uint8_t> cut;
    {
        std::ifstream in(dataDir.path() / DataCache::fileName(1), std::ios::binary);
        cut.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    cut.resize(20);
    writeFile(4, cut);  // a photo cut off inside its headers
    // Three ways to fail: 3 is no JPEG, 4 breaks off after 20 bytes and 17 has no file. Each time
    // the blinds must still come to rest, and the loaded number stays 2 to match the picture on
    // show.
    for (int number : {3, 4, 17}) {
        SCOPED_TRACE(number);
        panel->selectPhoto(number);
        ASSERT_TRUE(settle());
        EXPECT_EQ(canvasColour(), before);
        EXPECT_EQ(panel->loadedPhoto(), 2);
    }
}

}  // namespace
}  // namespace screenstest
