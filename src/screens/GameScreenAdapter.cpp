/*
 * Connects the game to the screen manager's objects. Events and Photo translate the game's
 * callbacks into calls on the manager's classes, and linksFor gathers the pointers the game is
 * built with. The constructor then passes on the optional settings, leaving the game's own
 * defaults where the context gives none.
 */
#include "screens/GameScreenAdapter.h"

#include "screens/PhotoPanel.h"
#include "screens/ScreenEvents.h"

class GameScreenAdapter::Events : public GameScreenHost {
public:
    // The target may be null; the game's events are then dropped.
    explicit Events(ScreenEvents* target) : target_(target) {}
    void levelReady() override {
        if (target_ != nullptr) target_->levelReady();
    }
    void gameEnded() override {
        if (target_ != nullptr) target_->gameEnded();
    }

private:
    ScreenEvents* target_;
};

class GameScreenAdapter::Photo : public GamePhotoPanel {
public:
    // Expects a panel that is not null, since no call checks it; setPhotoPanel creates this bridge
    // only for a real one.
    explicit Photo(PhotoPanel* panel) : panel_(panel) {}
    void selectPhoto(int index) override { panel_->selectPhoto(index); }
    void refresh() override { panel_->refresh(); }
    void setPercentage(float percent) override { panel_->setPercentage(percent); }
    void update() override { panel_->update(); }
    void show(bool visible) override { panel_->show(visible); }

private:
    PhotoPanel* panel_;
};

namespace {
GameScreenLinks linksFor(const GameScreenContext& context, GameScreenHost* host, GameSoundEffects* sounds) {
    GameScreenLinks links;
    links.host = host;
    links.store = context.store;
    links.settings = context.settings;
    links.scoreDisplay = context.scoreLabel;
    links.levelDisplay = context.levelLabel;
    links.sounds = sounds;
    return links;
}
}  // namespace

GameScreenAdapter::GameScreenAdapter(const GameScreenContext& context, uint32_t seed)
    : events_(std::make_unique<Events>(context.events)),
      sounds_(context.sound),
      dataFolder_(context.dataFolder),
      game_(std::make_unique<GameScreen>(linksFor(context, events_.get(), &sounds_), seed)) {
    game_->setSaveFolder(context.saveFolder);
    if (context.clock) game_->setTickSource(context.clock);
    if (context.tipCanvasId >= 0) game_->setTipImage(context.tipCanvasId);
}

// Defined here, where Events and Photo are complete types, because the unique_ptr members need
// that to delete them.
GameScreenAdapter::~GameScreenAdapter() = default;

std::unique_ptr<GameScreenLink> GameScreenAdapter::make(const GameScreenContext& context) {
    // Seeded with the tick count like the game always was, so every start deals new boards
    // while a headless run (virtual clock) stays repeatable.
    const uint32_t seed = context.clock ? context.clock() : 0;
    return std::make_unique<GameScreenAdapter>(context, seed);
}

bool GameScreenAdapter::loadGameParameters() { return game_->loadGameParameters(dataFolder_); }

// Any other mode answers 0 instead of being used as an index into the array.
int GameScreenAdapter::numLevels(int mode) const {
    return mode == kStrategyMode || mode == kArcadeMode ? game_->parameters().numLevels[mode] : 0;
}

// Replacing photo_ deletes the previous bridge, so the game must be given the new pointer, or
// null, before it next uses its panel.
void GameScreenAdapter::setPhotoPanel(PhotoPanel* panel) {
    photo_ = panel != nullptr ? std::make_unique<Photo>(panel) : nullptr;
    game_->setPhotoPanel(photo_.get());
}

// An unknown mode is ignored. The level itself is not checked, only narrowed to 16 bits.
void GameScreenAdapter::setStartingLevel(int mode, int level) {
    if (mode < 0 || mode >= kModeCount) return;
    game_->parameters().startingLevel[mode] = int16_t(level);
}
