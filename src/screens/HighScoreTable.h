#pragma once
// The ten best scores of one mode with the players' names, 344 bytes kept
// in save file 5000 (Strategy) or 5001 (Arcade) exactly as they lie here.
// The row inserted last stays marked (lastInserted) across loads until a
// dialog clears it, so the table shown after a name entry can highlight it.
#include <cstddef>
#include <cstdint>
#include <filesystem>

inline constexpr int32_t kFirstScoreFile = 5000;

struct HighScoreTable {
    static constexpr int rows = 10;
    static constexpr int nameBytes = 30;

    int32_t scores[rows]{};
    char names[rows][nameBytes]{};
    int16_t lastInserted = -1;  // a new table marks no row
    uint8_t reserved[2]{};

    void reset();
    // A table that cannot be read gives the defaults; the mark stays either way.
    void load(const std::filesystem::path& saveFolder, int mode);
    bool save(const std::filesystem::path& saveFolder, int mode) const;
    bool qualifies(int32_t score) const;
    bool insert(int32_t score, const char* name);
    void clearMark() { lastInserted = -1; }
};

static_assert(sizeof(HighScoreTable) == 344, "save files 5000 and 5001 hold exactly 344 bytes");
static_assert(offsetof(HighScoreTable, names) == 40);
static_assert(offsetof(HighScoreTable, lastInserted) == 340);
