#pragma once
// Numbered save files: each holds one fixed-size record, its bytes as they lie
// in memory, scrambled with a running XOR whose start depends on the file
// number. File N is named "%06d.bin" inside the save folder.
//
//   0          SettingsRecord
//   1000-1003  the game in progress
//   5000-5001  high-score tables of the two modes
//
// Writing replaces the file atomically and creates the save folder when it is
// missing; a failed or interrupted write keeps the previous file.
#include "config/AtomicFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

std::string saveFileName(int32_t number);
uint8_t saveFileStartValue(int32_t number);

// True when all `length` bytes were written and the file replaced.
bool writeSaveFile(const std::filesystem::path& saveFolder, int32_t number, const void* data, size_t length,
                   const FileWriteOps& ops = systemFileWriteOps());

// True when `length` bytes were read; bytes beyond them in the file are
// ignored. A short file fails and may leave the destination partly written.
bool readSaveFile(const std::filesystem::path& saveFolder, int32_t number, void* destination, size_t length);
