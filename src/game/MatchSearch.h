#pragma once
// Finding and removing groups of four or more touching triangles of one
// colour, on the game's board. The rules (game/rules/RuleMatch.h) decide what
// goes; this class plays their report out on the cells: removing a group
// clears its colours at once, while the effects (lingering bodies, fragments,
// flying layer pieces) play on afterwards.
#include <cstdint>

#include "game/Board.h"
#include "game/Random.h"
#include "game/rules/RuleBoard.h"
#include "game/rules/RuleMatch.h"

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
    // The flying-piece pool holds this many entries; see removeTriangle.
    static constexpr int kFlyingPieces = 156;

    MatchSearch(Board& board, Random& random) : board_(board), random_(random) {}

    // Optional; without effects a removal only changes the board.
    void setEffects(RemovalEffects* effects) { effects_ = effects; }
    void setEvents(MatchEvents* events) { events_ = events; }

    // The size of the last group the search looked at, matched or not.
    int groupSize() const { return groupSize_; }

    // Searches the CheckArea; true when at least one group was removed.
    bool findMatches();
    // Set when a removal of the last search peeled a layer (sound 2, not 1).
    bool layerHit() const { return layerHit_; }
    // What the last search removed, as the rules counted it.
    const MatchReport& report() const { return report_; }

private:
    class Mirror;

    Board& board_;
    Random& random_;
    RemovalEffects* effects_ = nullptr;
    MatchEvents* events_ = nullptr;
    int groupSize_ = 0;
    bool layerHit_ = false;
    MatchReport report_;
    RuleBoard rules_;  // the rule state a search works on, kept to spare the stack
};
