#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// pivolta [--data DIR] [--save-dir DIR] [--windowed] [--scale N] [--seed N] [--record FILE] [--version] [--help]
// pivolta --headless --script FILE [--shots DIR] [--data DIR] [--save-dir DIR] [--seed N] [--frame-limit MS]
// --smoke-test MS makes the windowed program close itself after MS ms and
// report how many frames reached the screen. --frame-limit MS ends a headless
// run with exit code 3 when one frame (or one input) takes more than MS ms of
// processor time or ten times that in real time, so that a hang fails at once.
struct CommandLine {
    std::filesystem::path data;
    std::filesystem::path saveDir;
    std::filesystem::path script;
    std::filesystem::path shots;
    std::filesystem::path record;  // --record FILE: the session as a script
    bool seedGiven = false;        // --seed N: the game's random seed
    uint32_t seed = 0;
    bool windowed = false;
    bool version = false;
    bool help = false;
    bool headless = false;
    int smokeTestMs = 0;
    // --scale N: the window's whole scale, remembered for later starts; 0
    // forgets the choice; -1 when the option was not given.
    int scale = -1;
    int frameLimitMs = 0;
};

// False with a one-line reason for unknown options, missing values and
// combinations that make no sense (a script without --headless and so on).
bool parseCommandLine(int argc, const char* const* argv, CommandLine& options, std::string& error);

std::string usageText();
