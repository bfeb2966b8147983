/*
 * Keeps the scores sorted from high to low with their names in step, and moves the whole struct to
 * and from its save file as raw bytes; a score of 0 marks an empty row, so insert refuses it.
 */
#include "screens/HighScoreTable.h"

#include <cstring>

#include "config/SaveFile.h"

namespace {
constexpr const char* emptyName = "Empty";

void copyName(char* target, const char* name) {
    // Clearing all 30 bytes first ends a name cut at 29 characters and leaves no old bytes to be
    // saved.
    std::memset(target, 0, HighScoreTable::nameBytes);
    if (name != nullptr) std::strncpy(target, name, HighScoreTable::nameBytes - 1);
}
}  // namespace

void HighScoreTable::reset() {
    for (int i = 0; i < rows; ++i) {
        scores[i] = 0;
        copyName(names[i], emptyName);
    }
    lastInserted = -1;
    reserved[0] = reserved[1] = 0;
}

void HighScoreTable::load(const std::filesystem::path& saveFolder, int mode) {
    const int16_t mark = lastInserted;
    HighScoreTable read{};
    if (!saveFolder.empty() && readSaveFile(saveFolder, kFirstScoreFile + mode, &read, sizeof read)) {
        *this = read;
        // A damaged file must not leave a name without its end.
        for (auto& name : names) name[nameBytes - 1] = '\0';
    } else {
        reset();
    }
    lastInserted = mark;
}

bool HighScoreTable::save(const std::filesystem::path& saveFolder, int mode) const {
    return !saveFolder.empty() && writeSaveFile(saveFolder, kFirstScoreFile + mode, this, sizeof *this);
}

bool HighScoreTable::qualifies(int32_t score) const {
    if (score == 0) return false;
    for (int32_t entry : scores)
        if (score > entry) return true;
    return false;
}

bool HighScoreTable::insert(int32_t score, const char* name) {
    if (score == 0) return false;
    // An equal score stays ahead of the new one: 300 put into 500, 300, 200 lands in row 2.
    int row = 0;
    while (row < rows && scores[row] >= score) ++row;
    if (row == rows) {
        lastInserted = -1;
        return false;
    }
    // Runs from the bottom up, so that each row is copied before it is overwritten.
    for (int i = rows - 1; i > row; --i) {
        scores[i] = scores[i - 1];
        std::memcpy(names[i], names[i - 1], nameBytes);
    }
    scores[row] = score;
    copyName(names[row], name);
    lastInserted = int16_t(row);
    return true;
}
