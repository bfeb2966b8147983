#pragma once
#include <filesystem>

// The window scale a player chose with --scale is remembered in a small file
// of its own in the save folder ("window-scale", one number), so the saved
// game and settings files keep exactly the bytes older games read. 0 means
// "let the desktop decide"; a missing or damaged file means the same.
constexpr int largestWindowScale = 8;

std::filesystem::path windowScaleFile(const std::filesystem::path& saveFolder);

// The remembered scale, or 0 when none is (or the file is unreadable).
int rememberedWindowScale(const std::filesystem::path& saveFolder);

// Remembers scale (1..largestWindowScale); 0 forgets the choice. False when
// the file could not be written or removed.
bool rememberWindowScale(const std::filesystem::path& saveFolder, int scale);
