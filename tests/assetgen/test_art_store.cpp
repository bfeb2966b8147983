// The built generator's art step: the store it writes has every image number
// with the size and draw type the game relies on, and two runs give the same bytes.
#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "res/StoreFormat.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector and no error, so callers have to check the
// size or content themselves.
std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One record as read from a data file. The data pointer refers to bytes owned by
// ParsedStore::files, so it is valid only while that store lives; a copied store would still point
// into the one it was copied from. For types that use a mask record, extra is that mask's record
// number.
struct StoredImage {
    uint16_t type;
    uint16_t width;
    uint16_t height;
    uint32_t extra;
    const uint8_t* data;
};

struct ParsedStore {
    std::vector<std::vector<uint8_t>> files;
    std::vector<StoredImage> records;
    std::vector<int> imageRecords;  // image number -> record number
};

// Reads the index to learn how many data files there are, loads them, then walks each one record
// by record. Record numbers run on from one file to the next. A missing or short index gives an
// empty store, which SetUp then reports.
ParsedStore parseStore(const fs::path& folder) {
    ParsedStore store;
    const std::vector<uint8_t> index = readBytes(folder / storeformat::kIndexFileName);
    if (index.size() < storeformat::kIndexSize) return store;
    const auto header = storeformat::decodeIndex(index.data());
    for (int f = 0; f < header.fileCount; ++f) store.files.push_back(readBytes(folder / storeformat::dataFileName(f)));
    for (const auto& file : store.files) {
        size_t at = 0;
        while (at + storeformat::kRecordHeaderSize <= file.size()) {
            const auto h = storeformat::decodeRecordHeader(file.data() + at);
            // The type in the file is converted first, because the checks and the size calculation
            // below work on the converted value.
            const uint16_t type = storeformat::storedTypeToType(h.type);
            store.records.push_back({type, h.width, h.height, h.extra, file.data() + at + storeformat::kRecordHeaderSize});
            // Records without an image number still take a record number, so the two numberings
            // drift apart. If only the middle one of three records has no image number,
            // imageRecords holds 0 and 2.
            if (storeformat::hasImageNumber(type)) store.imageRecords.push_back(int(store.records.size()) - 1);
            // The step has to cover header and data together, since it starts at the record's
            // header and must land on the next one.
            at += storeformat::recordSize(type, h.width, h.height);
        }
    }
    return store;
}

class ArtStoreTest : public ::testing::Test {
protected:
    // Runs the generator once and parses its output for all the tests. The process id in the
    // folder name keeps simultaneous runs apart, and anything left by an earlier process with the
    // same id is removed first.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("pivolta-art-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        exitCode_ = runGenerator(root_ / "a");
        store_ = std::make_unique<ParsedStore>(parseStore(root_ / "a" / "800x600"));
    }
    static void TearDownTestSuite() {
        store_.reset();
        fs::remove_all(root_);
    }
    // Goes from image number to record number to record without a range check. It relies on SetUp
    // having confirmed 709 images, so 0 to 708 are valid.
    static const StoredImage& image(int number) { return store_->records[size_t(store_->imageRecords[size_t(number)])]; }

    // Every check reads the store by image number; without a whole store there is nothing to read.
    void SetUp() override {
        // A failed assertion in SetUp keeps the test body from running, so no test indexes into an
        // incomplete store.
        ASSERT_EQ(exitCode_, 0) << "the generator failed";
        ASSERT_EQ(store_->imageRecords.size(), 709u);
    }

    static int runGenerator(const fs::path& out) {
        // Both paths are quoted so that the shell keeps a path with spaces in one piece. The raw
        // status from system is only ever compared with 0.
        const std::string command = std::string("\"") + PIVOLTA_BINARY_DIR + "/pivolta-assets\" \"" +
                                    out.string() + "\" --only art";
        return std::system(command.c_str());
    }

    static fs::path root_;
    static int exitCode_;
    static std::unique_ptr<ParsedStore> store_;
};

fs::path ArtStoreTest::root_;
int ArtStoreTest::exitCode_ = -1;
std::unique_ptr<ParsedStore> ArtStoreTest::store_;

TEST_F(ArtStoreTest, TwoRunsWriteIdenticalFiles) {
    ASSERT_EQ(runGenerator(root_ / "b"), 0);
    const fs::path a = root_ / "a" / "800x600";
    const fs::path b = root_ / "b" / "800x600";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(a)) {
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_TRUE(fs::exists(b / entry.path().filename()));
        // Comparing inside EXPECT_TRUE keeps the file contents out of the failure message; the
        // trace above names the file.
        EXPECT_TRUE(readBytes(entry.path()) == readBytes(b / entry.path().filename()));
        ++files;
    }
    // Without a minimum count the loop would pass on an empty folder. A store needs at least its
    // index and one data file.
    EXPECT_GE(files, 2);
}

TEST_F(ArtStoreTest, EveryImageNumberExistsAndMasksResolve) {
    // Data files are loaded only after a full-sized index was found, so this also ensures that the
    // decode below has enough bytes.
    ASSERT_FALSE(store_->files.empty());
    const auto header = storeformat::decodeIndex(readBytes(root_ / "a" / "800x600" / storeformat::kIndexFileName).data());
    // A wrong record size would throw the walk off, and the count would then no longer match the
    // one in the index.
    EXPECT_EQ(header.recordCount, store_->records.size());
    ASSERT_EQ(store_->imageRecords.size(), 709u);
    for (size_t n = 0; n < store_->imageRecords.size(); ++n) {
        const StoredImage& img = image(int(n));
        if (!storeformat::usesMaskRecord(img.type)) continue;
        ASSERT_LT(img.extra, store_->records.size()) << "image " << n;
        const StoredImage& mask = store_->records[img.extra];
        EXPECT_EQ(mask.type, storeformat::Mask) << "image " << n;
        // Later checks index the mask with the picture's own width and height, so the two sizes
        // must agree.
        EXPECT_EQ(mask.width, img.width);
        EXPECT_EQ(mask.height, img.height);
    }
}

// An inclusive range of image numbers that share a type and, where given, a size. Zero means "not
// fixed" only for width and height; a type of 0 is compared like any other.
struct Binding {
    int first;
    int last;
    int type;
    int width;   // 0: not fixed
    int height;  // 0: not fixed
};

TEST_F(ArtStoreTest, BindingSizesAndDrawTypes) {
    // For example, {166, 167, 2, 121, 0} asks that images 166 and 167 have type 2 and width 121,
    // with any height. Numbers in no row, such as 58 to 61, are not checked here.
    const Binding bindings[] = {
        {0, 0, 2, 0, 0},         {1, 21, 14, 1, 1},      {22, 57, 2, 0, 0},      {62, 62, 0, 500, 600},
        {63, 63, 0, 300, 600},   {64, 64, 2, 800, 600},  {65, 66, 2, 734, 20},   {67, 74, 2, 22, 20},
        {77, 78, 14, 1, 1},      {81, 82, 14, 1, 1},     {87, 161, 2, 0, 0},     {162, 162, 0, 800, 600},
        {163, 163, 2, 80, 80},   {164, 164, 2, 50, 50},  {165, 165, 2, 40, 40},  {166, 167, 2, 121, 0},
        {169, 171, 2, 121, 0},   {174, 175, 2, 121, 0},  {185, 185, 2, 300, 341}, {193, 201, 0, 0, 0},
        {205, 213, 0, 0, 0},     {220, 222, 0, 0, 0},    {226, 234, 0, 0, 0},    {251, 251, 0, 491, 600},
        {252, 252, 2, 491, 0},   {253, 253, 2, 0, 600},  {257, 257, 0, 0, 0},    {259, 259, 0, 0, 0},
        {272, 499, 12, 0, 0},    {500, 559, 2, 0, 0},    {560, 583, 12, 0, 0},   {585, 585, 14, 1, 1},
        {590, 590, 2, 105, 0},   {591, 594, 2, 93, 0},   {596, 597, 0, 160, 195}, {629, 629, 14, 0, 0},
        {630, 630, 12, 0, 0},    {631, 631, 2, 80, 80},  {632, 632, 2, 50, 50},  {633, 633, 2, 40, 40},
        {634, 634, 2, 160, 195}, {635, 635, 12, 20, 10}, {636, 636, 12, 10, 20}, {637, 637, 12, 20, 10},
        {638, 638, 12, 10, 20},  {639, 642, 12, 0, 0},   {643, 650, 2, 0, 0},    {651, 651, 2, 20, 20},
        {653, 658, 0, 0, 0},     {659, 661, 2, 0, 0},    {662, 708, 2, 0, 0},
    };
    for (const Binding& b : bindings) {
        for (int n = b.first; n <= b.last; ++n) {
            SCOPED_TRACE(n);
            const StoredImage& img = image(n);
            EXPECT_EQ(img.type, b.type);
            if (b.width) { EXPECT_EQ(img.width, b.width); }
            if (b.height) { EXPECT_EQ(img.height, b.height); }
        }
    }
    EXPECT_GE(image(0).width, 772);
}

TEST_F(ArtStoreTest, PlateCaptionsShareTheCapsHeight) {
    const int height = image(188).height;
    EXPECT_EQ(image(189).height, height);
    // Each number starts a run of three, so 193 stands for 193, 194 and 195.
    for (int first : {193, 196, 199, 205, 208, 211, 220, 226, 229, 232})
        for (int n = first; n < first + 3; ++n) EXPECT_EQ(image(n).height, height) << n;
}

TEST_F(ArtStoreTest, GlyphFontsKeepOneHeightEach) {
    // The height is compared with a member of the same font, so it may change as long as the whole
    // range changes with it.
    for (int n = 22; n <= 57; ++n) EXPECT_EQ(image(n).height, image(48).height) << n;
    for (int n = 662; n <= 708; ++n) EXPECT_EQ(image(n).height, image(662).height) << n;
}

TEST_F(ArtStoreTest, EveryDrawnPictureShowsSomething) {
    // A painter that silently drew nothing (a missing face, a path outside the
    // picture) leaves a fully transparent picture behind.
    for (size_t n = 0; n < store_->imageRecords.size(); ++n) {
        const StoredImage& img = image(int(n));
        if (img.width == 1 && img.height == 1) continue;  // the unused numbers
        const uint8_t* mask = nullptr;
        if (img.type == storeformat::Shadow) mask = img.data;
        else if (storeformat::usesMaskRecord(img.type)) mask = store_->records[img.extra].data;
        // Types with neither coverage of their own nor a mask record have nothing to test here.
        if (mask == nullptr) continue;
        size_t shown = 0;
        // Values below 128 are more than half opaque, so a picture made only of faint pixels fails
        // as well.
        for (size_t i = 0; i < size_t(img.width) * img.height; ++i) shown += mask[i] < 128;
        EXPECT_GT(shown, 0u) << "image " << n;
    }
}

TEST_F(ArtStoreTest, PaletteIndicesStayInsideTheColourRamp) {
    for (size_t n = 0; n < store_->imageRecords.size(); ++n) {
        const StoredImage& img = image(int(n));
        if (img.type != storeformat::Palette) continue;
        // The ramp has 255 entries, so 254 is the last valid index.
        for (size_t i = 0; i < size_t(img.width) * img.height; ++i) ASSERT_LE(img.data[i], 254) << "image " << n;
    }
}

}  // namespace
