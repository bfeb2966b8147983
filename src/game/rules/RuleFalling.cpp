/*
 * Moves a board's triangles down and deals new ones where a column is open from above. A settling
 * pass walks each column from the bottom up, so a cell emptied by one move can receive from higher
 * up in the same pass. A refill first fills column by column, marking what it deals, then goes row
 * by row over the marked triangles to settle their colours. Both change the caller's board in
 * place and report to the observer, if any, as they go; nextCascadeStep refills only once settling
 * has moved nothing.
 */
#include "game/rules/RuleFalling.h"

#include "game/rules/RuleObserver.h"

namespace {

enum : int { Top = 0, Right = 1, Bottom = 2, Left = 3 };

bool filled(const RuleCell& cell, int position) { return cell.colour[position] != 0; }

class Settle {
public:
    Settle(RuleBoard& board, RuleObserver* observer) : board_(board), observer_(observer) {}

    bool pass() {
        board_.checkArea.reset();
        bool moved = false;
        for (int c = 0; c < board_.size; ++c) {
            // The row of this column's first landing, -1 until there is one. Delays count from it:
            // when rows 5 and 4 receive whole cells in turn, they wait 0 and 1.
            int first = -1;
            for (int r = board_.size - 1; r >= 1; --r) {
                // Neither move fills a cell whose top is taken: the look up
                // the column for what could fall is spared.
                const RuleCell& to = board_.at(r, c);
                if (!to.active || filled(to, Top)) continue;
                // Holes count as empty here, so the search passes them too, and the source it
                // finds is active and holds at least one triangle.
                int source = r - 1;
                while (source >= 0 && RuleBoard::isEmpty(board_.at(source, c))) --source;
                if (source < 0) continue;
                if (!wholeMove(r, c, source, first) && !sideMove(r, c, source, first)) continue;
                if (observer_) observer_->cellsSettled(r, source, c);
                board_.checkArea.widen(r, c);
                moved = true;
            }
        }
        return moved;
    }

private:
    // The observer hears of the slide while the board still shows the triangle in its old cell.
    // The target position must be empty, since it is overwritten.
    void fall(int to, int from, int column, int position, int delay) {
        if (observer_) observer_->triangleSlides(to, from, column, position, delay);
        board_.at(to, column).colour[position] = board_.at(from, column).colour[position];
        board_.at(from, column).colour[position] = 0;
    }

    // Everything is checked before anything moves, so a refusal leaves the board and `first`
    // untouched for sideMove to try. Cells may merge: a source with Top and Left joins a cell
    // holding only Right.
    bool wholeMove(int r, int c, int s, int& first) {
        const RuleCell& to = board_.at(r, c);
        const RuleCell& from = board_.at(s, c);
        if (filled(to, Top)) return false;
        for (int p = 0; p < kRulePositions; ++p)
            if (filled(to, p) && filled(from, p)) return false;
        // A bottom triangle needs both sides below it free: over a cell holding only Left it is
        // refused, although the positions differ.
        if (filled(from, Bottom) && (filled(to, Left) || filled(to, Right))) return false;
        if (first < 0) first = r;
        for (int p = 0; p < kRulePositions; ++p)
            if (filled(from, p)) fall(r, s, c, p, first - r);
        return true;
    }

    // A cell holding only its left and right triangles cannot fall whole; the
    // cell below may take one of them when exactly one of its own sides is taken.
    bool sideMove(int r, int c, int s, int& first) {
        const RuleCell& to = board_.at(r, c);
        const RuleCell& from = board_.at(s, c);
        if (filled(from, Top) || filled(from, Bottom) || filled(to, Top)) return false;
        if (filled(to, Left) == filled(to, Right)) return false;
        // The free side below. If the source holds Left and Right and the target holds Right, Left
        // falls and Right stays behind.
        const int k = filled(to, Right) ? Left : Right;
        // Moving nothing would report a move forever.
        if (!filled(from, k)) return false;
        // Counted from the source row, unlike a whole move: with `first` at 5, a slide from row 3
        // into row 4 waits 2, not 1.
        const int delay = first < 0 ? 0 : first - s;
        if (first < 0) first = r;
        fall(r, s, c, k, delay);
        return true;
    }

    RuleBoard& board_;
    RuleObserver* observer_;
};

class Refill {
public:
    Refill(RuleBoard& board, Random& random, RuleObserver* observer)
        : board_(board), random_(random), observer_(observer) {}

    bool run() {
        board_.checkArea.resetRectangle();
        // Marks decide which triangles get recoloured below; one left over from a search would
        // change an old triangle.
        board_.clearMarks();
        for (int c = 0; c < board_.size; ++c) fillColumn(c);
        if (!placed_) return false;
        // Within a row the redraw comes first, as it would overwrite a colour that breakNewRuns
        // had changed.
        for (int r = 0; r < board_.size; ++r) {
            redrawNewColours(r);
            breakNewRuns(r);
        }
        return true;
    }

private:
    void dealt(int row, int column) {
        if (observer_) observer_->cellDealt(row, column, board_.at(row, column));
    }

    // The colour drawn here makes the position count as filled for the rest of the fill;
    // redrawNewColours draws it again. Both draws advance the shared generator, so adding,
    // dropping or reordering one changes what a seed deals.
    void fillTriangle(int row, int column, int position) {
        RuleCell& cell = board_.at(row, column);
        cell.colour[position] = int8_t(randomColour(board_.colours, random_));
        dealt(row, column);
        cell.mark[position] = 1;
        board_.checkArea.widen(row, column);
        placed_ = true;
    }

    // Overwrites all four positions unasked, so the cells above `row` must hold no triangles;
    // fillColumn's scan ensures that.
    void fillAbove(int row, int column) {
        for (int r = 0; r < row; ++r)
            if (board_.at(r, column).active)
                for (int p = 0; p < kRulePositions; ++p) fillTriangle(r, column, p);
    }

    // Follows one side down the column, passing holes. It stops before a cell whose top or same
    // side is taken, and after filling a cell whose bottom is taken.
    void fillDown(int column, int position, int fromRow) {
        for (int r = fromRow; r < board_.size; ++r) {
            const RuleCell& cell = board_.at(r, column);
            if (!cell.active) continue;
            if (filled(cell, Top) || filled(cell, position)) return;
            fillTriangle(r, column, position);
            if (filled(cell, Bottom)) return;
        }
    }

    void fillColumn(int c) {
        int r = 0;
        while (r < board_.size && RuleBoard::isEmpty(board_.at(r, c))) ++r;
        if (r == board_.size) {
            fillAbove(r, c);
            placed_ = true;
            return;
        }
        // The topmost cell holding anything. If its top is taken, nothing gets past it and only
        // the cells above are filled.
        const RuleCell& cell = board_.at(r, c);
        if (!filled(cell, Top)) {
            // With the bottom taken, this cell is completed and nothing goes further down.
            // Otherwise each free side is filled and continued below: a cell holding only Right
            // gets Top and Left, then Left runs on down.
            if (filled(cell, Bottom)) {
                if (!filled(cell, Right)) fillTriangle(r, c, Right);
                if (!filled(cell, Left)) fillTriangle(r, c, Left);
                fillTriangle(r, c, Top);
            } else {
                fillTriangle(r, c, Top);
                if (!filled(cell, Right) && !filled(cell, Left)) fillTriangle(r, c, Bottom);
                if (!filled(cell, Right)) {
                    fillTriangle(r, c, Right);
                    fillDown(c, Right, r + 1);
                }
                if (!filled(cell, Left)) {
                    fillTriangle(r, c, Left);
                    fillDown(c, Left, r + 1);
                }
            }
        }
        fillAbove(r, c);
    }

    // Counted over the colours still in play (the same as colours 1..count
    // until a colour has left the board). With a single colour left no deal
    // can avoid three of a kind, so the rule is not applied.
    bool hasTooManyOfOneColour(const RuleCell& cell) const {
        const ColourList& list = board_.colours;
        if (list.count < 2) return false;
        for (int k = 0; k < list.count && k < 4; ++k) {
            int same = 0;
            for (int p = 0; p < kRulePositions; ++p) same += cell.colour[p] == list.entries[k];
            if (same > 2) return true;
        }
        return false;
    }

    void redrawNewColours(int r) {
        for (int c = 0; c < board_.size; ++c) {
            RuleCell& cell = board_.at(r, c);
            // Most cells of a refilled board got nothing new.
            if (!cell.active || !(cell.mark[0] | cell.mark[1] | cell.mark[2] | cell.mark[3])) continue;
            int newCount = 0;
            for (uint8_t m : cell.mark) newCount += m != 0;
            if (newCount == 0) continue;
            // A lone new triangle is drawn once, even if it makes three alike. With two or more
            // new ones the draw repeats until no colour appears three times, which needs two
            // different colours in the list.
            do {
                for (int p = 0; p < kRulePositions; ++p)
                    if (cell.mark[p]) cell.colour[p] = int8_t(randomColour(board_.colours, random_));
            } while (newCount > 1 && hasTooManyOfOneColour(cell));
            dealt(r, c);
        }
    }

    // The colour after `colour` in the list of colours in play.
    int nextColour(int colour) const {
        const ColourList& list = board_.colours;
        // Wraps round the list: with 1, 2, 4 in play, 4 gives 1. A single colour gives itself, so
        // breakNewRuns then changes nothing.
        const int n = list.count < 1 ? 1 : list.count;
        for (int k = 0; k < n && k < 4; ++k)
            if (list.entries[k] == colour) return list.entries[(k + 1) % n];
        return colour;
    }

    // Four new triangles of one colour meeting across two new cells would
    // match before the player did anything; the left cell's top is changed.
    void breakNewRuns(int r) {
        for (int c = 0; c + 1 < board_.size; ++c) {
            RuleCell& left = board_.at(r, c);
            const RuleCell& right = board_.at(r, c + 1);
            if (!left.active || !right.active) continue;
            if (!(left.mark[Top] && left.mark[Right] && right.mark[Top] && right.mark[Left])) continue;
            const int k = left.colour[Top];
            if (left.colour[Right] != k || right.colour[Top] != k || right.colour[Left] != k) continue;
            left.colour[Top] = int8_t(nextColour(k));
            dealt(r, c);
        }
    }

    RuleBoard& board_;
    Random& random_;
    RuleObserver* observer_;
    // Not set back by run(), so each refill needs its own object.
    bool placed_ = false;
};

}  // namespace

// An empty list answers without drawing and never with 0, which would read as an empty position. A
// list of one colour still uses up a draw. `count` must not exceed 4, the size of `entries`.
int randomColour(const ColourList& list, Random& random) {
    if (list.count < 1) return list.entries[0] != 0 ? list.entries[0] : 1;
    return list.entries[random.below(list.count)];
}

bool settlePass(RuleBoard& board, RuleObserver* observer) { return Settle(board, observer).pass(); }

bool refillBoard(RuleBoard& board, Random& random, RuleObserver* observer) {
    return Refill(board, random, observer).run();
}
