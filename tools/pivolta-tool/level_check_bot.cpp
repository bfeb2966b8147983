/*
 * Drives a real GameScreen through one level with a robot choosing the turns. playLevel builds a
 * Bot, which starts the level, then alternates between settling the board and making one turn
 * until the level ends, the turn cap is reached or no turn goes through. Time moves only in
 * frame(), which advances the virtual clock and updates the screen, so a run does not wait for
 * real time. Whether a level is won or lost is read from the screen's state, level number and
 * result, never decided by the robot.
 */
#include "level_check_bot.h"

#include <algorithm>

#include "game/GameScreen.h"
#include "game/LevelDefinition.h"
#include "gfx/SpriteList.h"

namespace levelcheck {
namespace {

// A turn, its removals and the refill take a few seconds at most; a board
// that is still moving after a virtual minute is stuck.
constexpr int kFramesToRest = 2000;
// Limits how many frames start() waits for a new game to reach LevelReady.
constexpr int kFramesToStart = 50;

enum class Outcome { Playing, Won, Lost };

// A changed level number counts as a win, since the game may already have moved on when this is
// asked. The states that follow a completed level count as won too, so it does not matter which of
// them a frame lands on.
Outcome outcomeOf(const GameScreen& screen, int startLevel) {
    if (screen.level() != startLevel) return Outcome::Won;
    switch (screen.state()) {
    case GameState::LevelCompleted:
    case GameState::CaptionsOut:
    case GameState::LevelCaptionIn:
    case GameState::LevelCaptionShown:
    case GameState::LevelCaptionOut:
    case GameState::NextLevel:
    case GameState::AllLevelsDone: return Outcome::Won;
    case GameState::NoMoreMoves:
    case GameState::TimeUp:
    case GameState::OutOfClicks: return Outcome::Lost;
    case GameState::GameOver:
        return screen.result() == GameResult::AllLevelsDone ? Outcome::Won : Outcome::Lost;
    default: return Outcome::Playing;
    }
}

// Meant for a lost run. The result is checked as well as the state because the screen may already
// be in GameOver; whatever is not a lack of moves counts as an exhausted indicator.
Ending endingOf(const GameScreen& screen) {
    if (screen.state() == GameState::NoMoreMoves || screen.result() == GameResult::NoMoreMoves)
        return Ending::NoMoves;
    return Ending::OutOfIndicator;
}

// Widened to 64 bits so that value times 100 cannot overflow; a bar without a maximum reads as 0.
int percentOf(const TimeIndicator& bar) {
    return bar.maximum() > 0 ? int(int64_t(bar.value()) * 100 / bar.maximum()) : 0;
}

class Bot {
public:
    Bot(GameScreen& screen, int mode, int level, const LevelCheckOptions& options)
        : screen_(screen),
          mode_(mode),
          level_(level),
          pace_(mode == kArcadeMode ? std::max(options.pace, 1) : 1),
          player_(makePlayer(options.player, options.playerSeed)) {
        // From here the screen's time is clock_, which stands still between calls to frame().
        screen_.setTickSource([this] { return clock_; });
    }

    LevelCheckResult play(const LevelCheckOptions& options) {
        LevelCheckResult result;
        result.level = level_;
        result.mode = mode_;
        result.player = options.player;
        result.seed = options.seed;
        // A level that does not start returns as not won, with Ending::None and no turns.
        if (!start()) return result;
        levelColours_ = screen_.board().colours.count;
        result.layersAtStart = screen_.board().ruleState().layersLeft();
        Outcome outcome = settle();
        while (outcome == Outcome::Playing && result.turns < options.turnCap) {
            // The click is recorded even when the screen refuses the turn, but only an accepted
            // turn is counted.
            if (!turnOnce(result.clicks)) break;
            ++result.turns;
            outcome = settle();
        }
        result.won = outcome == Outcome::Won;
        // TurnCap stands for any run that stopped while still playing, so it also covers a robot
        // that found no turn and a turn that was refused.
        result.ending = result.won ? Ending::None : outcome == Outcome::Playing ? Ending::TurnCap : endingOf(screen_);
        result.score = screen_.score();
        result.indicatorPercent = percentOf(screen_.indicator());
        result.layersLeft = result.won ? 0 : screen_.board().ruleState().layersLeft();
        return result;
    }

private:
    void frame() {
        // The clock moves first, so update() already sees the new time.
        clock_ += GameScreen::kFrameMs;
        screen_.update();
        ++frames_;
    }

    bool start() {
        GameParameters& params = screen_.parameters();
        // The starting level has to be in the parameters before newGame() is called.
        params.startingLevel[mode_] = int16_t(level_);
        screen_.newGame(mode_);
        for (int i = 0; i < kFramesToStart && !screen_.isState(GameState::LevelReady); ++i) frame();
        // Also fails when the game opened on another level than the one asked for, so that results
        // are never credited to the wrong level.
        if (!screen_.isState(GameState::LevelReady) || screen_.level() != level_) return false;
        screen_.resume();
        // Click frames count from here, leaving out the frames spent on the level's introduction.
        frames_ = 0;
        return true;
    }

    // Frames until the player may turn again or the level has ended, then the
    // player's moment of thought: the frames in Playing are where the game
    // notices an empty indicator (and where Arcade time runs), so turning at
    // once would play on past the end.
    Outcome settle() {
        for (int i = 0; i < kFramesToRest; ++i) {
            // The outcome is tested before the Playing state, so a level that has ended never gets
            // another turn.
            const Outcome outcome = outcomeOf(screen_, level_);
            if (outcome != Outcome::Playing) return outcome;
            if (screen_.isState(GameState::Playing)) return think();
            frame();
        }
        return outcomeOf(screen_, level_);
    }

    // Runs pace_ frames, one outside Arcade, and stops early if the screen leaves Playing. It can
    // then still answer Outcome::Playing, for a state that is neither won nor lost.
    Outcome think() {
        for (int i = 0; i < pace_; ++i) {
            frame();
            const Outcome outcome = outcomeOf(screen_, level_);
            if (outcome != Outcome::Playing || !screen_.isState(GameState::Playing)) return outcome;
        }
        return Outcome::Playing;
    }

    bool turnOnce(std::vector<Click>& clicks) {
        // The player chooses from this copy of the board, taken before the click changes anything.
        const RuleBoard board = screen_.board().ruleState();
        const View view{board, percentOf(screen_.indicator()), levelColours_};
        const auto turn = player_->chooseTurn(view);
        if (!turn) return false;
        const BoardGeometry& g = screen_.board().geometry();
        // Aims at the middle of the cell: with left 100, side 40 and column 2, x = 100 + 80 + 20 =
        // 200.
        const int x = g.left + turn->column * g.side + g.side / 2;
        const int y = g.top + turn->row * g.side + g.side / 2;
        // Recorded before the frame below, so the click carries the frame number at which it was
        // made.
        clicks.push_back({frames_, x, y, turn->direction != kClockwise});
        screen_.buttonDown(x, y);
        // The direction picks the button: left turns clockwise, right the other way. The release
        // reports whether the turn was accepted.
        const bool turned = turn->direction == kClockwise ? screen_.leftButtonUp(x, y) : screen_.rightButtonUp(x, y);
        frame();
        return turned;
    }

    GameScreen& screen_;
    int mode_;
    int level_;
    int pace_;
    std::unique_ptr<Player> player_;
    int levelColours_ = 0;
    uint32_t clock_ = 100000;
    int frames_ = 0;
};

}  // namespace

LevelCheckResult playLevel(GameScreen& screen, int mode, int level, const LevelCheckOptions& options) {
    Bot bot(screen, mode, level, options);
    return bot.play(options);
}

// Loads the parameters into a throwaway screen and reads the counts from there. settings is
// declared before probe because the links hold a pointer to it, so it must outlive the screen.
std::optional<std::pair<int, int>> levelCounts(const std::filesystem::path& dataFolder) {
    SettingsRecord settings{};
    settings.setDefaults();
    GameScreenLinks links;
    links.settings = &settings;
    GameScreen probe(links, 1);
    if (!probe.loadGameParameters(dataFolder)) return std::nullopt;
    return std::pair{int(probe.parameters().numLevels[kStrategyMode]), int(probe.parameters().numLevels[kArcadeMode])};
}

}  // namespace levelcheck
