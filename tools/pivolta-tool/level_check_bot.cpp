#include "level_check_bot.h"

#include <algorithm>
#include <array>
#include <memory>

#include "game/GameScreen.h"
#include "game/HintSearch.h"
#include "game/LevelDefinition.h"
#include "gfx/SpriteList.h"
#include "level_check_planner.h"

namespace levelcheck {
namespace {

// A turn, its removals and the refill take a few seconds at most; a board
// that is still moving after a virtual minute is stuck.
constexpr int kFramesToRest = 2000;
constexpr int kFramesToStart = 50;
constexpr int kSpriteCapacity = 4000;
constexpr int kMaxCells = 16;

enum class Outcome { Playing, Won, Lost };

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

const char* endingOf(const GameScreen& screen) {
    switch (screen.state()) {
    case GameState::NoMoreMoves: return "no moves";
    case GameState::OutOfClicks: return "out of turns";
    case GameState::TimeUp: return "time up";
    default: break;
    }
    switch (screen.result()) {
    case GameResult::NoMoreMoves: return "no moves";
    case GameResult::OutOfClicks: return "out of turns";
    case GameResult::TimeUp: return "time up";
    default: return "";
    }
}

class Bot {
public:
    Bot(GameScreen& screen, int mode, int level, int thinkFrames)
        : screen_(screen), mode_(mode), level_(level), thinkFrames_(std::max(thinkFrames, 1)) {
        screen_.setTickSource([this] { return clock_; });
    }

    LevelCheckResult play(const LevelCheckOptions& options) {
        LevelCheckResult result;
        result.level = level_;
        result.mode = mode_;
        if (!start()) return result;
        result.layersAtStart = layersOnBoard();
        Outcome outcome = settle();
        while (outcome == Outcome::Playing && result.turns < options.turnCap) {
            if (!turnOnce()) break;
            ++result.turns;
            outcome = settle();
        }
        result.won = outcome == Outcome::Won;
        result.capped = outcome == Outcome::Playing;
        result.score = screen_.score();
        result.layersLeft = result.won ? 0 : layersOnBoard();
        result.ending = endingOf(screen_);
        return result;
    }

private:
    void frame() {
        clock_ += GameScreen::kFrameMs;
        screen_.update();
    }

    bool start() {
        GameParameters& params = screen_.parameters();
        params.startingLevel[mode_] = int16_t(level_);
        screen_.newGame(mode_);
        for (int i = 0; i < kFramesToStart && !screen_.isState(GameState::LevelReady); ++i) frame();
        if (!screen_.isState(GameState::LevelReady) || screen_.level() != level_) return false;
        screen_.resume();
        return true;
    }

    // Setting up a better match costs a turn; only worth it while the bar is
    // at least half full.
    bool canSpareATurn() const {
        const TimeIndicator& bar = screen_.indicator();
        return bar.value() * 2 > bar.maximum();
    }

    int layersOnBoard() const {
        const Board& board = screen_.board();
        int layers = 0;
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.cols(); ++c)
                if (board.cellAt(r, c).active)
                    for (const Triangle& t : board.cellAt(r, c).triangles) layers += t.layers;
        return layers;
    }

    // Frames until the player may turn again or the level has ended, then the
    // player's moment of thought: the frames in Playing are where the game
    // notices an empty indicator (and where Arcade time runs), so turning at
    // once would play on past the end.
    Outcome settle() {
        for (int i = 0; i < kFramesToRest; ++i) {
            const Outcome outcome = outcomeOf(screen_, level_);
            if (outcome != Outcome::Playing) return outcome;
            if (screen_.isState(GameState::Playing)) return think();
            frame();
        }
        return outcomeOf(screen_, level_);
    }

    Outcome think() {
        for (int i = 0; i < thinkFrames_; ++i) {
            frame();
            const Outcome outcome = outcomeOf(screen_, level_);
            if (outcome != Outcome::Playing || !screen_.isState(GameState::Playing)) return outcome;
        }
        return Outcome::Playing;
    }

    bool turnOnce() {
        int row = -1;
        int column = -1;
        int direction = kClockwise;
        if (const auto planned = TurnPlanner(screen_.board()).bestTurn(turnsTried_ * 7, canSpareATurn())) {
            row = planned->row;
            column = planned->column;
            direction = planned->direction;
        }
        if (row < 0) {
            if (!bestPromisingCell(row, column) && !firstFilledCell(row, column)) return false;
            // Turning back the cell just turned would undo it; go on round instead.
            if (row == lastRow_ && column == lastColumn_) direction = lastDirection_;
        }
        lastRow_ = row;
        lastColumn_ = column;
        lastDirection_ = direction;
        const BoardGeometry& g = screen_.board().geometry();
        const int x = g.left + column * g.side + g.side / 2;
        const int y = g.top + row * g.side + g.side / 2;
        screen_.buttonDown(x, y);
        const bool turned = direction == kClockwise ? screen_.leftButtonUp(x, y) : screen_.rightButtonUp(x, y);
        ++turnsTried_;
        frame();
        noteTurn(row, column);
        return turned;
    }

    // When the planner sees nothing within two turns: among the cells the
    // hint would call promising take the one with the most layers in and
    // round it. Ties rotate with the turn count so the bot does not turn one
    // cell back and forth.
    bool bestPromisingCell(int& row, int& column) {
        const Board& board = screen_.board();
        const int cells = board.rows() * board.cols();
        int bestWeight = -1;
        for (int k = 0; k < cells; ++k) {
            const int index = (k + turnsTried_ * 7) % cells;
            const int r = index / board.cols();
            const int c = index % board.cols();
            if (!board.cellAt(r, c).active || Board::isEmpty(board.cellAt(r, c)) || exhausted(r, c) ||
                !promising(board, r, c))
                continue;
            const int weight = layersAround(board, r, c);
            if (weight > bestWeight) {
                bestWeight = weight;
                row = r;
                column = c;
            }
        }
        return bestWeight >= 0;
    }

    static bool promising(const Board& board, int r, int c) {
        for (int p = 0; p < kPositions; ++p)
            if (isPromising(board, r, c, p)) return true;
        return false;
    }

    static int layersAround(const Board& board, int row, int column) {
        int layers = 0;
        for (int r = row - 1; r <= row + 1; ++r)
            for (int c = column - 1; c <= column + 1; ++c) {
                if (r < 0 || c < 0 || r >= board.rows() || c >= board.cols()) continue;
                for (const Triangle& t : board.cellAt(r, c).triangles) layers += t.layers;
            }
        return layers;
    }

    // A promising cell that has gone round without scoring is passed over
    // until something on the board changes; otherwise the bot would turn it
    // for ever.
    void noteTurn(int row, int column) {
        if (screen_.score() != lastScore_) {
            lastScore_ = screen_.score();
            for (auto& line : fruitless_) line.fill(0);
            return;
        }
        if (row < kMaxCells && column < kMaxCells) ++fruitless_[row][column];
    }

    bool exhausted(int row, int column) const {
        return row < kMaxCells && column < kMaxCells && fruitless_[row][column] >= kPositions;
    }

    bool firstFilledCell(int& row, int& column) {
        Board& board = screen_.board();
        for (int r = 0; r < board.size(); ++r)
            for (int c = 0; c < board.size(); ++c) {
                const Cell& cell = board.cellAt(r, c);
                if (!cell.active) continue;
                for (int p = 0; p < kPositions; ++p)
                    if (cell.colour(p) != 0) {
                        row = r;
                        column = c;
                        return true;
                    }
            }
        return false;
    }

    GameScreen& screen_;
    int mode_;
    int level_;
    int thinkFrames_;
    uint32_t clock_ = 100000;
    int turnsTried_ = 0;
    int lastRow_ = -1;
    int lastColumn_ = -1;
    int lastDirection_ = kClockwise;
    int32_t lastScore_ = 0;
    std::array<std::array<uint8_t, kMaxCells>, kMaxCells> fruitless_{};
};

}  // namespace

LevelCheckResult playLevel(GameScreen& screen, int mode, int level, const LevelCheckOptions& options) {
    Bot bot(screen, mode, level, mode == kArcadeMode ? options.arcadeThinkFrames : 1);
    return bot.play(options);
}

std::optional<std::vector<LevelCheckResult>> checkAllLevels(const std::filesystem::path& dataFolder,
                                                            const LevelCheckOptions& options) {
    SettingsRecord settings{};
    settings.setDefaults();
    GameScreenLinks links;
    links.settings = &settings;
    std::vector<LevelCheckResult> results;
    for (int mode : {kStrategyMode, kArcadeMode}) {
        GameScreen probe(links, options.seed);
        if (!probe.loadGameParameters(dataFolder)) return std::nullopt;
        const int levels = probe.parameters().numLevels[mode];
        for (int level = 0; level < levels; ++level) {
            SpriteList sprites(kSpriteCapacity);
            GameScreen screen(links, options.seed);
            if (!screen.loadGameParameters(dataFolder)) return std::nullopt;
            screen.registerSprites(sprites);
            results.push_back(playLevel(screen, mode, level, options));
        }
    }
    return results;
}

}  // namespace levelcheck
