#include "game/Falling.h"

#include "game/TriangleAnimation.h"

namespace {

bool filled(const Cell& cell, int position) { return cell.colour(position) != 0; }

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

bool Falling::settle() {
    board_.checkArea.reset();
    bool moved = false;
    for (int c = 0; c < board_.cols(); ++c) {
        int first = -1;
        for (int r = board_.rows() - 1; r >= 1; --r) {
            if (!board_.cellAt(r, c).active) continue;
            int source = r - 1;
            while (source >= 0 && Board::isEmpty(board_.cellAt(source, c))) --source;
            if (source < 0) continue;
            if (!wholeMove(r, c, source, first) && !sideMove(r, c, source, first)) continue;
            board_.refreshCell(board_.cellAt(r, c));
            board_.refreshCell(board_.cellAt(source, c));
            board_.checkArea.widen(r, c);
            moved = true;
        }
    }
    return moved;
}

bool Falling::wholeMove(int r, int c, int s, int& first) {
    Cell& to = board_.cellAt(r, c);
    Cell& from = board_.cellAt(s, c);
    if (filled(to, Top)) return false;
    for (int p = 0; p < kPositions; ++p)
        if (filled(to, p) && filled(from, p)) return false;
    if (filled(from, Bottom) && (filled(to, Left) || filled(to, Right))) return false;
    if (first < 0) first = r;
    for (int p = 0; p < kPositions; ++p)
        if (filled(from, p)) fallInto(to, from, p, first - r);
    return true;
}

// A cell holding only its left and right triangles cannot fall whole; the
// cell below may take one of them when exactly one of its own sides is taken.
bool Falling::sideMove(int r, int c, int s, int& first) {
    Cell& to = board_.cellAt(r, c);
    Cell& from = board_.cellAt(s, c);
    if (filled(from, Top) || filled(from, Bottom) || filled(to, Top)) return false;
    if (filled(to, Left) == filled(to, Right)) return false;
    const int k = filled(to, Right) ? Left : Right;
    // Moving nothing would report a move forever.
    if (!filled(from, k)) return false;
    const int delay = first < 0 ? 0 : first - s;
    if (first < 0) first = r;
    fallInto(to, from, k, delay);
    return true;
}

int Falling::randomColour() {
    const ColourList& list = board_.colours;
    if (list.count < 1) return list.entries[0] != 0 ? list.entries[0] : 1;
    return list.entries[random_.below(list.count)];
}

bool Falling::refill() {
    board_.checkArea.resetRectangle();
    board_.clearMarks();
    placed_ = false;
    for (int c = 0; c < board_.cols(); ++c) fillColumn(c);
    if (!placed_) return false;
    for (int r = 0; r < board_.rows(); ++r) {
        redrawNewColours(r);
        breakNewRuns(r);
    }
    startNewFalls();
    return true;
}

void Falling::fillTriangle(int row, int column, int position) {
    Cell& cell = board_.cellAt(row, column);
    cell[position].colour = int8_t(randomColour());
    board_.refreshCell(cell);
    cell.mark[position] = 1;
    board_.checkArea.widen(row, column);
    placed_ = true;
}

void Falling::fillAbove(int row, int column) {
    for (int r = 0; r < row; ++r)
        if (board_.cellAt(r, column).active)
            for (int p = 0; p < kPositions; ++p) fillTriangle(r, column, p);
}

void Falling::fillDown(int column, int position, int fromRow) {
    for (int r = fromRow; r < board_.rows(); ++r) {
        const Cell& cell = board_.cellAt(r, column);
        if (!cell.active) continue;
        if (filled(cell, Top) || filled(cell, position)) return;
        fillTriangle(r, column, position);
        if (filled(cell, Bottom)) return;
    }
}

void Falling::fillColumn(int c) {
    int r = 0;
    while (r < board_.rows() && Board::isEmpty(board_.cellAt(r, c))) ++r;
    if (r == board_.rows()) {
        fillAbove(r, c);
        placed_ = true;
        return;
    }
    const Cell& cell = board_.cellAt(r, c);
    if (!filled(cell, Top)) {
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

// Counted over the colours still in play (the same as colours 1..count until
// a colour has left the board). With a single colour left no deal can avoid
// three of a kind, so the rule is not applied.
bool Falling::hasTooManyOfOneColour(const Cell& cell) const {
    const ColourList& list = board_.colours;
    if (list.count < 2) return false;
    for (int k = 0; k < list.count && k < 4; ++k) {
        int same = 0;
        for (int p = 0; p < kPositions; ++p) same += cell.colour(p) == list.entries[k];
        if (same > 2) return true;
    }
    return false;
}

void Falling::redrawNewColours(int r) {
    for (int c = 0; c < board_.cols(); ++c) {
        Cell& cell = board_.cellAt(r, c);
        if (!cell.active) continue;
        int newCount = 0;
        for (uint8_t m : cell.mark) newCount += m != 0;
        if (newCount == 0) continue;
        do {
            for (int p = 0; p < kPositions; ++p)
                if (cell.mark[p]) cell[p].colour = int8_t(randomColour());
        } while (newCount > 1 && hasTooManyOfOneColour(cell));
        board_.refreshCell(cell);
    }
}

// The colour after `colour` in the list of colours in play.
int Falling::nextColour(int colour) const {
    const ColourList& list = board_.colours;
    const int n = list.count < 1 ? 1 : list.count;
    for (int k = 0; k < n && k < 4; ++k)
        if (list.entries[k] == colour) return list.entries[(k + 1) % n];
    return colour;
}

// Four new triangles of one colour meeting across two new cells would match
// before the player did anything; the left cell's top is changed.
void Falling::breakNewRuns(int r) {
    for (int c = 0; c + 1 < board_.cols(); ++c) {
        Cell& left = board_.cellAt(r, c);
        Cell& right = board_.cellAt(r, c + 1);
        if (!left.active || !right.active) continue;
        if (!(left.mark[Top] && left.mark[Right] && right.mark[Top] && right.mark[Left])) continue;
        const int k = left.colour(Top);
        if (left.colour(Right) != k || right.colour(Top) != k || right.colour(Left) != k) continue;
        left[Top].colour = int8_t(nextColour(k));
        board_.refreshCell(left);
    }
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
