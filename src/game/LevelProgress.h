#pragma once
// How the level number moves through a game, and the progress kept in the
// player's settings (per mode: the highest level reached, the last played).
#include <cstdint>

// A new game starts at the mode's starting level; a negative one at 0.
constexpr int firstLevel(int startingLevel) { return startingLevel < 0 ? 0 : startingLevel; }

// The level after a completed one: past the last level play goes on at the
// continue level; a negative result means the game is won outright.
constexpr int nextLevel(int level, int numLevels, int continueLevel) {
    ++level;
    return level >= numLevels ? continueLevel : level;
}

// A level is being played: it is the last played, and the highest reached
// when higher.
inline void recordLevelPlayed(int level, int16_t& maxLevel, int16_t& currentLevel) {
    if (maxLevel < level) maxLevel = int16_t(level);
    currentLevel = int16_t(level);
}

// Every level is done: the highest is the last level, play would start again at 0.
inline void recordAllLevelsDone(int numLevels, int16_t& maxLevel, int16_t& currentLevel) {
    maxLevel = int16_t(numLevels - 1);
    currentLevel = 0;
}
