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
        for (int8_t layers : cell.layers)
            if (layers != 0) return false;
        return true;
    }
    bool allCleared() const {
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c)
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
    void clearMarks() {
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c)
                for (uint8_t& m : cells[r][c].mark) m = 0;
    }
};
