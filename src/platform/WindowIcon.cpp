#include "platform/WindowIcon.h"

namespace platform {
namespace {

constexpr uint32_t rim = 0xFFC8A040;
constexpr uint32_t top = 0xFFD04040;     // red
constexpr uint32_t right = 0xFF40A0E0;   // blue
constexpr uint32_t bottom = 0xFFE0C040;  // yellow
constexpr uint32_t left = 0xFF50B050;    // green

uint32_t triangleAt(int x, int y, int size) {
    // Which side of each diagonal the pixel centre lies on.
    const int twiceX = 2 * x + 1, twiceY = 2 * y + 1, twiceSize = 2 * size;
    const bool aboveFalling = twiceY < twiceX;               // the diagonal from top-left
    const bool aboveRising = twiceX + twiceY < twiceSize;    // the diagonal from bottom-left
    if (aboveFalling && aboveRising) return top;
    if (aboveFalling) return right;
    if (aboveRising) return left;
    return bottom;
}

}  // namespace

std::vector<uint32_t> drawWindowIcon(int size) {
    if (size <= 0) return {};
    std::vector<uint32_t> pixels(std::size_t(size) * std::size_t(size));
    const int rimWidth = size / 16 + 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool onRim = x < rimWidth || y < rimWidth || x >= size - rimWidth || y >= size - rimWidth;
            pixels[std::size_t(y) * std::size_t(size) + std::size_t(x)] = onRim ? rim : triangleAt(x, y, size);
        }
    }
    return pixels;
}

}  // namespace platform
