/*
 * Hands each level definition lookup on to a ConfigFile, defaults and separators included. It
 * keeps a reference, not a copy, so the ConfigFile has to outlive this object.
 */
#pragma once
// The configuration file as the source of level definitions.
#include "config/ConfigFile.h"
#include "game/LevelDefinition.h"

class ConfigLevelSource : public LevelSource {
public:
    explicit ConfigLevelSource(const ConfigFile& config) : config_(config) {}
    int32_t getInt(std::string_view key, int32_t defaultValue) const override {
        return config_.getInt(key, defaultValue);
    }
    std::vector<int32_t> getIntList(std::string_view key, char separator) const override {
        return config_.getIntList(key, separator);
    }

private:
    const ConfigFile& config_;
};
