/*
 * Copies the configuration's values into the fixed-width fields of GameParameters, narrowing and
 * bounding them on the way. loadGameConfiguration loads the file first and then hands it to
 * loadGameParameters, which expects the settings to have been loaded already because it overwrites
 * and clamps parts of them.
 */
#include "config/GameParameters.h"

#include "config/ConfigFile.h"
#include "config/SettingsRecord.h"

#include <string>

namespace {

// Keeps the low 16 bits and reads them as signed: 70000 becomes 4464 and 65535 becomes -1.
int16_t low16(int32_t value) { return int16_t(uint16_t(uint32_t(value))); }

// The photo number is a remainder by numPhotos and the indicator's segments a
// quotient by indicatorBase; a file without them must not divide by zero.
template <typename T>
T atLeastOne(T value) { return value < 1 ? T(1) : value; }

std::string tipKey(int index, const char* field) {
    return "Tips.Tip" + std::to_string(index) + "." + field;
}

void loadModeCounts(const ConfigFile& config, GameParameters& p) {
    for (int mode = 0; mode < kModeCount; ++mode) {
        // Narrowing comes first: 65536 turns into 0 and is then raised to 1; the other order would
        // leave a 0.
        p.numPhotos[mode] = atLeastOne(low16(config.getInt("mode0.NumPhotos", 0)));
        p.numLevels[mode] = low16(config.getInt("mode0.NumLevels", 0));
        p.startingLevel[mode] = low16(config.getInt("mode0.StartingLevel", 0));
        p.continueLevel[mode] = low16(config.getInt("mode0.ContinueLevel", 0));
    }
}

void loadTips(const ConfigFile& config, GameParameters& p) {
    int16_t count = low16(config.getInt("Tips.Count", 0));
    // A negative count would become a huge size_t in the assign calls below.
    p.tipCount = count < 0 ? 0 : count;
    size_t n = size_t(p.tipCount);
    p.tipTime.assign(n, 0);
    p.tipNumClicks.assign(n, 0);
    p.tipLifeTime.assign(n, 0);
    p.tipMsg.assign(n, std::string());
    for (int i = 0; i < p.tipCount; ++i) {
        p.tipTime[i] = config.getInt(tipKey(i, "Time"), 0);
        p.tipNumClicks[i] = low16(config.getInt(tipKey(i, "NumClicks"), 0));
        p.tipLifeTime[i] = config.getInt(tipKey(i, "LifeTime"), 0);
        p.tipMsg[i] = config.getString(tipKey(i, "Msg"));
    }
}

}  // namespace

void loadGameParameters(const ConfigFile& config, GameParameters& p, SettingsRecord& settings) {
    settings.physics = uint8_t(uint32_t(config.getInt("physics", 0)));
    loadModeCounts(config, p);
    // Needs the level counts that loadModeCounts has just read.
    for (int mode = 0; mode < kModeCount; ++mode) settings.clampLevelProgress(mode, p.numLevels[mode]);
    p.indicatorBase = atLeastOne(config.getInt("IndicatorBase", 0));
    p.catchlightTime = config.getInt("CatchlightTime", 0);
    if (p.catchlightTime < kMinCatchlightTime) p.catchlightTime = kMinCatchlightTime;
    // Copied after the minimum is applied, so both times start equal and at least 1000.
    p.catchlightInterval = p.catchlightTime;
    p.indicatorBonus = config.getInt("IndicatorBonus", 0);
    p.catchlightDelay = config.getInt("CatchlightDelay", 0);
    loadTips(config, p);
}

bool loadGameConfiguration(const std::filesystem::path& dataFolder, ConfigFile& config, GameParameters& parameters,
                           SettingsRecord& settings) {
    if (!config.loadScrambled(dataFolder / kConfigFileName, kConfigScrambleStart)) return false;
    loadGameParameters(config, parameters, settings);
    return true;
}
