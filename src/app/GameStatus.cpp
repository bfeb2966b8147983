/*
 * Turns a status record into one line of text and looks up one of its numbers by the same names.
 */
#include "app/GameStatus.h"

#include <cstdio>

std::string formatStatus(const GameStatus& s) {
    char line[160];
    // With 32-bit ints the labels take 41 characters and the six numbers at most 66, so 160 cuts
    // nothing off.
    std::snprintf(line, sizeof line, "screen=%d game=%d score=%d level=%d mode=%d result=%d", s.screen, s.game,
                  s.score, s.level, s.mode, s.result);
    return line;
}

bool statusField(const GameStatus& s, std::string_view name, int& value) {
    const struct {
        std::string_view name;
        int value;
    } fields[] = {{"screen", s.screen}, {"game", s.game},  {"score", s.score},
                  {"level", s.level},   {"mode", s.mode},  {"result", s.result}};
    for (const auto& field : fields) {
        if (field.name == name) {
            value = field.value;
            return true;
        }
    }
    // An unknown name leaves value as it was.
    return false;
}
