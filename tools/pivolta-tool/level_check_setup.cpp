#include "level_check_setup.h"

#include "game/rules/RuleTurn.h"

namespace levelcheck {
namespace {

// A group of four through a triangle reaches at most three steps from it:
// its own cell, the four cells beside it, and the two corner cells on the
// triangle's side. The steps are (row, column) offsets per position: top,
// right, bottom, left.
constexpr int kSide[kRulePositions][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// Groups are only asked whether they reach four and which layers they hold:
// a few more than four triangles answer both.
constexpr int kGroupLook = 16;

void turnQuarters(int8_t colours[kRulePositions], int quarters) {
    for (int k = 0; k < quarters; ++k) turnColours(colours, kClockwise);
}

int turnsFor(int quarters) { return quarters == 2 ? 2 : quarters == 0 ? 0 : 1; }

}  // namespace

std::optional<SetUp> SetUpSearch::find(const RuleBoard& board, int mostTurns) {
    scratch_ = board;
    best_.reset();
    for (int r = 0; r < board.size; ++r)
        for (int c = 0; c < board.size; ++c) {
            const RuleCell& cell = board.at(r, c);
            if (!cell.active) continue;
            for (int p = 0; p < kRulePositions; ++p)
                if (cell.layers[p] > 0) planFor({r, c, p}, mostTurns);
        }
    return best_;
}

void SetUpSearch::planFor(TriangleRef target, int mostTurns) {
    target_ = target;
    cells_.clear();
    const int p = target.position;
    const int across[2] = {target.row + kSide[p][0], target.column + kSide[p][1]};
    auto add = [this](int row, int column) {
        if (scratch_.isPlayed(row, column) && worthTurning(scratch_, row, column)) cells_.push_back({row, column});
    };
    add(target.row, target.column);
    for (const auto& side : kSide) add(target.row + side[0], target.column + side[1]);
    for (int q : {(p + 1) % 4, (p + 3) % 4}) add(across[0] + kSide[q][0], across[1] + kSide[q][1]);
    tryFrom(0, mostTurns, 0);
}

void SetUpSearch::tryFrom(size_t index, int turnsLeft, int turnsUsed) {
    // A plan longer than the best one found can only lose to it.
    if (best_ && turnsUsed > best_->turns) return;
    if (index == cells_.size()) {
        if (turnsUsed > 0) judge(turnsUsed);
        return;
    }
    int8_t* colours = scratch_.at(cells_[index].row, cells_[index].column).colour;
    for (int quarters : {0, 1, 3, 2}) {
        const int turns = turnsFor(quarters);
        if (turns > turnsLeft) continue;
        turnQuarters(colours, quarters);
        quarters_[index] = quarters;
        tryFrom(index + 1, turnsLeft - turns, turnsUsed + turns);
        turnQuarters(colours, (4 - quarters) % 4);
    }
}

void SetUpSearch::judge(int turnsUsed) {
    int layers = 0;
    if (groupThrough(target_, layers) < 4) return;
    if (best_ && (turnsUsed > best_->turns || (turnsUsed == best_->turns && layers <= best_->layersInGroup))) return;
    SetUp plan;
    plan.turns = turnsUsed;
    plan.layersInGroup = layers;
    for (size_t k = 0; k < cells_.size(); ++k) {
        const int quarters = quarters_[k];
        const Turn turn{cells_[k].row, cells_[k].column, quarters == 3 ? kAnticlockwise : kClockwise};
        for (int t = 0; t < turnsFor(quarters); ++t) plan.steps.push_back(turn);
    }
    best_ = std::move(plan);
}

// The size of the group of one colour through `start`, looked at up to
// kGroupLook triangles, and how many of them hold a layer.
int SetUpSearch::groupThrough(TriangleRef start, int& layers) const {
    const int colour = scratch_.at(start.row, start.column).colour[start.position];
    if (colour == 0) return 0;
    TriangleRef found[kGroupLook];
    int count = 0;
    found[count++] = start;
    for (int next = 0; next < count && count < kGroupLook; ++next)
        for (int k = 0; k < kTouchingCount && count < kGroupLook; ++k) {
            const TriangleRef t = touchingTriangle(found[next], k);
            if (!scratch_.isPlayed(t.row, t.column)) continue;
            const RuleCell& cell = scratch_.at(t.row, t.column);
            if (!cell.active || cell.colour[t.position] != colour) continue;
            bool seen = false;
            for (int i = 0; i < count && !seen; ++i) seen = found[i] == t;
            if (!seen) found[count++] = t;
        }
    layers = 0;
    for (int i = 0; i < count; ++i)
        layers += scratch_.at(found[i].row, found[i].column).layers[found[i].position] > 0;
    return count;
}

}  // namespace levelcheck
