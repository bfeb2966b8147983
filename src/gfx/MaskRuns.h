#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class Image;

// One stretch of a mask row where the picture shows: every byte 0 (opaque,
// the picture's own colour lands unchanged) or every byte 1..254 (blended).
struct MaskRun {
    int16_t start;  // first pixel of the run in its row
    int16_t count;
    uint8_t opaque;
    uint32_t shown;  // how many pixels of the picture show before it (row by row)
};

// A row that shows as one stretch, opaque but for at most one soft pixel at
// each end (every row of a hard-edged shape), drawn as two blends and a copy.
struct RowShape {
    uint32_t shown = 0;  // how many pixels of the picture show before the row
    int16_t left = 0;    // first and last pixel shown
    int16_t right = -1;
    uint8_t plain = 0;   // the row has that form
    uint8_t softLeft = 0;
    uint8_t softRight = 0;
};

// Where a masked picture shows, row by row, worked out once from its mask.
// The board's tinted pieces are hard-edged shapes: about half of each row is
// hidden, most of the rest opaque and only a pixel or two at the edges
// blended. Drawing through the runs steps over the hidden part, copies the
// opaque part and blends only those edge pixels, where sorting the row by
// blocks at each draw would blend whole blocks around every edge.
//
// Tinted copies: a palette picture drawn often in the same few colours (the
// board's piece bodies) may also keep, per palette, the colours of its shown
// pixels already looked up, packed run after run. Drawing it in that palette
// is then the masked rule on ready colours: the opaque runs are plain copies.
// Copies are made only on request (tintPicture, by the game when a level's
// pieces are known), never while drawing, and go with the runs: when the
// image dies, gets another mask buffer or size, or by dropTints. A palette
// must keep its colours while a copy made from it is kept (the game's ramps
// are built once and never change).
class MaskRuns {
public:
    static constexpr int kTints = 8;

    // Null when the memory cannot be had; mask holds width x height bytes.
    static std::unique_ptr<MaskRuns> build(const uint8_t* mask, int width, int height);

    std::span<const MaskRun> row(int y) const {
        return {runs_.get() + rowStart_[y], runs_.get() + rowStart_[y + 1]};
    }
    const RowShape& shape(int y) const { return shapes_[y]; }
    // True when built from this mask buffer at this size.
    bool describes(const uint8_t* mask, int width, int height) const {
        return mask == mask_ && width == width_ && height == height_;
    }
    // The shown pixels' colours in palette, 3 bytes each in run order; null
    // when no copy was made for it.
    const uint8_t* tintFor(const uint32_t* palette) const {
        for (int i = 0; i < tintCount_; ++i)
            if (tintPalette_[i] == palette) return tint_[i].get();
        return nullptr;
    }
    // Looks up the colours of indices (the picture's 8-bit pixels) once; false
    // when every slot is taken or the memory cannot be had.
    bool addTint(const uint32_t* palette, const uint8_t* indices);
    void dropTints();
    // Memory held, tinted copies included, for the budget.
    std::size_t bytes() const;

private:
    MaskRuns() = default;

    const uint8_t* mask_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::size_t runCount_ = 0;
    std::size_t shownCount_ = 0;
    std::unique_ptr<MaskRun[]> runs_;
    std::unique_ptr<uint32_t[]> rowStart_;  // height + 1 entries into runs_
    std::unique_ptr<RowShape[]> shapes_;     // one per row
    int tintCount_ = 0;
    const uint32_t* tintPalette_[kTints] = {};
    std::unique_ptr<uint8_t[]> tint_[kTints];
};

// The runs of the image's mask, built at its first use and kept with the
// image (dropped with it, or rebuilt when it gets another mask buffer or
// size). Null when the image has no usable mask or the memory cannot be had.
// A mask whose bytes change in place after its first use would keep stale
// runs: only pictures that never change are drawn this way (the bitmap
// store's palette pictures).
const MaskRuns* maskRunsOf(const Image& image);

// Makes the image's tinted copy for palette (see MaskRuns); false when it is
// not a whole palette picture with a mask, or there is no room for the copy.
bool tintPicture(const Image& image, const uint32_t* palette);
// Drops the image's tinted copies (the runs stay).
void dropTints(const Image& image);
// Bytes the image keeps for drawing beyond its own buffers: runs and copies.
std::size_t drawingCacheBytes(const Image& image);
