#pragma once
// Finding and removing groups of four or more touching triangles of one
// colour. The search looks only where something changed (the board's
// CheckArea): the cell just turned, or the rectangle touched by falls and
// refills. Removing a group clears its colours at once, while the effects
// (lingering bodies, fragments, flying layer pieces) play on afterwards.
#include <cstdint>

#include "game/Board.h"
#include "game/Random.h"
#include "game/TouchOrder.h"

class RemovalEffects;

// What a removal means to the rest of the game: score, indicator, the photo
// and sounds. The game screen implements it.
class MatchEvents {
public:
    virtual ~MatchEvents() = default;
    // A layer came off the board (one fewer left to clear).
    virtual void layerPeeled() {}
    // `count` colours left the board at once; the score is multiplied.
    virtual void coloursLeft(int count) { (void)count; }
    // A group of `size` triangles was removed (scoreGroup).
    virtual void groupRemoved(int size) { (void)size; }
};

class MatchSearch {
public:
    // The flying-piece pool holds this many entries; see removeGroup.
    static constexpr int kFlyingPieces = 156;

    MatchSearch(Board& board, Random& random) : board_(board), random_(random) {}

    // Optional; without effects a removal only changes the board.
    void setEffects(RemovalEffects* effects) { effects_ = effects; }
    void setEvents(MatchEvents* events) { events_ = events; }

    // Counts into groupSize() and marks the triangles joined to one triangle.
    void floodFill(int row, int column, int position, int colour);
    int groupSize() const { return groupSize_; }

    // Searches the CheckArea; true when at least one group was removed.
    bool findMatches();
    // Set when a removal of the last search peeled a layer (sound 2, not 1).
    bool layerHit() const { return layerHit_; }

    void removeGroup(int groupIndex, int slot);
    void pruneColours();

private:
    bool colourOnBoard(int colour) const;
    void searchFrom(int row, int column, int& groupIndex, int& removed);
    void removeTriangle(Cell& cell, int row, int column, int position, int groupIndex, int& slot,
                        int& vxSign);

    Board& board_;
    Random& random_;
    RemovalEffects* effects_ = nullptr;
    MatchEvents* events_ = nullptr;
    int groupSize_ = 0;
    bool layerHit_ = false;
    // Pending triangles of the flood fill: at most every triangle once.
    TriangleRef stack_[Board::kStoredCells * kPositions];
};
