#include "config/SettingsRecord.h"

#include "config/SaveFile.h"

#include <bit>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "save records are stored as they lie in memory");
static_assert(std::is_trivially_copyable_v<SettingsRecord>);

void SettingsRecord::setDefaults() {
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

bool SettingsRecord::isPlausible() const {
    if (std::memchr(playerName, '\0', sizeof playerName) == nullptr) return false;
    if (mode > 1 || volume > 2) return false;
    unsigned used = 0;
    for (uint8_t entry : colourMap) {
        if (entry > 7 || (used & (1u << entry)) != 0) return false;
        used |= 1u << entry;
    }
    return true;
}

bool SettingsRecord::load(const std::filesystem::path& saveFolder) {
    if (readSaveFile(saveFolder, kSettingsFileNumber, this, sizeof *this) && isPlausible()) return true;
    setDefaults();
    return false;
}

bool SettingsRecord::save(const std::filesystem::path& saveFolder) const {
    return writeSaveFile(saveFolder, kSettingsFileNumber, this, sizeof *this);
}
