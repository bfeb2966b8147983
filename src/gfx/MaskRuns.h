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
};

// Where a masked picture shows, row by row, worked out once from its mask.
// The board's tinted pieces are hard-edged shapes: about half of each row is
// hidden, most of the rest opaque and only a pixel or two at the edges
// blended. Drawing through the runs steps over the hidden part, copies the
// opaque part and blends only those edge pixels, where sorting the row by
// blocks at each draw would blend whole blocks around every edge.
class MaskRuns {
public:
    // Null when the memory cannot be had; mask holds width x height bytes.
    static std::unique_ptr<MaskRuns> build(const uint8_t* mask, int width, int height);

    std::span<const MaskRun> row(int y) const {
        return {runs_.get() + rowStart_[y], runs_.get() + rowStart_[y + 1]};
    }
    // True when built from this mask buffer at this size.
    bool describes(const uint8_t* mask, int width, int height) const {
        return mask == mask_ && width == width_ && height == height_;
    }
    // Memory held, for the budget.
    std::size_t bytes() const;

private:
    MaskRuns() = default;

    const uint8_t* mask_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::size_t runCount_ = 0;
    std::unique_ptr<MaskRun[]> runs_;
    std::unique_ptr<uint32_t[]> rowStart_;  // height + 1 entries into runs_
};

// The runs of the image's mask, built at its first use and kept with the
// image (dropped with it, or rebuilt when it gets another mask buffer or
// size). Null when the image has no usable mask or the memory cannot be had.
// A mask whose bytes change in place after its first use would keep stale
// runs: only pictures that never change are drawn this way (the bitmap
// store's palette pictures).
const MaskRuns* maskRunsOf(const Image& image);
