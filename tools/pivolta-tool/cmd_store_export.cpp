// store-export DIR OUT: every picture of a bitmap store as OUT/NNNN.png, plus
// OUT/contact-sheet.png showing them all with their image numbers.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ToolCommand.h"
#include "cmd_store_picture.h"
#include "game/TrianglePalette.h"
#include "res/BitmapStore.h"

namespace {

using storetool::RgbaPicture;

constexpr int kColumns = 16;
constexpr int kThumb = 96;
constexpr int kGap = 8;
constexpr int kDigitScale = 2;
// Five digit rows at scale 2 plus 6 pixels of spacing make 16, so a cell is 96 + 8 = 104 wide and
// 96 + 16 + 8 = 120 high.
constexpr int kLabelHeight = 5 * kDigitScale + 6;
constexpr int kCellWidth = kThumb + kGap;
constexpr int kCellHeight = kThumb + kLabelHeight + kGap;

// Pads to four digits, so 7 becomes 0007.png and files sort by number; a longer number simply
// takes more digits.
std::string pictureName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "%04d.png", index);
    return name;
}

// A light checkerboard, so that transparency and shadows show.
RgbaPicture emptySheet(int count) {
    // Rounds up, so 17 pictures need (17 + 15) / 16 = 2 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // Each cell carries its gap on the right and below; the extra kGap supplies the left and top
    // border. An empty store still gets one row.
    RgbaPicture sheet(kColumns * kCellWidth + kGap, std::max(1, rows) * kCellHeight + kGap);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            uint8_t* p = sheet.at(x, y);
            const uint8_t grey = ((x / 8 + y / 8) & 1) ? 0xD8 : 0xF0;
            p[0] = p[1] = p[2] = grey;
            p[3] = 255;
        }
    return sheet;
}

// The cell follows from the image number alone, so a skipped number leaves its cell blank. Index
// 17 is column 1, row 1: left = 8 + 104 = 112, top = 8 + 120 = 128.
void placeOnSheet(RgbaPicture& sheet, const RgbaPicture& picture, int index) {
    const int left = kGap + (index % kColumns) * kCellWidth;
    const int top = kGap + (index / kColumns) * kCellHeight;
    // Small pictures grow at most four times: a 10 x 10 one becomes 40 x 40 and is centred 28
    // pixels into the 96-pixel square.
    const RgbaPicture thumb = storetool::fitInto(picture, kThumb, kThumb, 4);
    storetool::drawOver(sheet, thumb, left + (kThumb - thumb.width) / 2, top + (kThumb - thumb.height) / 2);
    const int labelLeft = left + (kThumb - storetool::numberWidth(index, kDigitScale)) / 2;
    storetool::drawNumber(sheet, index, labelLeft, top + kThumb + 3, kDigitScale);
}

int runStoreExport(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pivolta-tool store-export DIR OUT\n");
        return 2;
    }
    bool damaged = false;
    // The loader reports trouble through this callback. A store that still loads is exported all
    // the same, and the damage shows only in the final exit code.
    auto store = loadBitmapStore(argv[1], 0, [&damaged](const std::string& text, const std::string& caption) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        damaged = true;
    });
    if (!store) return 1;
    const std::filesystem::path out(argv[2]);
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }

    // Palette pictures are grey brightness; show them in the game's first
    // palette colour, the one a new game starts with.
    ColourRamp tint;
    buildColourRamp(kPaletteColours[0], tint);
    RgbaPicture sheet = emptySheet(store->imageCount());
    bool written = true;
    for (int i = 0; i < store->imageCount(); ++i) {
        if (store->image(i) == nullptr) continue;  // a number without a picture (damaged record)
        const RgbaPicture picture = storetool::toRgba(*store->image(i), tint);
        if (!storetool::writePng((out / pictureName(i)).string(), picture)) {
            std::fprintf(stderr, "cannot write %s\n", (out / pictureName(i)).c_str());
            // One failed file does not stop the export; the remaining pictures and the sheet are
            // still attempted, and the exit code becomes 1.
            written = false;
        }
        placeOnSheet(sheet, picture, i);
    }
    if (!storetool::writePng((out / "contact-sheet.png").string(), sheet)) {
        std::fprintf(stderr, "cannot write %s\n", (out / "contact-sheet.png").c_str());
        written = false;
    }
    return written && !damaged ? 0 : 1;
}

tool::ToolCommandRegistration reg{{"store-export", "DIR OUT", &runStoreExport}};

}  // namespace
