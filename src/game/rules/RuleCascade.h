#pragma once
// What a click sets off, in the one order the game knows: after a turn or a
// slide the board is searched before anything slides; after a removal it
// slides without a search; when nothing can slide any more it is refilled,
// and a refill whose search finds nothing brings the board to rest.
//
// The game screen runs each step with its animations between them (one state
// of its machine per step); a robot's trial runs them back to back on a
// RuleBoard copy. Both ask nextCascadeStep for the order and deal their
// refills through CascadeColours, so a trial plays what the game would.
#include "game/rules/ColourList.h"
#include "game/rules/RuleMatch.h"

// The step just finished.
enum class CascadeAfter { Turn, Removal, Fall, Refill };

// The step to run next.
enum class CascadeStep {
    Removing,   // the search removed at least one group
    Falling,    // triangles slide down
    Refilling,  // new triangles were dealt (or the board had no room)
    Resting,    // the board is at rest: the player may turn again
    Unchanged,  // the turn changed nothing that falls or refills
};

// Runs the passes of the next step through `passes`, which offers
// `bool search()` (true when a group was removed), `bool settle()` (true when
// something slid) and `bool refill()` (true when something was placed), and
// answers which step that was.
template <typename Passes>
CascadeStep nextCascadeStep(CascadeAfter after, Passes& passes) {
    if (after != CascadeAfter::Removal && passes.search()) return CascadeStep::Removing;
    if (after == CascadeAfter::Refill) return CascadeStep::Resting;
    if (passes.settle()) return CascadeStep::Falling;
    const bool placed = passes.refill();
    // A removal or a slide always ends in a refill, if only to find the
    // board full; a turn that left no room changes nothing more.
    if (after == CascadeAfter::Turn && !placed) return CascadeStep::Unchanged;
    return CascadeStep::Refilling;
}

// The colours a cascade deals from. Clearing the board of every colour in
// play earns its bonus, and then the level's colours are dealt again: there
// is nothing else to draw from. Clearing all colours but one earns the bonus
// that only the one left is drawn for new triangles; but one-colour triangles
// match one another at once, and holes can keep a pocket of that colour on
// the board for good, so the cascade could go on for ever: after two
// one-colour refills without the board coming to rest the level's colours
// come back.
class CascadeColours {
public:
    // After a search that removed something.
    static void afterSearch(const MatchReport& report, ColourList& colours, int levelColours) {
        if (report.everyColourLeft) colours.reset(levelColours);
    }

    // Deals a refill through `refill` (true when something was placed).
    template <typename Refill>
    bool refill(ColourList& colours, int levelColours, Refill&& refill) {
        bool oneColour = colours.count < 2;
        if (oneColour && oneColourRefills_ >= 2) {
            colours.reset(levelColours);
            oneColour = false;
        }
        const bool placed = refill();
        if (placed && oneColour) ++oneColourRefills_;
        return placed;
    }

    // The board came to rest, or a new level or game began.
    void atRest() { oneColourRefills_ = 0; }

private:
    int oneColourRefills_ = 0;  // since the board last came to rest
};
