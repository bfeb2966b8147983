/*
 * Gives the screen manager's states and the pause-menu entries fixed numbers, as compile-time
 * constants with no code of their own. Most panels take three consecutive states, one while
 * opening, one while open and one while closing, so Dialog is 19 between 18 and 20. Both groups
 * are plain integers rather than enums, so the compiler accepts a value of one where the other is
 * meant.
 */
#pragma once
// The screen manager's states; a number not listed is never entered.
#include <cstdint>

namespace ScreenState {
inline constexpr uint8_t Start = 0;
inline constexpr uint8_t Splash = 1;
inline constexpr uint8_t Reveal = 2;
inline constexpr uint8_t Playing = 4;
inline constexpr uint8_t PauseMenuOpening = 6;
inline constexpr uint8_t PauseMenu = 7;
inline constexpr uint8_t PauseMenuClosing = 8;
inline constexpr uint8_t HintOpening = 9;
inline constexpr uint8_t Hint = 10;
inline constexpr uint8_t HintClosing = 11;
inline constexpr uint8_t ToggleApplied = 15;
inline constexpr uint8_t DialogOpening = 18;
inline constexpr uint8_t Dialog = 19;
inline constexpr uint8_t DialogClosing = 20;
inline constexpr uint8_t ModeSelectOpening = 27;
// Mode select has this second opening state, so its open state 29 lies one above this opening but
// two above the first; "opening plus one" does not hold for 27.
inline constexpr uint8_t ModeSelectOpeningFromMenu = 28;
inline constexpr uint8_t ModeSelect = 29;
inline constexpr uint8_t ModeSelectClosing = 30;
inline constexpr uint8_t LevelSelectOpening = 31;
inline constexpr uint8_t LevelSelect = 32;
inline constexpr uint8_t LevelSelectClosing = 33;
inline constexpr uint8_t ScoreEntryOpening = 34;
inline constexpr uint8_t ScoreEntry = 35;
inline constexpr uint8_t ScoreEntryClosing = 36;
inline constexpr uint8_t HighScoresOpening = 37;
inline constexpr uint8_t HighScores = 38;
inline constexpr uint8_t HighScoresClosing = 39;
inline constexpr uint8_t GameOverOpening = 40;
inline constexpr uint8_t GameOver = 41;
inline constexpr uint8_t GameOverClosing = 42;
inline constexpr uint8_t GameCompleteOpening = 43;
inline constexpr uint8_t GameComplete = 44;
inline constexpr uint8_t GameCompleteClosing = 45;
inline constexpr uint8_t TipsOpening = 46;
inline constexpr uint8_t Tips = 47;
inline constexpr uint8_t TipsClosing = 48;
inline constexpr uint8_t ExitRequested = 50;
inline constexpr uint8_t Quit = 51;
}  // namespace ScreenState

// The pause-menu entry chosen last; 3, 4, 5 and 8 also name the dialog that
// the states DialogOpening to DialogClosing show.
namespace MenuChoice {
// Lies below zero because 0 is already Resume; an unsigned type could not hold it.
inline constexpr int None = -1;
inline constexpr int Resume = 0;
inline constexpr int NewGame = 1;
inline constexpr int Options = 3;
inline constexpr int Help = 4;
inline constexpr int HighScores = 5;
inline constexpr int About = 8;
inline constexpr int Exit = 9;
}  // namespace MenuChoice
