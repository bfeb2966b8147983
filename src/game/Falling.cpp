#include "game/Falling.h"

#include "game/TriangleAnimation.h"
#include "game/rules/RuleFalling.h"
#include "game/rules/RuleObserver.h"

namespace {

// A fall measures its resting place from the anchor, so the anchor must be at
// rest first. A triangle can still be waiting for its fall when the board
// moves on (only falling triangles hold the board up); this lands it, so it
// neither rests a cell too high nor keeps waiting in a cell that emptied.
void landInPlace(Cell& cell, int position) {
    Triangle& t = cell.triangles[position];
    Board::anchorOf(cell, position, t.anchorX, t.anchorY);
    if (t.animation != TriangleState::WaitingToFall && t.animation != TriangleState::Falling) return;
    t.body.frame = Fixed::fromInt(t.savedImage);
    t.animation = TriangleState::Rested;
}

void fallInto(Cell& to, Cell& from, int position, int delay) {
    landInPlace(to, position);
    landInPlace(from, position);
    to[position].colour = from[position].colour;
    from[position].colour = 0;
    Board::applyVisibility(to[position]);
    Board::applyVisibility(from[position]);
    Falling::startFall(to[position], from[position].body.y.toInt(), Falling::kSpeed, delay);
}

}  // namespace

void Falling::startFall(Triangle& t, int startY, int speed, int delay) {
    t.restY = uint16_t(t.anchorY.toInt());
    t.anchorY = Fixed::fromInt(startY);
    t.fallSpeed = uint16_t(speed);
    t.delay = uint16_t(delay);
    t.savedImage = uint16_t(t.body.frame.toInt());
    t.body.frame = Fixed::fromInt(t.baseImage);
    t.animation = TriangleState::WaitingToFall;
}

void stepFallFrame(Triangle& t) {
    if (t.animation == TriangleState::WaitingToFall) {
        if (countDown(t.delay)) t.animation = TriangleState::Falling;
        return;
    }
    t.anchorY += Fixed::fromInt(t.fallSpeed);
    const Fixed rest = Fixed::fromInt(int16_t(t.restY));
    if (t.anchorY < rest) return;
    t.anchorY = rest;
    t.body.frame = Fixed::fromInt(t.savedImage);
    t.animation = TriangleState::Rested;
}

bool Falling::stepFall() {
    // Every falling triangle's anchor moves (placeSprites moves its body).
    board_.markAnchorsMoved();
    bool falling = false;
    for (int r = 0; r < board_.rows(); ++r)
        for (int c = 0; c < board_.cols(); ++c) {
            Cell& cell = board_.cellAt(r, c);
            if (Board::isEmpty(cell)) continue;
            stepCell(cell);
            stepCell(cell);
            for (const Triangle& t : cell.triangles) falling |= t.animation == TriangleState::Falling;
        }
    return falling;
}

// Plays the rules' slides and deals on the board's cells as they happen.
class Falling::Mirror : public RuleObserver {
public:
    explicit Mirror(Board& board) : board_(board) {}

    void triangleSlides(int toRow, int fromRow, int column, int position, int delay) override {
        fallInto(board_.cellAt(toRow, column), board_.cellAt(fromRow, column), position, delay);
    }

    void cellsSettled(int toRow, int fromRow, int column) override {
        board_.refreshCell(board_.cellAt(toRow, column));
        board_.refreshCell(board_.cellAt(fromRow, column));
    }

    void cellDealt(int row, int column, const RuleCell& dealt) override {
        Cell& cell = board_.cellAt(row, column);
        for (int p = 0; p < kPositions; ++p) cell[p].colour = dealt.colour[p];
        board_.refreshCell(cell);
    }

private:
    Board& board_;
};

// Slides and new falls put anchors at rest or above the board.
bool Falling::settle() {
    board_.markAnchorsMoved();
    board_.copyRuleState(rules_);
    Mirror mirror(board_);
    const bool moved = settlePass(rules_, &mirror);
    board_.takeRuleState(rules_);
    return moved;
}

bool Falling::refill() {
    board_.markAnchorsMoved();
    board_.copyRuleState(rules_);
    Mirror mirror(board_);
    const bool placed = refillBoard(rules_, random_, &mirror);
    board_.takeRuleState(rules_);
    if (!placed) return false;
    // The rules leave the new triangles marked; their falls start from above
    // the board.
    startNewFalls();
    return true;
}

void Falling::startNewFalls() {
    const BoardGeometry& g = board_.geometry();
    int first = -1;
    for (int c = 0; c < board_.cols(); ++c)
        for (int r = board_.rows() - 1; r >= 0; --r) {
            Cell& cell = board_.cellAt(r, c);
            if (!cell.active) continue;
            for (int p = 0; p < kPositions; ++p) {
                if (!cell.mark[p]) continue;
                if (first < 0) first = r;
                const int startY = -g.side - g.side * (first - r) + (p == Bottom ? g.half : 0);
                cell.mark[p] = 0;
                landInPlace(cell, p);
                startFall(cell[p], startY, kSpeed, first - r);
            }
        }
}
