#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/WindowMessage.h"

// The language of headless runs: one command a line, '#' starts a comment
// (except inside the text of `type`).
//
//   frames N              run N frames (30 ms of virtual time each)
//   wait MS               let MS ms of virtual time pass, frames running
//   move X Y              pointer moved
//   down X Y [left|right] button pressed;  up X Y [left|right] released
//   click X Y [left|right]  down, one frame, up, one frame
//   dclick X Y            a left double click, with a frame after each part
//   key NAME              key down and up: a letter, a digit, ESC, ENTER,
//                         SPACE, LEFT, RIGHT, UP, DOWN, HOME, END, BACKSPACE,
//                         DELETE, F12 or a decimal virtual-key code
//   type TEXT             the characters of TEXT typed
//   shot NAME             the back buffer saved as NAME(.png) in the shots folder
//   dump                  one status line
//   expect KEY VALUE      a status field must have VALUE, else the run fails
//   quit                  the window closed as its close button does
//   seed N                the game deals from seed N from now on
//   pad BUTTON            a gamepad button pressed and released: A, B, X, Y,
//                         START, BACK, UP, DOWN, LEFT, RIGHT
//   paddown BUTTON, padup BUTTON   the two halves
//   keydown NAME [numlock], keyup NAME   the two halves of `key`
//   char CODE             one typed character (Latin-1 code)
//   double X Y [left|right]  the second press of a double click alone
//   random N SEED         N frames of a random player (clicks, double and
//                         right clicks, drags, keys, typed text, pauses)
//                         drawn from SEED; then one line with the frames
//                         played, the resident memory and the status
//   savefile NAME [HEX]   a file of the save folder the recorded session
//                         started with, its bytes in hexadecimal; only
//                         before the first input, and put in place before
//                         the game starts
// keydown, keyup, char, double, savefile and the pad halves are what
// --record writes.
enum class ScriptOp {
    Frames, Wait, Move, Down, Up, Click, DoubleClick, Key, Type, Shot, Dump, Expect, Quit,
    Seed, Pad, PadDown, PadUp, KeyDown, KeyUp, Char, Double, Random, SaveFile
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Dump;
    int line = 0;
    int a = 0;  // N, MS, X, virtual key, expected value
    int b = 0;  // Y, SEED; keydown: 1 with numlock
    platform::MouseButton button = platform::MouseButton::Left;
    std::string text;  // TEXT (as written, UTF-8), shot file name, status key, save file name
    std::string data;  // savefile: the file's bytes
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// The whole script or the first error; nothing runs before all of it parsed.
bool parseScript(std::string_view source, std::vector<ScriptCommand>& commands, ScriptError& error);

// Shots and save files are plain file names inside their folder, never
// paths: letters, digits, '-', '_' and '.', not starting with '.'.
bool isPlainFileName(std::string_view name);

// The virtual key for a `key` name; -1 for an unknown name.
int scriptKeyCode(std::string_view name);
