#pragma once
// The score rules (game/rules/RuleScore.h) on the game's indicator, which
// is redrawn after them. The game screen decides when each runs and shows
// the results (sounds, the +500 pop-up, the score display).
#include <cstdint>

#include "game/TimeIndicator.h"
#include "game/rules/RuleScore.h"

class Score {
public:
    static constexpr int32_t kFullIndicatorPoints = ::kFullIndicatorPoints;

    int32_t value = 0;

    // A removed group of n triangles: points, refill and redraw. True when the
    // indicator reached its top: +500 and it starts over from its level start.
    bool scoreGroup(int n, TimeIndicator& indicator, int32_t indicatorBase, const IndicatorLevel& level);
    // `count` colours left the board at once.
    void colourBonus(int count);
    // On completing a level: the indicator's percentage of the level bonus.
    void levelBonus(const TimeIndicator& indicator, int32_t indicatorBonus);
};

// The show after a completed level: the bar drains one segment every two
// frames while the bonus caption counts up to what was already added.
class BonusCountdown {
public:
    enum Step { Waiting, Counted, Finished };

    void start() {
        countdown_ = 2;
        shown_ = 0;
    }
    // One frame. Counted: a segment drained (sound 6, the caption shows
    // shown()). Finished: the same, and the bar is empty (then sound 3, the
    // score display is refreshed and the caption floats away).
    Step step(TimeIndicator& indicator, int32_t indicatorBonus);
    int32_t shown() const { return shown_; }
    int32_t countdown() const { return countdown_; }

private:
    int32_t countdown_ = 2;
    int32_t shown_ = 0;
};
