#pragma once

// The whole program behind main(): the command line, the data and save
// folders, then the windowed game or a headless script run. Answers the
// process exit code.
int pivoltaMain(int argc, const char* const* argv);
