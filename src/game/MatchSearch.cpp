#include "game/MatchSearch.h"

#include "game/RemovalEffects.h"
#include "game/TriangleAnimation.h"
#include "game/rules/RuleMatch.h"
#include "game/rules/RuleObserver.h"

namespace {

// Later groups of one search linger and burst a little after the earlier
// ones, so a chain reads as a sequence.
int fragmentDelay(int groupIndex) { return groupIndex == 0 ? 1 : 13 * groupIndex; }
int vanishDelay(int groupIndex) { return groupIndex == 0 ? 1 : 10 * groupIndex; }

}  // namespace

// Plays each step of the rules' removal on the board's cells as it happens,
// so the effects see a triangle's colour before it goes and the game's
// events come in the order the rules met them.
class MatchSearch::Mirror : public RuleObserver {
public:
    explicit Mirror(MatchSearch& search) : s_(search) {}

    void triangleRemoved(int row, int column, int position, int groupIndex) override {
        Cell& cell = s_.board_.cellAt(row, column);
        if (s_.effects_) s_.effects_->triangleBursts(cell, row, column, position, fragmentDelay(groupIndex));
        cell.mark[position] = 0;
        cell[position].colour = 0;
        startDisappear(cell[position], vanishDelay(groupIndex));
    }

    // A removal can peel more layers than the flying-piece pool holds (a long
    // chain on a board of two-layer cells). Past the pool's end the layer is
    // still peeled and counted; it only vanishes without its flight.
    void layerPeeled(int row, int column, int position, int layersLeft, int groupIndex, int slot,
                     int side) override {
        Triangle& t = s_.board_.cellAt(row, column)[position];
        t.layers = int8_t(layersLeft);
        if (s_.effects_ && slot < kFlyingPieces) s_.effects_->layerFlies(t, t.layers, slot, side, vanishDelay(groupIndex));
        if (s_.events_) s_.events_->layerPeeled();
    }

    void cellSwept(int row, int column) override { s_.board_.refreshCell(s_.board_.cellAt(row, column)); }

    // The game weighs the colours that left against the colours in play
    // before they left, as the rules hold them at this moment.
    void coloursLeft(int count) override {
        s_.board_.colours = s_.rules_.colours;
        if (s_.events_) s_.events_->coloursLeft(count);
    }

    void groupRemoved(int size) override {
        s_.board_.colours = s_.rules_.colours;
        if (s_.events_) s_.events_->groupRemoved(size);
    }

private:
    MatchSearch& s_;
};

bool MatchSearch::findMatches() {
    board_.copyRuleState(rules_);
    Mirror mirror(*this);
    report_ = removeMatches(rules_, random_, &mirror);
    board_.takeRuleState(rules_);
    groupSize_ = report_.lastFill;
    layerHit_ = report_.layersPeeled > 0;
    return report_.groups > 0;
}
