#include "level_check_chart.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/PngFile.h"

namespace levelcheck {
namespace {

constexpr int kWidth = 960;
constexpr int kPanel = 260;
constexpr int kMargin = 20;
constexpr int kLeft = 56;    // room for the value labels
constexpr int kLabels = 22;  // room for the level numbers under a panel
constexpr int kHeight = 2 * kPanel + 2 * kLabels + 3 * kMargin;
constexpr int kScale = 2;    // label glyphs are 3x5 dots drawn this big

struct Rgb {
    uint8_t r, g, b;
};

constexpr std::array<Rgb, 4> kSeriesColours{{{40, 90, 220}, {30, 160, 70}, {240, 150, 30}, {210, 40, 40}}};
constexpr Rgb kGrid{225, 225, 225};
constexpr Rgb kAxis{120, 120, 120};
constexpr Rgb kText{60, 60, 60};

// Digits and a percent sign as 3x5 dot pictures, one row a string: the
// labels need no more, and the tool carries no font.
const char* glyph(char c) {
    static const char* const kDigits[10] = {"XXXX.XX.XX.XXXX", ".X.XX..X..X.XXX", "XXX..XXXXX..XXX",
                                            "XXX..XXXX..XXXX", "X.XX.XXXX..X..X", "XXXX..XXX..XXXX",
                                            "XXXX..XXXX.XXXX", "XXX..X..X..X..X", "XXXX.XXXXX.XXXX",
                                            "XXXX.XXXX..XXXX"};
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    if (c == '%') return "X.X..X.X.X..X.X";
    return "...............";
}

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

    // Text whose top right corner is at (right, top), so labels line up on
    // their right edge beside an axis.
    void textRightAligned(int right, int top, const std::string& text, Rgb c) {
        const int advance = 4 * kScale;
        int x = right - int(text.size()) * advance + kScale;
        for (char ch : text) {
            const char* dots = glyph(ch);
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (dots[row * 3 + col] == 'X')
                        for (int dy = 0; dy < kScale; ++dy)
                            for (int dx = 0; dx < kScale; ++dx)
                                dot(x + col * kScale + dx, top + row * kScale + dy, c);
            x += advance;
        }
    }

    bool save(const std::string& path) const {
        return platform::writePng(path, pixels_.data(), kWidth * 4, kWidth, kHeight, platform::PngPixels::Rgba32);
    }

private:
    std::vector<uint8_t> pixels_;
};

int seriesOf(const LevelSummary& s) { return (s.player == PlayerKind::Casual ? 2 : 0) + (s.mode != 0 ? 1 : 0); }

// The levels on show and where each sits along the bottom.
struct LevelAxis {
    int first = 0;
    int last = 0;
    int x(int level) const { return kLeft + (level - first) * (kWidth - kLeft - kMargin) / std::max(last - first, 1); }
    // Every level when they fit, else every second, fourth or eighth.
    int step() const {
        int step = 1;
        while ((last - first) / step > 24) step *= 2;
        return step;
    }
};

// Grid lines every `gridStep` up to `topValue`, labelled every `labelStep`
// (with `unit` after the number), and level numbers under the panel.
void drawPanel(Canvas& canvas, int top, int gridStep, int labelStep, int topValue, const char* unit,
               const LevelAxis& axis) {
    for (int v = 0; v <= topValue; v += gridStep) {
        const int y = top + kPanel - v * kPanel / topValue;
        canvas.line(kLeft, y, kWidth - kMargin, y, v == 0 ? kAxis : kGrid);
        if (v % labelStep == 0) canvas.textRightAligned(kLeft - 6, y - 5 * kScale / 2, std::to_string(v) + unit, kText);
    }
    for (int l = axis.first; l <= axis.last; l += axis.step()) {
        canvas.line(axis.x(l), top, axis.x(l), top + kPanel, kGrid);
        const std::string number = std::to_string(l + 1);
        canvas.textRightAligned(axis.x(l) + int(number.size()) * 2 * kScale, top + kPanel + 6, number, kText);
    }
}

}  // namespace

bool writeChart(const std::string& path, const std::vector<LevelSummary>& lines) {
    LevelAxis axis{lines.empty() ? 0 : lines.front().level, 0};
    int mostTurns = 25;
    for (const LevelSummary& s : lines) {
        axis.first = std::min(axis.first, s.level);
        axis.last = std::max(axis.last, s.level);
        mostTurns = std::max(mostTurns, s.medianTurns);
    }
    mostTurns = (mostTurns + 24) / 25 * 25;
    Canvas canvas;
    const int winTop = kMargin;
    const int turnTop = 2 * kMargin + kPanel + kLabels;
    drawPanel(canvas, winTop, 25, 50, 100, "%", axis);
    drawPanel(canvas, turnTop, 25, mostTurns > 150 ? 50 : 25, mostTurns, "", axis);
    for (int series = 0; series < 4; ++series) {
        const LevelSummary* last = nullptr;
        for (const LevelSummary& s : lines) {
            if (seriesOf(s) != series || s.runs == 0) continue;
            if (last) {
                const Rgb c = kSeriesColours[size_t(series)];
                canvas.line(axis.x(last->level), winTop + kPanel - last->won * kPanel / last->runs, axis.x(s.level),
                            winTop + kPanel - s.won * kPanel / s.runs, c);
                canvas.line(axis.x(last->level), turnTop + kPanel - last->medianTurns * kPanel / mostTurns,
                            axis.x(s.level), turnTop + kPanel - s.medianTurns * kPanel / mostTurns, c);
            }
            last = &s;
        }
    }
    return canvas.save(path);
}

}  // namespace levelcheck
