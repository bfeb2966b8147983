#include "game/MatchSearch.h"

#include <algorithm>

#include "game/RemovalEffects.h"
#include "game/TouchOrder.h"
#include "game/TriangleAnimation.h"

namespace {

// Later groups of one search linger and burst a little after the earlier
// ones, so a chain reads as a sequence.
int fragmentDelay(int groupIndex) { return groupIndex == 0 ? 1 : 13 * groupIndex; }
int vanishDelay(int groupIndex) { return groupIndex == 0 ? 1 : 10 * groupIndex; }

}  // namespace

void MatchSearch::floodFill(int row, int column, int position, int colour) {
    // Marked when pushed, so every triangle enters the stack at most once and
    // the stack can never hold more than the board.
    auto joins = [&](const TriangleRef& t) {
        if (!board_.isPlayed(t.row, t.column)) return false;
        Cell& cell = board_.cellAt(t.row, t.column);
        return cell.active && !cell.mark[t.position] && cell.colour(t.position) == colour;
    };
    auto take = [&](const TriangleRef& t, int& depth) {
        board_.cellAt(t.row, t.column).mark[t.position] = 1;
        ++groupSize_;
        stack_[depth++] = t;
    };

    int depth = 0;
    const TriangleRef start{row, column, position};
    if (!joins(start)) return;
    take(start, depth);
    while (depth > 0) {
        const TriangleRef t = stack_[--depth];
        for (int k = 0; k < kTouchingCount; ++k) {
            const TriangleRef next = touchingTriangle(t, k);
            if (joins(next)) take(next, depth);
        }
    }
}

bool MatchSearch::findMatches() {
    int groupIndex = 0;
    int removed = 0;
    layerHit_ = false;
    const CheckArea& area = board_.checkArea;
    if (area.hasSingle()) {
        searchFrom(area.checkRow, area.checkColumn, groupIndex, removed);
    } else if (area.hasRectangle()) {
        // A rectangle restored from a damaged save may reach far outside the
        // board; only its played part is searched.
        const int toRow = std::min<int>(area.toRow, board_.rows() - 1);
        const int toColumn = std::min<int>(area.toColumn, board_.cols() - 1);
        for (int r = area.fromRow; r <= toRow; ++r)
            for (int c = area.fromColumn; c <= toColumn; ++c) searchFrom(r, c, groupIndex, removed);
    }
    return groupIndex > 0;
}

void MatchSearch::searchFrom(int row, int column, int& groupIndex, int& removed) {
    if (!board_.isPlayed(row, column)) return;
    for (int p = 0; p < kPositions; ++p) {
        // Read afresh: an earlier group of this search may have emptied it.
        const int colour = board_.cellAt(row, column).colour(p);
        if (colour == 0) continue;
        board_.clearMarks();
        groupSize_ = 0;
        floodFill(row, column, p, colour);
        if (groupSize_ < 4) continue;
        removeGroup(groupIndex, removed);
        ++groupIndex;
        removed += groupSize_;
        if (events_) events_->groupRemoved(groupSize_);
    }
}

void MatchSearch::removeGroup(int groupIndex, int slot) {
    int vxSign = 1;
    for (int r = 0; r < board_.rows(); ++r)
        for (int c = 0; c < board_.cols(); ++c) {
            Cell& cell = board_.cellAt(r, c);
            if (Board::isEmpty(cell)) continue;
            for (int p = 0; p < kPositions; ++p)
                if (cell.mark[p]) removeTriangle(cell, r, c, p, groupIndex, slot, vxSign);
            board_.refreshCell(cell);
        }
    pruneColours();
}

// A removal can peel more layers than the flying-piece pool holds (a long
// chain on a board of two-layer cells). Past the pool's end the layer is still
// peeled and counted; it only vanishes without its flight. The Random draw for
// the flight direction is made either way, so the rest of the game deals the
// same whether the pool was full or not.
void MatchSearch::removeTriangle(Cell& cell, int row, int column, int p, int groupIndex, int& slot,
                                 int& vxSign) {
    Triangle& t = cell.triangles[p];
    if (effects_) effects_->triangleBursts(cell, row, column, p, fragmentDelay(groupIndex));
    cell.mark[p] = 0;
    t.colour = 0;
    startDisappear(t, vanishDelay(groupIndex));
    if (t.layers <= 0) return;
    layerHit_ = true;
    t.layers = int8_t(t.layers - 1);
    if (random_.below(100) > 50) vxSign = -vxSign;
    if (effects_ && slot < kFlyingPieces) effects_->layerFlies(t, t.layers, slot, vxSign, vanishDelay(groupIndex));
    if (events_) events_->layerPeeled();
    ++slot;
}

bool MatchSearch::colourOnBoard(int colour) const {
    for (int r = 0; r < board_.rows(); ++r)
        for (int c = 0; c < board_.cols(); ++c)
            for (const Triangle& t : board_.cellAt(r, c).triangles)
                if (t.colour == colour) return true;
    return false;
}

// When every colour leaves at once the list keeps its first entry, so new
// triangles still have a colour to take (an empty list has nothing to draw
// from); the bonus is earned all the same. The game screen, which knows the
// level, then deals the level's colours again.
void MatchSearch::pruneColours() {
    ColourList& list = board_.colours;
    const int n = list.count;
    const int examined = n == 1 ? 2 : n;
    int8_t present[4] = {0, 0, 0, 0};
    int presentCount = 0;
    for (int k = 0; k < examined && k < 4; ++k)
        if (list.entries[k] != 0 && colourOnBoard(list.entries[k])) present[presentCount++] = list.entries[k];
    if (presentCount >= n) return;
    if (events_) events_->coloursLeft(n - presentCount);
    const int8_t keep = list.entries[0];
    for (int k = 0; k < 4; ++k) list.entries[k] = present[k];
    list.count = int16_t(presentCount);
    if (presentCount == 0) {
        list.entries[0] = keep;
        list.count = 1;
    }
}
