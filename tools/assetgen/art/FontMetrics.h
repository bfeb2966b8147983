#pragma once
// Layout of the metrics row of the proportional font picture (image 0), shared
// by the painter and its checks.
#include <cstdint>
#include <vector>

namespace assetgen::art {

inline constexpr int kFirstFontCode = 32;
inline constexpr int kLastFontCode = 127;
inline constexpr int kFontMetricsBytes = 4 + 8 * (kLastFontCode - kFirstFontCode + 1);  // 772

struct GlyphEntry {
    int srcX = 0;
    int before = 0;
    int width = 0;
    int after = 0;
};

struct FontMetrics {
    int heightA = 0;
    int heightB = 0;
    GlyphEntry glyphs[kLastFontCode - kFirstFontCode + 1];
};

// Reads row 0 of a font mask (at least kFontMetricsBytes long).
inline FontMetrics readFontMetrics(const std::vector<uint8_t>& mask) {
    auto s16 = [&](int offset) { return int(int16_t(uint16_t(mask[size_t(offset)] | (mask[size_t(offset) + 1] << 8)))); };
    FontMetrics m;
    m.heightA = s16(0);
    m.heightB = s16(2);
    for (int i = 0; i <= kLastFontCode - kFirstFontCode; ++i)
        m.glyphs[i] = {s16(4 + 8 * i), s16(6 + 8 * i), s16(8 + 8 * i), s16(10 + 8 * i)};
    return m;
}

}  // namespace assetgen::art
