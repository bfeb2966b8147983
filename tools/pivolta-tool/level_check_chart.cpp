#include "level_check_chart.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/PngFile.h"

namespace levelcheck {
namespace {

constexpr int kWidth = 960;
constexpr int kPanel = 260;
constexpr int kMargin = 20;
constexpr int kHeight = 2 * kPanel + 3 * kMargin;

struct Rgb {
    uint8_t r, g, b;
};

constexpr std::array<Rgb, 4> kSeriesColours{{{40, 90, 220}, {30, 160, 70}, {240, 150, 30}, {210, 40, 40}}};
constexpr Rgb kGrid{225, 225, 225};
constexpr Rgb kAxis{120, 120, 120};

class Canvas {
public:
    Canvas() : pixels_(size_t(kWidth) * kHeight * 4, 255) {}

    // Kept out of line: g++ 12 at -O3 (the benchmark build) inlines it into
    // the drawing loops and then reports a write before the canvas that the
    // bounds check rules out.
    [[gnu::noinline]] void dot(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        uint8_t* p = &pixels_[(size_t(y) * kWidth + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }

    // A line two pixels thick, stepped along its longer extent.
    void line(int x0, int y0, int x1, int y1, Rgb c) {
        const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
        for (int i = 0; i <= steps; ++i) {
            const int x = x0 + (x1 - x0) * i / steps;
            const int y = y0 + (y1 - y0) * i / steps;
            dot(x, y, c), dot(x + 1, y, c), dot(x, y + 1, c);
        }
    }

    bool save(const std::string& path) const {
        return platform::writePng(path, pixels_.data(), kWidth * 4, kWidth, kHeight, platform::PngPixels::Rgba32);
    }

private:
    std::vector<uint8_t> pixels_;
};

int seriesOf(const LevelSummary& s) { return (s.player == PlayerKind::Casual ? 2 : 0) + (s.mode != 0 ? 1 : 0); }

void drawPanel(Canvas& canvas, int top, int gridStep, int top_value, int levels) {
    for (int v = 0; v <= top_value; v += gridStep) {
        const int y = top + kPanel - v * kPanel / top_value;
        canvas.line(kMargin, y, kWidth - kMargin, y, v == 0 ? kAxis : kGrid);
    }
    for (int l = 0; l < levels; l += 8) {
        const int x = kMargin + l * (kWidth - 2 * kMargin) / std::max(levels - 1, 1);
        canvas.line(x, top, x, top + kPanel, kGrid);
    }
}

}  // namespace

bool writeChart(const std::string& path, const std::vector<LevelSummary>& lines) {
    int levels = 1;
    int mostTurns = 25;
    for (const LevelSummary& s : lines) {
        levels = std::max(levels, s.level + 1);
        mostTurns = std::max(mostTurns, s.medianTurns);
    }
    mostTurns = (mostTurns + 24) / 25 * 25;
    Canvas canvas;
    const int winTop = kMargin;
    const int turnTop = 2 * kMargin + kPanel;
    drawPanel(canvas, winTop, 25, 100, levels);
    drawPanel(canvas, turnTop, 25, mostTurns, levels);
    auto xOf = [&](int level) { return kMargin + level * (kWidth - 2 * kMargin) / std::max(levels - 1, 1); };
    for (int series = 0; series < 4; ++series) {
        const LevelSummary* last = nullptr;
        for (const LevelSummary& s : lines) {
            if (seriesOf(s) != series || s.runs == 0) continue;
            if (last) {
                const Rgb c = kSeriesColours[size_t(series)];
                canvas.line(xOf(last->level), winTop + kPanel - last->won * kPanel / last->runs, xOf(s.level),
                            winTop + kPanel - s.won * kPanel / s.runs, c);
                canvas.line(xOf(last->level), turnTop + kPanel - last->medianTurns * kPanel / mostTurns,
                            xOf(s.level), turnTop + kPanel - s.medianTurns * kPanel / mostTurns, c);
            }
            last = &s;
        }
    }
    return canvas.save(path);
}

}  // namespace levelcheck
