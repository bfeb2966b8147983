/*
 * Fills, checks and repairs the player's settings and moves them to and from save file 0 as raw
 * bytes. After load the record holds defaults if the read failed, or the file's values with
 * implausible fields repaired. Level progress is bounded separately by clampLevelProgress, because
 * load does not know the level count.
 */
#include "config/SettingsRecord.h"

#include "config/SaveFile.h"

#include <bit>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "save records are stored as they lie in memory");
static_assert(std::is_trivially_copyable_v<SettingsRecord>);

void SettingsRecord::setDefaults() {
    // Clears padding and reserved bytes too, so the saved bytes are all determined.
    std::memset(this, 0, sizeof *this);
    sound = 1;
    music = 1;
    reserved4 = 50;
    volume = 1;
    saveOnExit = 1;
    keepScores = 1;
    reserved11 = 1;
    reserved13 = 1;
    showTips = 1;
    maxLevel[0] = maxLevel[1] = -1;
    currentLevel[0] = currentLevel[1] = -1;
    std::strcpy(playerName, "Anonymous");
    reserved151 = 1;
    for (uint8_t i = 0; i < 4; ++i) colourMap[i] = i;
    fullScreen = 1;
}

namespace {

bool nameEndsInItsField(const SettingsRecord& r) {
    // The search is bounded by the field, as a damaged name may have no terminator.
    return std::memchr(r.playerName, '\0', sizeof r.playerName) != nullptr;
}

bool colourMapIsPlausible(const SettingsRecord& r) {
    // One bit per palette entry seen: the map 0 1 1 3 fails at the second 1, whose bit is already
    // set.
    unsigned used = 0;
    for (uint8_t entry : r.colourMap) {
        if (entry > 7 || (used & (1u << entry)) != 0) return false;
        used |= 1u << entry;
    }
    return true;
}

// With 10 levels, 12 becomes 9, -5 becomes -1 and 4 stays.
int16_t clampLevel(int16_t level, int levelCount) {
    if (level < -1) return -1;
    if (level > levelCount - 1) return int16_t(levelCount - 1);
    return level;
}

}  // namespace

bool SettingsRecord::isPlausible() const {
    return nameEndsInItsField(*this) && mode <= 1 && volume <= 2 && colourMapIsPlausible(*this);
}

void SettingsRecord::repairImplausibleFields() {
    if (!nameEndsInItsField(*this)) {
        std::memset(playerName, 0, sizeof playerName);
        std::strcpy(playerName, "Anonymous");
    }
    if (mode > 1) mode = 0;
    if (volume > 2) volume = 1;  // MEDIUM
    if (!colourMapIsPlausible(*this))
        for (uint8_t i = 0; i < 4; ++i) colourMap[i] = i;
}

void SettingsRecord::clampLevelProgress(int m, int levelCount) {
    // Without a level count (a configuration that lacks it) there is nothing
    // sensible to clamp to, and the progress is kept for a better file.
    if (m < 0 || m > 1 || levelCount < 1) return;
    maxLevel[m] = clampLevel(maxLevel[m], levelCount);
    currentLevel[m] = clampLevel(currentLevel[m], levelCount);
}

bool SettingsRecord::load(const std::filesystem::path& saveFolder) {
    if (!readSaveFile(saveFolder, kSettingsFileNumber, this, sizeof *this)) {
        // A short file may have overwritten part of the record, so every field is set again.
        setDefaults();
        return false;
    }
    repairImplausibleFields();
    return true;
}

bool SettingsRecord::save(const std::filesystem::path& saveFolder) const {
    return writeSaveFile(saveFolder, kSettingsFileNumber, this, sizeof *this);
}
