#pragma once
// One level as the configuration file defines it, read through a small key
// lookup so the loader can be fed from the real configuration file or from a
// test's table alike.
#include <cstdint>
#include <string_view>
#include <vector>

class LevelSource {
public:
    virtual ~LevelSource() = default;
    virtual int32_t getInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual std::vector<int32_t> getIntList(std::string_view key, char separator) const = 0;
};

// Field values of a cell.
inline constexpr int kHole = 0;
inline constexpr int kPlainCell = 1;
inline constexpr int kMostLayers = 2;  // value 3: two layers on every triangle

struct LevelDefinition {
    int16_t numColors = 0;
    int16_t size = 0;
    int16_t numBows = 0;
    std::vector<int32_t> field;
    int32_t indicatorPos = 0;
    int32_t indicatorInc = 0;
    int32_t indicatorDec = 0;
    int32_t indicatorMult = 0;
    int32_t indicatorPeriod = 0;  // frames (Arcade) or turns (Strategy) per loss

    // Field value of a cell, made safe: missing values are holes, values
    // outside 0..3 are clamped.
    int cellValue(int row, int column) const;
};

// The colours a level plays with, 2..4: one colour could never be dealt
// without three of a kind in a cell, and there are only four.
inline int levelColourCount(int numColors) { return numColors < 2 ? 2 : numColors > 4 ? 4 : numColors; }

inline constexpr int kStrategyMode = 0;
inline constexpr int kArcadeMode = 1;

// Reads level `level` (counted from 0). Both modes share the level keys;
// only the indicator numbers differ by mode.
LevelDefinition readLevel(const LevelSource& source, int level, int mode);

// Both ends of a level: the layer peels needed to clear it, and the share of
// the photo each peel uncovers (0 for a level without layers, which would
// otherwise divide by zero).
int32_t levelTotal(const LevelDefinition& level);
float percentPerLayer(int32_t total);
