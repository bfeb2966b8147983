/*
 * Builds a cell's text from its colours and layers, and joins a row's cells with single spaces.
 */
#include "game/BoardText.h"

namespace {

// Other values, such as layers of -1, become one question mark, keeping tokens equally long.
char digit(int value) { return value >= 0 && value <= 9 ? char('0' + value) : '?'; }

}  // namespace

std::string cellToken(const Cell& cell) {
    if (!cell.active) return "..../....";
    std::string token;
    for (const Triangle& t : cell.triangles) token += digit(t.colour);
    token += '/';
    for (const Triangle& t : cell.triangles) token += digit(t.layers);
    return token;
}

std::string boardRowText(const Board& board, int row) {
    std::string line;
    for (int c = 0; c < board.cols(); ++c) {
        if (c > 0) line += ' ';
        line += cellToken(board.cellAt(row, c));
    }
    return line;
}
