#pragma once
// The two moments the game tells the screen manager about: a level is built
// and waits to begin, and a game has ended (its result and score are final).

class ScreenEvents {
public:
    virtual ~ScreenEvents() = default;
    virtual void levelReady() = 0;
    virtual void gameEnded() = 0;
};
