/*
 * Most calls go straight to the GameScreen with the same arguments, so behaviour belongs there and
 * not here. The overrides without a body in the class need the data folder, a bridge or a check of
 * the mode first. The order of the data members matters, because the game is built from some of
 * them and others are built from the game.
 */
#pragma once
// The real game behind the screen manager's GameScreenLink: it owns the
// GameScreen and the small bridges the game talks through (the manager's
// events, the photo panel, the sound player), so neither side needs to know
// the other's classes.
#include <memory>

#include "game/ConfigLevelSource.h"
#include "game/GameScreen.h"
#include "game/GameScreenSoundPlayer.h"
#include "screens/GameScreenLink.h"

class GameScreenAdapter : public GameScreenLink {
public:
    explicit GameScreenAdapter(const GameScreenContext& context, uint32_t seed = 0);
    ~GameScreenAdapter() override;

    // The factory the application hands to the screen manager.
    static std::unique_ptr<GameScreenLink> make(const GameScreenContext& context);

    bool loadGameParameters() override;
    void setFont(const TextStyle* style) override { game_->setFont(style); }
    void registerSprites(SpriteList& list) override { game_->registerSprites(list); }
    void setPhotoPanel(PhotoPanel* panel) override;
    void setLeftDirection(int direction) override { game_->setLeftDirection(direction); }
    void setStartingLevel(int mode, int level) override;

    void newGame(int mode) override { game_->newGame(mode); }
    bool restoreGame(int firstFile) override { return game_->restoreGame(firstFile); }
    bool saveGame(int firstFile) override { return game_->saveGame(firstFile); }
    void showBoard(bool visible) override { game_->showBoard(visible); }
    void update() override { game_->update(); }
    void resume() override { game_->resume(); }

    bool buttonDown(int x, int y) override { return game_->buttonDown(x, y); }
    bool doubleClick(int x, int y) override { return game_->doubleClick(x, y); }
    bool leftButtonUp(int x, int y) override { return game_->leftButtonUp(x, y); }
    bool rightButtonUp(int x, int y) override { return game_->rightButtonUp(x, y); }
    bool mouseMove(int x, int y) override { return game_->mouseMove(x, y); }
    bool moveCursor(int rows, int columns) override { return game_->moveCursor(rows, columns); }
    bool cursorPoint(int& x, int& y) const override { return game_->cursorPoint(x, y); }
    void seedRandom(uint32_t seed) override { game_->seedRandom(seed); }

    bool requestHint() override { return game_->requestHint(); }
    bool stepHintIn() override { return game_->stepHintIn(); }
    bool stepHintOut() override { return game_->stepHintOut(); }
    void retractHint() override { game_->retractHint(); }

    // The game has its own state type; the manager compares plain numbers such as those in
    // GameStateId.
    int state() const override { return int(game_->state()); }
    int32_t score() const override { return game_->score(); }
    int level() const override { return game_->level(); }
    int mode() const override { return game_->record().mode; }
    int result() const override { return game_->result(); }
    // The game keeps this as a number, and any value but 0 counts as in progress.
    bool gameInProgress() const override { return game_->gameInProgress() != 0; }
    void clearGameInProgress() override { game_->setGameInProgress(0); }
    void retintAll() override { game_->retintAll(); }
    // Points into this adapter, so it is never null here and must not be used after the adapter is
    // gone.
    const LevelSource* levelSource() const override { return &levels_; }
    int numLevels(int mode) const override;

    // Reaches the game itself for calls that GameScreenLink does not offer. The reference ends
    // with the adapter.
    GameScreen& screen() { return *game_; }

private:
    // Only declared here, so users of this header need not see the bridges' code.
    class Events;
    class Photo;

    // Members are built in this order and destroyed in reverse. The bridges and sounds_ stand
    // before game_ because the game holds pointers to them, so they outlive it.
    std::unique_ptr<Events> events_;
    std::unique_ptr<Photo> photo_;
    SoundPlayerEffects sounds_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<GameScreen> game_;
    // Built from the game's configuration, so it has to stay below game_; placed above, it would
    // read a pointer that is not set yet.
    ConfigLevelSource levels_{game_->config()};
};
