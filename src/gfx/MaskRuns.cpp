/*
 * Turns an image's mask into runs of shown pixels per row and caches them on the image, optionally
 * with ready-coloured copies per palette. MaskRuns::build scans the mask, numbers the shown pixels
 * in row order and then classifies each row with shapeOf. addTint walks those runs in the same
 * order, so one running number locates a pixel in every copy. The free functions reach the cache
 * through runsOf, which checks buffer sizes and rebuilds when the mask buffer or size has changed.
 */
#include "gfx/MaskRuns.h"

#include <new>
#include <utility>

#include "gfx/DrawMode.h"

#include "gfx/Image.h"

namespace {

// 0 hidden, 1 opaque, 2 blended.
inline int kindOf(uint8_t m) { return m == 255 ? 0 : m == 0 ? 1 : 2; }

// Calls run(start, count, kind) for each stretch of one kind in the row,
// hidden ones included.
template <typename Run>
void eachStretch(const uint8_t* row, int width, Run run) {
    // Stretches are as long as possible, so neighbours always differ in kind and their counts add
    // up to width.
    int start = 0;
    while (start < width) {
        const int kind = kindOf(row[start]);
        int end = start + 1;
        while (end < width && kindOf(row[end]) == kind) ++end;
        run(start, end - start, kind);
        start = end;
    }
}

// [soft pixel] opaque run [soft pixel], side by side.
RowShape shapeOf(std::span<const MaskRun> runs) {
    RowShape shape;
    if (runs.empty() || runs.size() > 3) return shape;
    // A hidden gap between two runs means the row is not one stretch.
    for (std::size_t k = 1; k < runs.size(); ++k)
        if (runs[k - 1].start + runs[k - 1].count != runs[k].start) return shape;
    const MaskRun& first = runs.front();
    const MaskRun& last = runs.back();
    // The soft flags may be set even when the row is then refused, so plain must be tested before
    // the other fields are used.
    shape.softLeft = !first.opaque;
    shape.softRight = runs.size() > 1 && !last.opaque;
    // Soft ends at pixels 4 and 10 around an opaque run 5..9 give 3 - 1 - 1 = 1, hence left 4,
    // right 10. A lone soft run gives 0 and is refused, as is a soft end two pixels wide.
    const std::size_t opaqueRuns = runs.size() - shape.softLeft - shape.softRight;
    if (opaqueRuns != 1 || !runs[shape.softLeft].opaque || (shape.softLeft && first.count != 1) ||
        (shape.softRight && last.count != 1))
        return shape;
    shape.shown = first.shown;
    shape.left = first.start;
    shape.right = int16_t(last.start + last.count - 1);
    shape.plain = 1;
    return shape;
}

}  // namespace

std::unique_ptr<MaskRuns> MaskRuns::build(const uint8_t* mask, int width, int height) {
    // Runs store start and count as int16_t, so a wider row could not be described.
    if (mask == nullptr || width <= 0 || height <= 0 || width > INT16_MAX) return nullptr;
    std::unique_ptr<MaskRuns> runs(new (std::nothrow) MaskRuns());
    if (!runs) return nullptr;
    // Counted first, so each table is allocated once at its size.
    std::size_t count = 0;
    for (int y = 0; y < height; ++y)
        eachStretch(mask + static_cast<std::size_t>(y) * width, width, [&count](int, int, int kind) {
            if (kind != 0) ++count;
        });
    // A wholly hidden mask has no runs; one element is allocated all the same.
    runs->runs_.reset(new (std::nothrow) MaskRun[count > 0 ? count : 1]);
    runs->rowStart_.reset(new (std::nothrow) uint32_t[static_cast<std::size_t>(height) + 1]);
    runs->shapes_.reset(new (std::nothrow) RowShape[static_cast<std::size_t>(height)]);
    if (!runs->runs_ || !runs->rowStart_ || !runs->shapes_) return nullptr;
    std::size_t next = 0;
    uint32_t shown = 0;
    for (int y = 0; y < height; ++y) {
        // A row's end is the next row's start, so a hidden row gets two equal entries and an empty
        // span.
        runs->rowStart_[y] = static_cast<uint32_t>(next);
        MaskRun* out = runs->runs_.get();
        const uint8_t* row = mask + static_cast<std::size_t>(y) * width;
        eachStretch(row, width, [out, &next, &shown](int start, int n, int kind) {
            if (kind == 0) return;
            // Mask row 255, 128, 0, 0, 255 gives a soft run at 1 with shown 0 and an opaque run of
            // 2 at 2 with shown 1; the next row then starts at shown 3.
            out[next++] = MaskRun{int16_t(start), int16_t(n), uint8_t(kind == 1), shown};
            shown += static_cast<uint32_t>(n);
        });
    }
    runs->shownCount_ = shown;
    // This closing entry must be in place before the shapes are worked out, because row() of the
    // last row reads it.
    runs->rowStart_[height] = static_cast<uint32_t>(next);
    for (int y = 0; y < height; ++y) runs->shapes_[y] = shapeOf(runs->row(y));
    // Kept only to be compared in describes(); the mask is not read through it again.
    runs->mask_ = mask;
    runs->width_ = width;
    runs->height_ = height;
    runs->runCount_ = count;
    return runs;
}

bool MaskRuns::addTint(const uint32_t* palette, const uint8_t* indices) {
    if (palette == nullptr || indices == nullptr) return false;
    // Palettes are told apart by address, not content. Asking before the slot check lets a palette
    // that already has its copy succeed even when all slots are taken.
    if (tintFor(palette) != nullptr) return true;
    if (tintCount_ == kTints) return false;
    std::unique_ptr<uint8_t[]> colours(new (std::nothrow) uint8_t[shownCount_ * 3 + 1]);
    if (!colours) return false;
    uint8_t* out = colours.get();
    for (int y = 0; y < height_; ++y)
        for (const MaskRun& run : row(y)) {
            const uint8_t* index = indices + static_cast<std::size_t>(y) * width_ + run.start;
            // out runs on across runs and rows without gaps, so pixel i of a run lies at byte
            // (run.shown + i) * 3 of the copy.
            for (int i = 0; i < run.count; ++i, out += 3) {
                // A ramp has 255 entries; a damaged picture may still hold index 255.
                const uint32_t colour = palette[index[i] < 255 ? index[i] : 254];
                // Blue, green, red, the byte order of an image's 24-bit pixels.
                out[0] = uint8_t(colour);
                out[1] = uint8_t(colour >> 8);
                out[2] = uint8_t(colour >> 16);
            }
        }
    // The slot is filled only once the copy is complete, so an early return leaves the existing
    // tints as they were.
    tintPalette_[tintCount_] = palette;
    tint_[tintCount_] = std::move(colours);
    ++tintCount_;
    return true;
}

// Frees the copies, so pointers obtained from tintFor must not be used afterwards.
void MaskRuns::dropTints() {
    for (int i = 0; i < tintCount_; ++i) {
        tint_[i].reset();
        tintPalette_[i] = nullptr;
    }
    tintCount_ = 0;
}

std::size_t MaskRuns::bytes() const {
    return sizeof(MaskRuns) + runCount_ * sizeof(MaskRun) + (static_cast<std::size_t>(height_) + 1) * sizeof(uint32_t) +
           static_cast<std::size_t>(height_) * sizeof(RowShape) +
           static_cast<std::size_t>(tintCount_) * (shownCount_ * 3 + 1);
}

namespace {
MaskRuns* runsOf(const Image& image) {
    const uint8_t* mask = maskData(image);
    const std::size_t area = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                             static_cast<std::size_t>(image.height > 0 ? image.height : 0);
    // build reads width * height mask bytes, so a shorter buffer is turned away first.
    if (mask == nullptr || area == 0 || image.mask->size() < area) return nullptr;
    if (image.maskRuns && image.maskRuns->describes(mask, image.width, image.height)) return image.maskRuns.get();
    // Replaces the old runs along with their tints, which must be requested again. If build fails
    // the cache is left null and the next call tries anew.
    image.maskRuns = MaskRuns::build(mask, image.width, image.height);
    return image.maskRuns.get();
}
}  // namespace

const MaskRuns* maskRunsOf(const Image& image) { return runsOf(image); }

bool tintPicture(const Image& image, const uint32_t* palette) {
    const std::size_t area = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                             static_cast<std::size_t>(image.height > 0 ? image.height : 0);
    // Palette pixels take one byte each, so area is the full size needed. Testing this first
    // avoids building runs for a picture that cannot be tinted.
    if (image.type != DrawMode::Palette || !image.pixels || image.pixels->size() < area) return false;
    MaskRuns* runs = runsOf(image);
    return runs != nullptr && runs->addTint(palette, image.pixels->data());
}

void dropTints(const Image& image) {
    if (image.maskRuns) image.maskRuns->dropTints();
}

// Answers 0 until runs have been built; asking does not build them.
std::size_t drawingCacheBytes(const Image& image) { return image.maskRuns ? image.maskRuns->bytes() : 0; }
