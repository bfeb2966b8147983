/*
 * Deals the starting colours in two passes. A negative bow count colours the cells at random;
 * otherwise a pattern for the number of colours fills the square and some active cells are then
 * recoloured as bows. Holes take part in the first pass because their neighbours are compared with
 * them, and lose their colours only at the end, when the active cells' sprites are refreshed.
 */
#include <algorithm>

#include "game/LevelLoader.h"

// The first colours of a level. Every colouring visits every cell of the
// played square, holes included, row by row, and draws from the game's
// Random in exactly this order, so that one seed always deals one board.

namespace {

// The brace lists below rely on this member order, clockwise from the top.
struct Colours {
    int top, right, bottom, left;
};

void paint(Cell& cell, const Colours& k) {
    cell.triangles[Top].colour = int8_t(k.top);
    cell.triangles[Right].colour = int8_t(k.right);
    cell.triangles[Bottom].colour = int8_t(k.bottom);
    cell.triangles[Left].colour = int8_t(k.left);
}

class Colouring {
public:
    Colouring(Board& board, Random& random) : board_(board), random_(random), list_(board.colours) {}

    void run(int numBows) {
        // The clamp keeps n at least 1, so below(n) and the remainders by n have a valid range.
        const int n = std::clamp<int>(list_.count, 1, 4);
        for (int r = 0; r < board_.rows(); ++r)
            for (int c = 0; c < board_.cols(); ++c) {
                if (numBows < 0) colourRandomly(r, c, n);
                else if (n == 2) colourTwoPattern(r, c);
                else if (n == 3) colourThreePattern(r, c);
                else colourFourPattern(r, c);
            }
        if (numBows >= 0) makeBows(numBows, n);
    }

private:
    int entry(int j) const { return list_.entries[j & 3]; }

    // Cells are dealt row by row, so only the neighbours above and to the left have their new
    // colours yet. The right and lower borders are checked when those neighbours are dealt.
    bool bordersHold(int r, int c) const {
        const Cell& cell = board_.cellAt(r, c);
        if (r > 0 && cell.colour(Top) == board_.cellAt(r - 1, c).colour(Bottom)) return false;
        if (c > 0 && cell.colour(Left) == board_.cellAt(r, c - 1).colour(Right)) return false;
        return true;
    }

    // Each count includes the triangle itself: 1, 2, 1, 1 gives three and fails, 1, 2, 1, 2 gives
    // two and passes.
    static bool hasThreeOfAKind(const Cell& cell) {
        for (int p = 0; p < kPositions; ++p) {
            int same = 0;
            for (int q = 0; q < kPositions; ++q) same += cell.colour(q) == cell.colour(p);
            if (same > 2) return true;
        }
        return false;
    }

    void colourRandomly(int r, int c, int n) {
        Cell& cell = board_.cellAt(r, c);
        // With a single colour any cell is four of a kind, so the n > 1 test below is what lets
        // the loop end.
        do {
            Colours k{};
            int j = random_.below(n);
            // A clash with the cell above moves on to the next colour in play: with n = 3 and j =
            // 2, j becomes 3 and wraps to entry 0. With one colour it wraps to the same entry, and
            // the clash stays.
            if (r > 0 && entry(j) == board_.cellAt(r - 1, c).colour(Bottom)) ++j;
            k.top = entry(j % n);
            k.right = entry(random_.below(n) % n);
            k.bottom = entry(random_.below(n) % n);
            j = random_.below(n);
            if (c > 0 && entry(j) == board_.cellAt(r, c - 1).colour(Right)) ++j;
            k.left = entry(j % n);
            paint(cell, k);
        } while (n > 1 && hasThreeOfAKind(cell));
    }

    void colourTwoPattern(int r, int c) {
        const int a = entry(0), b = entry(1);
        // The four patterns cover the four combinations of top and left colour once each. Whatever
        // two-colour neighbours lie above and to the left, one pattern fits, so the redrawing can
        // end; dropping a pattern could make it endless.
        const Colours patterns[4] = {{a, b, b, a}, {b, a, a, b}, {b, b, a, a}, {a, a, b, b}};
        do paint(board_.cellAt(r, c), patterns[random_.below(4)]);
        while (!bordersHold(r, c));
    }

    // Top pairs with left (right with bottom) or with right (left with bottom).
    static Colours paired(bool topWithLeft, int topPair, int otherPair) {
        if (topWithLeft) return {topPair, otherPair, otherPair, topPair};
        return {topPair, topPair, otherPair, otherPair};
    }

    void colourThreePattern(int r, int c) {
        do {
            const bool topWithLeft = random_.below(2) == 1;
            // s is the colour left out: s = 0 uses entries 1 and 2, s = 2 uses entries 0 and 1.
            // When top pairs with left, one colour has to differ from two neighbours, and three
            // colours leave at least one choice.
            const int s = random_.below(3);
            paint(board_.cellAt(r, c), paired(topWithLeft, entry((s + 1) % 3), entry((s + 2) % 3)));
        } while (!bordersHold(r, c));
    }

    void colourFourPattern(int r, int c) {
        do {
            const bool topWithLeft = random_.below(2) == 1;
            const int x = random_.below(4);
            int y = random_.below(4);
            // Adding 1 to 3 modulo 4 cannot land on x again: x = y = 3 with a draw of 1 gives 1.
            // The extra draw happens only on a tie, and changing that would shift the later draws
            // of the same seed.
            if (y == x) y = (y + random_.below(3) + 1) % 4;
            paint(board_.cellAt(r, c), paired(topWithLeft, entry(x), entry(y)));
        } while (!bordersHold(r, c));
    }

    // A colour not among the first entries reads as index 0.
    int indexOf(int colour, int among) const {
        for (int i = 0; i < among; ++i)
            if (entry(i) == colour) return i;
        return 0;
    }

    // Bow cells break the pattern on purpose, so they ignore the border rule.
    void makeBows(int numBows, int n) {
        CellIndex order[Board::kStoredCells];
        const int count = shuffledActiveCells(order);
        // Asking for more bows than there are active cells turns all of them into bows.
        const int bows = std::min(numBows, count);
        for (int i = 0; i < bows; ++i) {
            Cell& cell = board_.cellAt(order[i].row, order[i].column);
            if (n == 2) makeTwoColourBow(cell);
            else if (n == 3) makeThreeColourBow(cell);
            else makeFourColourBow(cell);
        }
    }

    // Draws without repeats by moving the last pool entry into the gap: from A, B, C, picking 0
    // yields A and leaves C, B. All active cells are shuffled even when few bows are wanted, so
    // the number of draws does not depend on numBows.
    int shuffledActiveCells(CellIndex* order) {
        CellIndex pool[Board::kStoredCells];
        int left = 0;
        for (int r = 0; r < board_.rows(); ++r)
            for (int c = 0; c < board_.cols(); ++c)
                if (board_.cellAt(r, c).active) pool[left++] = {r, c};
        int count = 0;
        while (left > 0) {
            const int pick = random_.below(left);
            order[count++] = pool[pick];
            pool[pick] = pool[--left];
        }
        return count;
    }

    // Opposite triangles match: k = 0 gives a, b, a, b.
    void makeTwoColourBow(Cell& cell) {
        const int k = random_.below(2);
        paint(cell, {entry(k), entry(1 - k), entry(k), entry(1 - k)});
    }

    void setPair(Cell& cell, bool sides, int colour) {
        const int first = sides ? Left : Top;
        const int second = sides ? Right : Bottom;
        cell.triangles[first].colour = int8_t(colour);
        cell.triangles[second].colour = int8_t(colour);
    }

    void makeThreeColourBow(Cell& cell) {
        const int i = indexOf(cell.colour(Top), 3);
        const int j = indexOf(cell.colour(Bottom), 3);
        // The patterns give top and bottom different colours, so the sum of their indices tells
        // which is missing: 0 + 1 leaves 2, 0 + 2 leaves 1, 1 + 2 leaves 0. The missing colour
        // then goes on one triangle or an opposite pair.
        const int m = i + j == 1 ? 2 : i + j == 2 ? 1 : 0;
        if (random_.below(2) == 1) {
            cell.triangles[random_.below(4)].colour = int8_t(entry(m));
        } else {
            setPair(cell, random_.below(2) == 1, entry(m));
        }
    }

    void makeFourColourBow(Cell& cell) {
        const int i = indexOf(cell.colour(Top), 4);
        const int j = indexOf(cell.colour(Bottom), 4);
        int m1 = random_.below(4);
        // Steps past the colours already in the cell. With i = 0, j = 2 and a draw of 2, m1
        // becomes 3; a second draw of 3 then runs through 0 to m2 = 1. m2 is drawn even where the
        // switch does not use it.
        for (int step = 0; step < 4 && (m1 == i || m1 == j); ++step) m1 = (m1 + 1) % 4;
        int m2 = random_.below(4);
        for (int step = 0; step < 4 && (m2 == i || m2 == j || m2 == m1); ++step) m2 = (m2 + 1) % 4;
        switch (random_.below(3)) {
        case 0: cell.triangles[random_.below(4)].colour = int8_t(entry(m1)); break;
        case 1: setPair(cell, random_.below(2) == 1, entry(m1)); break;
        default:
            cell.triangles[Right].colour = int8_t(entry(m1));
            cell.triangles[Left].colour = int8_t(entry(m2));
            break;
        }
    }

    Board& board_;
    Random& random_;
    const ColourList& list_;
};

}  // namespace

// The extent, the active flags, the layers and board.colours must be set beforehand: the dealing
// reads the colours in play, and refreshCell picks pictures from size class and layers.
void colourBoard(Board& board, Random& random, int numBows) {
    Colouring(board, random).run(numBows);
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c) {
            Cell& cell = board.cellAt(r, c);
            if (cell.active) {
                board.refreshCell(cell);
                continue;
            }
            for (Triangle& t : cell.triangles) t.colour = 0;
        }
}
