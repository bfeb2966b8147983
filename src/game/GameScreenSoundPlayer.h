#pragma once
// The game's sound player as the game screen's effect output.
#include "audio/SoundPlayer.h"
#include "game/GameScreenLinks.h"

class SoundPlayerEffects : public GameSoundEffects {
public:
    explicit SoundPlayerEffects(SoundPlayer* player) : player_(player) {}
    void play(int id) override {
        if (player_) player_->play(id);
    }

private:
    SoundPlayer* player_;
};
