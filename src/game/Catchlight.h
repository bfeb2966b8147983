#pragma once
// Every few seconds a glint sweeps over the frames of the board, pass by
// pass down the rows. A board without layers has nothing to glint, so no
// sweep happens there (and no sound).
#include <cstdint>

class Board;
struct Triangle;

class Catchlight {
public:
    static constexpr int kFrameMs = 30;

    // catchlightTime is at least 1000 ms; delay is the frames per glint image
    // and the extra start delay of each further pass.
    void setParameters(int32_t catchlightTime, int32_t catchlightDelay);
    void reset() {
        clock_ = 0;
        running_ = false;
    }
    // The game screen shortens the first wait after a level appears.
    void setInterval(int32_t interval) { interval_ = interval; }
    int32_t interval() const { return interval_; }
    bool running() const { return running_; }

    // One frame; true when a sweep started (sound 8).
    bool update(Board& board);

    static void startGlint(Triangle& t, int kind, int period, int startDelay);
    static void stepGlint(Triangle& t);

private:
    bool sweep(Board& board);

    int32_t clock_ = 0;
    bool running_ = false;
    int32_t interval_ = 1000;
    int32_t time_ = 1000;
    int32_t delay_ = 0;
};
