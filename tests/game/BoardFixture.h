#pragma once
// Boards written as text in the developer tool's format: one line per row,
// each cell "TRBL/tlrb" (colours top, right, bottom, left, then layers), a
// hole "..../....". A short row set (fewer rows than the size) is padded with
// holes; the size is 6, 9 or 12, chosen from the first row's cell count
// unless given.
#include <sstream>
#include <string>
#include <vector>

#include "game/Board.h"
#include "game/BoardText.h"

inline std::vector<std::vector<std::string>> boardTokens(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string word;
        while (words >> word) row.push_back(word);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

inline void loadBoard(Board& board, const std::string& text, int size = 0) {
    const auto rows = boardTokens(text);
    if (size == 0) size = rows.empty() ? 6 : int(rows[0].size());
    size = size <= 6 ? 6 : size <= 9 ? 9 : 12;
    const int sizeClass = sizeClassForSize(size);
    board.clearAll();
    board.setExtent(sizeClass);
    board.colours.reset(4);
    board.checkArea.reset();
    const BoardGeometry& g = board.geometry();
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            Cell& cell = board.cellAt(r, c);
            const bool given = r < int(rows.size()) && c < int(rows[r].size());
            const std::string token = given ? rows[r][c] : "..../....";
            const bool hole = token[0] == '.';
            board.setUpCell(cell, sizeClass, g.left + c * g.side, g.top + r * g.side, hole ? 0 : 1);
            if (hole) {
                for (Triangle& t : cell.triangles) t.colour = 0;
                continue;
            }
            for (int p = 0; p < 4; ++p) {
                cell.triangles[p].colour = int8_t(token[p] - '0');
                cell.triangles[p].layers = int8_t(token.size() > 5 ? token[5 + p] - '0' : 0);
            }
            board.refreshCell(cell);
        }
}

inline std::string boardText(const Board& board) {
    std::string text;
    for (int r = 0; r < board.rows(); ++r) text += boardRowText(board, r) + "\n";
    return text;
}

// Only the rows written in `expected` are compared, so a test can show the
// top of a board.
inline std::string topRows(const Board& board, int count) {
    std::string text;
    for (int r = 0; r < count; ++r) text += boardRowText(board, r) + "\n";
    return text;
}
