#include "gfx/MaskedRow.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gfx/MaskRuns.h"

namespace {

// Pixels per pass over the expanded mask: bounds the stack buffer.
constexpr int chunkPixels = 256;

// The processors the game runs on differ; the loader picks the widest clone
// this one supports (the loops are the same, only the vector width differs).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PV_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define PV_VECTOR_CLONES
#endif

// Bytes of one step of the widest vector loop, and pixels of one step of the
// mask spreading.
constexpr int stepBytes = 32;
constexpr int spreadStep = 16;

// The rule on one channel byte: d the destination, s the source, m the mask
// byte of its pixel. (d - s) * m is split into d * m and s * m, both below
// 65536, so each lane needs only 16 bits: with A = d * m and B = s * m,
//   floor((A - B) / 256) = (A >> 8) - (B >> 8) - (low byte of A < low byte of B),
// the last term being the borrow of the low bytes.
inline __attribute__((always_inline)) uint8_t blendByte(uint8_t d, uint8_t s, uint8_t mask) {
    const uint16_t m = mask;
    const uint16_t a = uint16_t(d * m);
    const uint16_t b = uint16_t(s * m);
    const uint8_t borrow = (a & 0xFF) < (b & 0xFF) ? 1 : 0;
    const uint8_t blended = uint8_t(s + (a >> 8) - (b >> 8) - borrow);
    return m == 255 ? d : blended;
}

// out[k] = the rule on dst[k], src[k] with masks[k], for count bytes; out may
// be dst itself.
inline __attribute__((always_inline)) void blendBytes(uint8_t* out, const uint8_t* dst, const uint8_t* __restrict src,
                                                      const uint8_t* __restrict masks, int count) {
    for (int k = 0; k < count; ++k) out[k] = blendByte(dst[k], src[k], masks[k]);
}

// The rule on n pixels (n <= chunkPixels). The mask is first spread to one
// byte per channel, so the blend is one loop over bytes. The game's runs are
// short, a few dozen pixels, where a vector loop's scalar remainder would
// cost more than its vector part; so both loops end with one whole step laid
// over the last bytes instead. Spreading that step again writes the same
// bytes; the blend's last step is worked out before the loop from the
// untouched pixels and stored after it, so the bytes both cover get the same
// value either way.
PV_VECTOR_CLONES
void blendChunk(uint8_t* __restrict dst, const uint8_t* __restrict src, const uint8_t* __restrict mask, int n) {
    uint8_t masks[chunkPixels * 3];
    const int spreadWhole = n >= spreadStep ? n / spreadStep * spreadStep : n;
    for (int i = 0; i < spreadWhole; ++i) {
        masks[3 * i] = mask[i];
        masks[3 * i + 1] = mask[i];
        masks[3 * i + 2] = mask[i];
    }
    if (spreadWhole < n) {
        const int from = n - spreadStep;
        for (int i = 0; i < spreadStep; ++i) {
            masks[3 * (from + i)] = mask[from + i];
            masks[3 * (from + i) + 1] = mask[from + i];
            masks[3 * (from + i) + 2] = mask[from + i];
        }
    }
    const int count = 3 * n;
    const int whole = count / stepBytes * stepBytes;
    if (whole == count || count < stepBytes) {
        blendBytes(dst, dst, src, masks, count);
        return;
    }
    const int from = count - stepBytes;
    uint8_t last[stepBytes];
    blendBytes(last, dst + from, src + from, masks + from, stepBytes);
    blendBytes(dst, dst, src, masks, whole);
    std::memcpy(dst + from, last, stepBytes);
}

// Pixels per block when sorting a row by its mask.
constexpr int blockPixels = 16;

enum class Coverage { Hidden, Opaque, Mixed };

// Hidden: every mask byte 255 (the rule keeps the destination); Opaque:
// every byte 0 (the rule gives the source exactly); else Mixed.
Coverage coverageOf(const uint8_t* mask, int n) {
    if (n >= 8) {
        // A whole block, the usual case, or a row's last part of at least
        // eight pixels: two 64-bit words answer at once (overlapping when
        // the part is shorter than a block, which changes no answer).
        uint64_t low, high;
        std::memcpy(&low, mask, 8);
        std::memcpy(&high, mask + n - 8, 8);
        return (low & high) == ~uint64_t{0} ? Coverage::Hidden : (low | high) == 0 ? Coverage::Opaque : Coverage::Mixed;
    }
    uint8_t all = 255, any = 0;
    for (int i = 0; i < n; ++i) {
        all &= mask[i];
        any |= mask[i];
    }
    return all == 255 ? Coverage::Hidden : any == 0 ? Coverage::Opaque : Coverage::Mixed;
}

// True when all 2 * blockPixels bytes from mask are value (0 or 0xFF).
inline bool sameBytes(const uint8_t* mask, uint8_t value) {
    uint64_t w[4];
    std::memcpy(w, mask, sizeof w);
    const uint64_t all = value ? ~uint64_t{0} : 0;
    return ((w[0] ^ all) | (w[1] ^ all) | (w[2] ^ all) | (w[3] ^ all)) == 0;
}

// The game's pictures are mostly whole shapes with soft edges: inside a
// shape the mask is 0, around it 255, and only the edges lie between. The
// row is cut into runs of blocks of one coverage; hidden runs are stepped
// over, opaque runs copied by copy(first, n) and only mixed runs blended by
// blend(first, n), each at most chunkPixels long.
template <typename Copy, typename Blend>
void eachRun(const uint8_t* mask, int count, Copy copy, Blend blend) {
    const auto blockAt = [count](int i) { return count - i < blockPixels ? count - i : blockPixels; };
    int first = 0;
    Coverage kind = coverageOf(mask, blockAt(0));
    while (first < count) {
        int end = first + blockAt(first);
        // Wide hidden or opaque stretches (a frame's clear middle) are
        // stepped over two blocks at a time.
        if (kind != Coverage::Mixed) {
            const uint8_t value = kind == Coverage::Hidden ? 0xFF : 0;
            while (count - end >= 2 * blockPixels && sameBytes(mask + end, value)) end += 2 * blockPixels;
        }
        Coverage next = kind;
        while (end < count) {
            next = coverageOf(mask + end, blockAt(end));
            if (next != kind || (kind == Coverage::Mixed && end - first + blockPixels > chunkPixels)) break;
            end += blockAt(end);
        }
        if (kind == Coverage::Opaque) copy(first, end - first);
        if (kind == Coverage::Mixed) blend(first, end - first);
        first = end;
        kind = next;
    }
}

// The rule on one pixel whose mask m is below 255, channel by channel.
inline void blendPixel(uint8_t* d, int s0, int s1, int s2, int m) {
    d[0] = uint8_t(s0 + (((d[0] - s0) * m) >> 8));
    d[1] = uint8_t(s1 + (((d[1] - s1) * m) >> 8));
    d[2] = uint8_t(s2 + (((d[2] - s2) * m) >> 8));
}

// Soft runs shorter than this are blended pixel by pixel.
constexpr int shortRun = 8;

// The palette rule's two halves on pixels [first, first + n) of a row, with
// dst, indices and mask all at the row's pixel 0.
struct PaletteRow {
    uint8_t* dst;
    const uint8_t* indices;
    const uint8_t* mask;
    const uint32_t* palette;

    // A ramp has 255 entries; a damaged picture may still hold index 255.
    uint32_t colourAt(int i) const {
        const uint8_t index = indices[i];
        return palette[index < 255 ? index : 254];
    }

    // A colour is written as one 32-bit word whose top byte lands on the next
    // pixel's first byte, which the next step overwrites; only the run's last
    // pixel is written byte by byte, so nothing past the run changes.
    void copy(int first, int n) const {
        const int last = first + n - 1;
        for (int i = first; i < last; ++i) {
            const uint32_t colour = colourAt(i);
            std::memcpy(dst + 3 * i, &colour, 4);
        }
        const uint32_t colour = colourAt(last);
        dst[3 * last] = uint8_t(colour);
        dst[3 * last + 1] = uint8_t(colour >> 8);
        dst[3 * last + 2] = uint8_t(colour >> 16);
    }

    // Pixel by pixel: the soft edge of a hard shape is a pixel or two, where
    // setting up the vector loop would cost more than the blend.
    void blendEach(int first, int n) const {
        for (int i = first; i < first + n; ++i) {
            const uint32_t colour = colourAt(i);
            blendPixel(dst + 3 * i, uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16), mask[i]);
        }
    }

    // n <= chunkPixels. The palette colours are laid out as a picture row
    // first (with one spare byte for the last word), so the blend itself is
    // the masked rule's.
    void blend(int first, int n) const {
        uint8_t colours[chunkPixels * 3 + 1];
        for (int i = 0; i < n; ++i) {
            const uint32_t colour = colourAt(first + i);
            std::memcpy(colours + 3 * i, &colour, 4);
        }
        blendChunk(dst + 3 * first, colours, mask + first, n);
    }
};

}  // namespace

void blendPaletteRow(uint8_t* dst, const uint8_t* indices, const uint8_t* mask, const uint32_t* palette, int count) {
    const PaletteRow row{dst, indices, mask, palette};
    eachRun(
        mask, count, [&row](int first, int n) { row.copy(first, n); },
        [&row](int first, int n) { row.blend(first, n); });
}

void blendPaletteRuns(uint8_t* dst, const uint8_t* indices, const uint8_t* mask, const uint32_t* palette,
                      std::span<const MaskRun> runs, int from, int to) {
    // Pixel 0 of this row is the source's column from.
    const PaletteRow row{dst, indices + from, mask + from, palette};
    for (const MaskRun& run : runs) {
        if (run.start >= to) break;
        const int first = (run.start > from ? run.start : from) - from;
        const int end = (run.start + run.count < to ? run.start + run.count : to) - from;
        if (first >= end) continue;
        if (run.opaque) {
            row.copy(first, end - first);
            continue;
        }
        if (end - first < shortRun) {
            row.blendEach(first, end - first);
            continue;
        }
        for (int i = first; i < end; i += chunkPixels) row.blend(i, end - i < chunkPixels ? end - i : chunkPixels);
    }
}

void blendMaskedRow(uint8_t* dst, const uint8_t* src, const uint8_t* mask, int count) {
    eachRun(
        mask, count, [dst, src](int first, int n) { std::memcpy(dst + 3 * first, src + 3 * first, std::size_t(n) * 3); },
        [dst, src, mask](int first, int n) {
            // Two blocks or less (the slanted edges of a hard shape, a
            // clipped sliver): pixel by pixel, where spreading the mask for
            // the vector loop would cost more than the blend. Such runs are
            // mostly hidden or opaque pixels, which cost a test or a copy.
            if (n > 2 * blockPixels) {
                blendChunk(dst + 3 * first, src + 3 * first, mask + first, n);
                return;
            }
            for (int i = first; i < first + n; ++i) {
                const int m = mask[i];
                if (m == 255) continue;
                const uint8_t* s = src + 3 * i;
                uint8_t* d = dst + 3 * i;
                if (m == 0) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                } else {
                    blendPixel(d, s[0], s[1], s[2], m);
                }
            }
        });
}

namespace {

// Copies bytes (3 or more, a whole number of pixels) with fixed-size moves,
// the last one laid over the end: the game's opaque runs are a few dozen
// bytes, where a call to memcpy would cost more than the copy.
inline void copyRun(uint8_t* d, const uint8_t* s, std::size_t bytes) {
    if (bytes >= 16) {
        const std::size_t last = bytes - 16;
        for (std::size_t i = 0; i < last; i += 16) std::memcpy(d + i, s + i, 16);
        std::memcpy(d + last, s + last, 16);
    } else if (bytes >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + bytes - 8, s + bytes - 8, 8);
    } else if (bytes >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + bytes - 4, s + bytes - 4, 4);
    } else {
        std::memcpy(d, s, 2);
        d[2] = s[2];
    }
}

}  // namespace

void blendMaskedRuns(uint8_t* dst, std::ptrdiff_t pitch, const uint8_t* colours, const uint8_t* mask,
                     const MaskRuns& runs, int width, int top, int rows, int from, int to) {
    mask += static_cast<std::ptrdiff_t>(top) * width;
    for (int y = top; y < top + rows; ++y, dst += pitch, mask += width) {
        // The usual row of a hard-edged shape, whole inside the columns drawn.
        const RowShape& shape = runs.shape(y);
        if (shape.plain && shape.left >= from && shape.right < to) {
            uint8_t* d = dst + 3 * static_cast<std::ptrdiff_t>(shape.left - from);
            const uint8_t* s = colours + 3 * static_cast<std::size_t>(shape.shown);
            int n = shape.right - shape.left + 1;
            if (shape.softLeft) {
                blendPixel(d, s[0], s[1], s[2], mask[shape.left]);
                d += 3;
                s += 3;
                --n;
            }
            if (shape.softRight) {
                --n;
                blendPixel(d + 3 * n, s[3 * n], s[3 * n + 1], s[3 * n + 2], mask[shape.right]);
            }
            copyRun(d, s, static_cast<std::size_t>(n) * 3);
            continue;
        }
        for (const MaskRun& run : runs.row(y)) {
            if (run.start >= to) break;
            const int first = run.start > from ? run.start : from;
            const int end = run.start + run.count < to ? run.start + run.count : to;
            if (first >= end) continue;
            const int n = end - first;
            uint8_t* d = dst + 3 * static_cast<std::ptrdiff_t>(first - from);
            const uint8_t* s =
                colours + 3 * (static_cast<std::size_t>(run.shown) + static_cast<std::size_t>(first - run.start));
            if (run.opaque) {
                copyRun(d, s, static_cast<std::size_t>(n) * 3);
                continue;
            }
            const uint8_t* m = mask + first;
            if (n < shortRun) {
                for (int i = 0; i < n; ++i) blendPixel(d + 3 * i, s[3 * i], s[3 * i + 1], s[3 * i + 2], m[i]);
                continue;
            }
            for (int i = 0; i < n; i += chunkPixels)
                blendChunk(d + 3 * i, s + 3 * i, m + i, n - i < chunkPixels ? n - i : chunkPixels);
        }
    }
}
