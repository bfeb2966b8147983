#pragma once
// Which triangles touch one another. Triangle (row, column, p) touches, in
// this order: p-1 of its own cell, the triangle across the cell side, and
// p+1 of its own cell. Opposite triangles of one cell never touch. The match
// search follows exactly this order.

struct TriangleRef {
    int row;
    int column;
    int position;
    friend constexpr bool operator==(const TriangleRef&, const TriangleRef&) = default;
};

inline constexpr int kTouchingCount = 3;

// The k-th (0..2) neighbour; it may lie outside the played square.
constexpr TriangleRef touchingTriangle(TriangleRef t, int k) {
    switch (k) {
    case 0: return {t.row, t.column, (t.position + 3) % 4};
    case 2: return {t.row, t.column, (t.position + 1) % 4};
    default: break;
    }
    switch (t.position) {
    case 0: return {t.row - 1, t.column, 2};
    case 1: return {t.row, t.column + 1, 3};
    case 2: return {t.row + 1, t.column, 0};
    default: return {t.row, t.column - 1, 1};
    }
}
