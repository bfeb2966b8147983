#pragma once
// The rules of play work on this plain value: the colours, layers, marks and
// active flags of the played square, the colours still in play and where the
// next match search looks. It holds no pictures and no pointers, so a copy is
// one assignment: the game keeps its own sprites beside it, and a robot
// player looking ahead plays its trials on copies.
//
// A rule pass (RuleTurn, RuleMatch, RuleFalling, RuleHint) changes a RuleBoard
// and tells an optional RuleObserver what it did, in the order it did it, so
// the game screen can turn each step into falls, bursts and sounds.
#include <cstdint>
#include <cstring>

#include "game/rules/CheckArea.h"
#include "game/rules/ColourList.h"

inline constexpr int kRulePositions = 4;

struct RuleCell {
    uint8_t active = 0;
    int8_t colour[kRulePositions] = {0, 0, 0, 0};  // 0 empty, else 1..4
    int8_t layers[kRulePositions] = {0, 0, 0, 0};  // below 0 on a hole
    uint8_t mark[kRulePositions] = {0, 0, 0, 0};   // visited by a search, or new from a refill
};

struct RuleBoard {
    static constexpr int kMaxSide = 12;

    int size = 6;
    RuleCell cells[kMaxSide][kMaxSide] = {};
    ColourList colours;
    CheckArea checkArea;

    bool isPlayed(int row, int column) const {
        return row >= 0 && column >= 0 && row < size && column < size;
    }
    RuleCell& at(int row, int column) { return cells[row][column]; }
    const RuleCell& at(int row, int column) const { return cells[row][column]; }

    static bool isEmpty(const RuleCell& cell) {
        if (!cell.active) return true;
        for (int8_t colour : cell.colour)
            if (colour != 0) return false;
        return true;
    }
    static bool isCleared(const RuleCell& cell) {
        if (!cell.active) return true;
        uint32_t layers;  // the four read at once: every trial asks this of every cell
        static_assert(sizeof layers == sizeof cell.layers);
        std::memcpy(&layers, cell.layers, sizeof layers);
        return layers == 0;
    }
    bool allCleared() const {
        const int side = size;
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c)
                if (!isCleared(cells[r][c])) return false;
        return true;
    }
    // Layers still to peel on the active cells.
    int layersLeft() const {
        int left = 0;
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c)
                if (cells[r][c].active)
                    for (int8_t layers : cells[r][c].layers) left += layers > 0 ? layers : 0;
        return left;
    }
    // Every refill and search starts with this. The side is read once (a
    // byte store could change it, as far as the compiler knows) and each
    // cell's marks go in one store.
    void clearMarks() {
        const int side = size;
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) std::memset(cells[r][c].mark, 0, sizeof cells[r][c].mark);
    }
};
