#pragma once
#include <cstdio>
#include <string_view>

// A game that cannot make a sound still plays. The player is told once, on
// standard error, which part went silent and why, instead of finding out by
// wondering; every later attempt to open the same part stays quiet.
enum class SilentPart { Sound, Music };

// Writes "pivolta: <part> is off: <reason>" to out the first time a part is
// named; true when it wrote the line.
bool noteSilence(SilentPart part, std::string_view reason, std::FILE* out = stderr);

// Lets a test start over as a fresh game would.
void forgetSilenceNotes();
