#include "gfx/MaskRuns.h"

#include <new>

#include "gfx/Image.h"

namespace {

// 0 hidden, 1 opaque, 2 blended.
inline int kindOf(uint8_t m) { return m == 255 ? 0 : m == 0 ? 1 : 2; }

// Calls run(start, count, kind) for each stretch of one kind in the row,
// hidden ones included.
template <typename Run>
void eachStretch(const uint8_t* row, int width, Run run) {
    int start = 0;
    while (start < width) {
        const int kind = kindOf(row[start]);
        int end = start + 1;
        while (end < width && kindOf(row[end]) == kind) ++end;
        run(start, end - start, kind);
        start = end;
    }
}

}  // namespace

std::unique_ptr<MaskRuns> MaskRuns::build(const uint8_t* mask, int width, int height) {
    if (mask == nullptr || width <= 0 || height <= 0 || width > INT16_MAX) return nullptr;
    std::unique_ptr<MaskRuns> runs(new (std::nothrow) MaskRuns());
    if (!runs) return nullptr;
    // Counted first, so each table is allocated once at its size.
    std::size_t count = 0;
    for (int y = 0; y < height; ++y)
        eachStretch(mask + static_cast<std::size_t>(y) * width, width, [&count](int, int, int kind) {
            if (kind != 0) ++count;
        });
    runs->runs_.reset(new (std::nothrow) MaskRun[count > 0 ? count : 1]);
    runs->rowStart_.reset(new (std::nothrow) uint32_t[static_cast<std::size_t>(height) + 1]);
    if (!runs->runs_ || !runs->rowStart_) return nullptr;
    std::size_t next = 0;
    for (int y = 0; y < height; ++y) {
        runs->rowStart_[y] = static_cast<uint32_t>(next);
        MaskRun* out = runs->runs_.get();
        eachStretch(mask + static_cast<std::size_t>(y) * width, width, [out, &next](int start, int n, int kind) {
            if (kind != 0) out[next++] = MaskRun{int16_t(start), int16_t(n), uint8_t(kind == 1)};
        });
    }
    runs->rowStart_[height] = static_cast<uint32_t>(next);
    runs->mask_ = mask;
    runs->width_ = width;
    runs->height_ = height;
    runs->runCount_ = count;
    return runs;
}

std::size_t MaskRuns::bytes() const {
    return sizeof(MaskRuns) + runCount_ * sizeof(MaskRun) + (static_cast<std::size_t>(height_) + 1) * sizeof(uint32_t);
}

const MaskRuns* maskRunsOf(const Image& image) {
    const uint8_t* mask = maskData(image);
    const std::size_t area = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                             static_cast<std::size_t>(image.height > 0 ? image.height : 0);
    if (mask == nullptr || area == 0 || image.mask->size() < area) return nullptr;
    if (image.maskRuns && image.maskRuns->describes(mask, image.width, image.height)) return image.maskRuns.get();
    image.maskRuns = MaskRuns::build(mask, image.width, image.height);
    return image.maskRuns.get();
}
