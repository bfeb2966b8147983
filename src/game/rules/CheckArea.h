#pragma once
#include <algorithm>
#include <cstdint>

// Where the next match search looks: the single cell just turned, or the
// rectangle of cells that falls and refills have touched. -1 means unset.
struct CheckArea {
    int16_t checkRow = -1;
    int16_t checkColumn = -1;
    int16_t fromRow = -1;
    int16_t fromColumn = -1;
    int16_t toRow = -1;
    int16_t toColumn = -1;

    void reset() { *this = CheckArea{}; }
    void resetRectangle() { fromRow = fromColumn = toRow = toColumn = -1; }
    void setSingle(int row, int column) {
        checkRow = int16_t(row);
        checkColumn = int16_t(column);
    }
    bool hasSingle() const { return checkRow >= 0 && checkColumn >= 0; }
    bool hasRectangle() const {
        return fromRow >= 0 && fromColumn >= 0 && toRow >= 0 && toColumn >= 0;
    }

    // widenCheckArea: the rectangle grows to take in the cell.
    void widen(int row, int column) {
        if (!hasRectangle()) {
            fromRow = toRow = int16_t(row);
            fromColumn = toColumn = int16_t(column);
            return;
        }
        fromRow = int16_t(std::min<int>(fromRow, row));
        fromColumn = int16_t(std::min<int>(fromColumn, column));
        toRow = int16_t(std::max<int>(toRow, row));
        toColumn = int16_t(std::max<int>(toColumn, column));
    }
};
