/*
 * Reads a level's settings from keyed text and works out how much each cleared layer is worth.
 * readLevel fills the definition, cellValue reads its field row by row, and levelTotal adds up the
 * layers that percentPerLayer turns into a share of 100.
 */
#include "game/LevelDefinition.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/BoardGeometry.h"

namespace {

std::string levelKey(int level, const char* name) {
    char key[96];
    // Level 3 and "Size" give "mode0.Level3.Size".
    std::snprintf(key, sizeof key, "%s.Level%d.%s", "mode0", level, name);
    return key;
}

// The indicator keys are formed in two steps: the prefix, then each key.
std::string indicatorKey(const std::string& prefix, const char* name) {
    char key[128];
    std::snprintf(key, sizeof key, "%s%s", prefix.c_str(), name);
    return key;
}

}  // namespace

int LevelDefinition::cellValue(int row, int column) const {
    const size_t index = size_t(row) * size_t(std::max<int>(size, 0)) + size_t(column);
    // Cells outside the list count as holes, so a missing or short field is harmless. A negative
    // index wraps to a large one but is rejected here.
    if (row < 0 || column < 0 || index >= field.size()) return kHole;
    return std::clamp<int32_t>(field[index], kHole, kMostLayers + 1);
}

LevelDefinition readLevel(const LevelSource& source, int level, int mode) {
    LevelDefinition def;
    def.numColors = int16_t(source.getInt(levelKey(level, "NumColors"), 0));
    def.size = int16_t(source.getInt(levelKey(level, "Size"), 0));
    def.numBows = int16_t(source.getInt(levelKey(level, "NumBows"), 0));
    def.field = source.getIntList(levelKey(level, "Field"), ' ');

    const std::string prefix =
        levelKey(level, mode == kArcadeMode ? "Indicator." : "StrategyIndicator.");
    def.indicatorPos = source.getInt(indicatorKey(prefix, "Pos"), 0);
    def.indicatorInc = source.getInt(indicatorKey(prefix, "Inc"), 0);
    def.indicatorDec = source.getInt(indicatorKey(prefix, "Dec"), 0);
    def.indicatorMult = source.getInt(indicatorKey(prefix, "Mult"), 0);
    def.indicatorPeriod =
        source.getInt(indicatorKey(prefix, mode == kArcadeMode ? "Time" : "Click"), 0);
    return def;
}

int32_t levelTotal(const LevelDefinition& level) {
    // An unsupported size totals 0, for which percentPerLayer returns 0 instead of dividing.
    if (sizeClassForSize(level.size) < 0) return 0;
    int32_t total = 0;
    for (int r = 0; r < level.size; ++r)
        for (int c = 0; c < level.size; ++c) {
            const int v = level.cellValue(r, c);
            // A value of 3 adds 8, and 1 or less adds nothing.
            if (v > 1) total += 4 * v - 4;
        }
    return total;
}

float percentPerLayer(int32_t total) { return total > 0 ? 100.0f / float(total) : 0.0f; }
