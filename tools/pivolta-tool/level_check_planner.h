#pragma once
// How the level-check robot chooses a turn. It copies the colours and layers
// of the played square into a small model and tries every turn of every cell
// in both directions. A turn is scored by what the game would then do: the
// groups removed round the turned cell (peeled layers count most, since they
// finish the level; removed triangles refill the indicator), the triangles
// that slide down afterwards, the groups those slides complete, and the
// places new triangles would fall into (their colours are unknown, so they
// count a little and never match). Falling matters because triangles enter
// a cell only through its top: a board fills up with half-empty cells that
// only a turn can open again. Last, a turn that gathers colours round the
// layered triangles left gains a little, so that the last few layers, often
// three turns from any match, are worked towards rather than left alone.
//
// When no single turn scores well, the planner looks one turn further, but
// only near the first turn: a match that needs no preparation would already
// have been found.
#include <array>
#include <cstdint>
#include <optional>

class Board;

namespace levelcheck {

struct PlannedTurn {
    int row = 0;
    int column = 0;
    int direction = 0;  // 1 clockwise, 0 anticlockwise, as the game counts them
    int value = 0;      // what the turn was judged worth; 0 for a preparing turn
};

// The colours and layers of a played square, with the game's turning,
// matching and sliding rules.
class PlannerBoard {
public:
    static constexpr int kMaxSide = 12;
    static constexpr int kUnknown = -1;  // a new triangle whose colour is not dealt yet

    explicit PlannerBoard(const Board& board);

    int size() const { return size_; }
    bool turnable(int row, int column) const;
    void turn(int row, int column, int direction);
    // Removes the groups of four or more touching the cell, as the game's
    // search after a turn does; answers their worth.
    int removeGroupsAt(int row, int column);
    // One sliding pass of the game; answers how many triangles moved.
    int slideOnce();
    // Removes every group that contains a triangle that has just moved.
    int removeGroupsOfMoved();
    // Places the triangles a refill would deal; answers how many.
    int refillUnknown();
    // How close the layered triangles are to a match: for each, the size of
    // its group, counted up to one short of a match.
    int layerReadiness() const;

    int colour(int row, int column, int position) const { return squares_[row][column][position].colour; }
    int layers(int row, int column, int position) const { return squares_[row][column][position].layers; }

    static constexpr int kLayerWeight = 16;

private:
    struct Square {
        int8_t colour = 0;
        int8_t layers = 0;
        bool active = false;
        bool moved = false;
    };

    Square& at(int row, int column, int position) { return squares_[row][column][position]; }
    const Square& at(int row, int column, int position) const { return squares_[row][column][position]; }
    bool inside(int row, int column) const { return row >= 0 && column >= 0 && row < size_ && column < size_; }
    bool filled(int row, int column, int position) const { return at(row, column, position).colour != 0; }
    bool emptyCell(int row, int column) const;
    bool slideWhole(int to, int from, int column);
    bool slideSide(int to, int from, int column);
    void fall(int to, int from, int column, int position);
    void fillUnknown(int row, int column, int position, int& placed);
    int removeGroupFrom(int row, int column, int position);
    int groupSizeUpTo(int row, int column, int position, int limit) const;

    int size_ = 0;
    std::array<std::array<std::array<Square, 4>, kMaxSide>, kMaxSide> squares_{};
};

class TurnPlanner {
public:
    explicit TurnPlanner(const Board& board);

    // The best turn, or nothing when no turn does anything useful within two
    // turns. A turn that peels a layer is taken at once; otherwise, when
    // `mayPrepare` (the indicator can spare a turn), a turn that sets up a
    // peeling match comes before one that peels nothing. `variety` rotates the
    // order in which equal turns are met, so repeated calls on an unchanged
    // board do not keep turning the same cell.
    std::optional<PlannedTurn> bestTurn(int variety, bool mayPrepare = true) const;

    // What one turn is worth with everything it sets off.
    int turnValue(int row, int column, int direction) const;

private:
    static constexpr int kReach = 2;  // how far from a preparing turn the next one is tried
    static constexpr int kSlidePasses = 24;
    static constexpr int kReadinessWeight = 2;

    int matchValue(PlannerBoard& board, int row, int column, int direction) const;
    int bestFollowUp(PlannerBoard& board, int row, int column) const;
    static void keepBetter(std::optional<PlannedTurn>& best, const PlannedTurn& candidate);

    PlannerBoard board_;
    int readiness_;
};

}  // namespace levelcheck
