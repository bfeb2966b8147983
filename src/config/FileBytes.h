#pragma once
// Whole-file reads for the loaders and the developer tools.
#include <cstdint>
#include <filesystem>
#include <vector>

// False when the file cannot be opened or read (a folder counts as unreadable).
bool readFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes);
