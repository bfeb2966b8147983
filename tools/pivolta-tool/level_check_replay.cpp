#include "level_check_replay.h"

#include <fstream>

#include "config/SettingsRecord.h"

namespace levelcheck {
namespace {

// Where the menus take clicks, on the 800x600 screen: the two mode buttons
// of the main menu and PLAY of the level choice.
constexpr int kModeButtonX[2] = {437, 654};
constexpr int kModeButtonY = 180;
constexpr int kLevelOkX = 662;
constexpr int kLevelOkY = 320;
// Frames for the level choice to close and the level to be dealt before the
// first turn; the robot's own waits between turns follow from its clicks.
constexpr int kFramesToFirstTurn = 60;
// Long enough for the level's end, its bonus count and the next level.
constexpr int kFramesToNextLevel = 600;

bool writeSettings(const std::filesystem::path& folder, const LevelCheckResult& result) {
    SettingsRecord settings{};
    settings.setDefaults();
    settings.showTips = 0;
    settings.mode = uint8_t(result.mode);
    settings.maxLevel[result.mode] = int16_t(result.level);
    settings.currentLevel[result.mode] = int16_t(result.level);
    return settings.save(folder);
}

}  // namespace

std::string replayName(const LevelCheckResult& result) {
    return std::to_string(result.level + 1) + (result.mode == 0 ? "-strategy-" : "-arcade-") +
           playerName(result.player) + "-" + std::to_string(result.seed);
}

bool writeReplay(const std::filesystem::path& folder, const LevelCheckResult& result) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !writeSettings(folder, result)) return false;
    std::ofstream out(folder / "replay.script");
    out << "# level " << result.level + 1 << (result.mode == 0 ? " Strategy" : " Arcade") << ", won by the "
        << playerName(result.player) << " in " << result.turns << " turns\n"
        << "wait 4500\nframes 60\n"
        << "click " << kModeButtonX[result.mode == 0 ? 0 : 1] << ' ' << kModeButtonY << "\nframes 80\n"
        << "seed " << result.seed << "\n"
        << "click " << kLevelOkX << ' ' << kLevelOkY << "\n"
        << "frames " << kFramesToFirstTurn << "\n";
    int frame = result.clicks.empty() ? 0 : result.clicks.front().frame;
    for (const Click& click : result.clicks) {
        if (click.frame > frame) out << "frames " << click.frame - frame << "\n";
        frame = click.frame;
        const char* button = click.right ? " right" : "";
        out << "down " << click.x << ' ' << click.y << button << "\nup " << click.x << ' ' << click.y << button
            << "\n";
    }
    out << "frames " << kFramesToNextLevel << "\n"
        << "expect level " << result.level + 1 << "\n"
        << "expect score " << result.score << "\n"
        << "dump\n";
    return bool(out);
}

}  // namespace levelcheck
