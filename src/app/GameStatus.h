#pragma once
#include <string>
#include <string_view>

// What a headless run can ask about the game: the screen state, the game
// state, score, level, mode and the result of the last game. -1 stands for
// "not known yet" (before a screen manager or a game exists).
struct GameStatus {
    int screen = -1;
    int game = -1;
    int score = -1;
    int level = -1;
    int mode = -1;
    int result = -1;
};

// "screen=S game=G score=N level=L mode=M result=R"
std::string formatStatus(const GameStatus& status);

// The field named as in formatStatus; false for an unknown name.
bool statusField(const GameStatus& status, std::string_view name, int& value);
