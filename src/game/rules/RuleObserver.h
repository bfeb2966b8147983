#pragma once
// What a rule pass reports while it changes a RuleBoard. Every hook is called
// at the moment of the change it names, so a listener that mirrors the change
// on its own board (the game's cells with their sprites) sees the same
// sequence the rules went through. All hooks do nothing by default: a robot
// looking ahead passes no observer at all.
struct RuleCell;

class RuleObserver {
public:
    virtual ~RuleObserver() = default;

    // Removal. Called before the triangle is emptied, so its colour is still
    // there to burst.
    virtual void triangleRemoved(int row, int column, int position, int groupIndex) {
        (void)row, (void)column, (void)position, (void)groupIndex;
    }
    // The removed triangle had a layer: `layersLeft` remain under it. `slot`
    // counts the peeled layers of this search, `side` is the flight
    // direction (+1 or -1) the rules drew for it.
    virtual void layerPeeled(int row, int column, int position, int layersLeft, int groupIndex, int slot,
                             int side) {
        (void)row, (void)column, (void)position, (void)layersLeft, (void)groupIndex, (void)slot, (void)side;
    }
    // Every triangle of the cell that belonged to the group has gone.
    virtual void cellSwept(int row, int column) { (void)row, (void)column; }
    // A whole group of `size` triangles left (after coloursLeft for it).
    virtual void groupRemoved(int size) { (void)size; }
    // `count` colours left the board at once.
    virtual void coloursLeft(int count) { (void)count; }

    // Settling. The triangle at (fromRow, column, position) slides down into
    // (toRow, column, position); `delay` staggers the slides of one pass.
    // Called before the colours move.
    virtual void triangleSlides(int toRow, int fromRow, int column, int position, int delay) {
        (void)toRow, (void)fromRow, (void)column, (void)position, (void)delay;
    }
    // Both cells of a slide are settled for this pass.
    virtual void cellsSettled(int toRow, int fromRow, int column) { (void)toRow, (void)fromRow, (void)column; }

    // Refill: the cell's new colours were dealt or redrawn.
    virtual void cellDealt(int row, int column, const RuleCell& cell) { (void)row, (void)column, (void)cell; }
};
