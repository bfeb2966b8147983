#include "config/SaveFile.h"
#include "config/SettingsRecord.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class Settings : public testing::Test {
protected:
    // A record full of non-default values, so a field that is not saved or
    // is overwritten by defaults shows up.
    static SettingsRecord changedRecord() {
        SettingsRecord r;
        r.setDefaults();
        r.sound = 0;
        r.music = 0;
        r.volume = 2;
        r.autoContinue = 1;
        r.mode = 1;
        r.maxLevel[1] = 17;
        r.currentLevel[0] = 4;
        std::strcpy(r.playerName, "Grace");
        r.reserved55[10] = 0xAB;  // reserved bytes travel untouched
        r.timeTipsDone = 1;
        r.lastScore = 123456;
        const uint8_t map[4] = {7, 2, 5, 0};
        std::memcpy(r.colourMap, map, 4);
        r.fullScreen = 0;
        return r;
    }
    TempFolder folder;
};

TEST_F(Settings, DefaultsWithoutASaveFile) {
    SettingsRecord r;
    std::memset(&r, 0x5A, sizeof r);
    EXPECT_FALSE(r.load(folder.path()));
    EXPECT_EQ(r.sound, 1);
    EXPECT_EQ(r.music, 1);
    EXPECT_EQ(r.reserved4, 50);
    EXPECT_EQ(r.volume, 1);
    EXPECT_EQ(r.autoContinue, 0);
    EXPECT_EQ(r.saveOnExit, 1);
    EXPECT_EQ(r.keepScores, 1);
    EXPECT_EQ(r.mode, 0);
    EXPECT_EQ(r.showTips, 1);
    EXPECT_EQ(r.maxLevel[0], -1);
    EXPECT_EQ(r.maxLevel[1], -1);
    EXPECT_EQ(r.currentLevel[0], -1);
    EXPECT_EQ(r.currentLevel[1], -1);
    EXPECT_STREQ(r.playerName, "Anonymous");
    EXPECT_EQ(r.playerName[30], 0);
    EXPECT_EQ(r.tipsFinished + r.clickTipsDone + r.timeTipsDone, 0);
    EXPECT_EQ(r.physics, 0);
    EXPECT_EQ(r.lastScore, 0);
    EXPECT_EQ(std::vector<uint8_t>(r.colourMap, r.colourMap + 4), (std::vector<uint8_t>{0, 1, 2, 3}));
    EXPECT_EQ(r.fullScreen, 1);
    // The byte image of the defaults, reserved bytes included.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
    const size_t ones[] = {11, 13, 151};
    for (size_t i : ones) EXPECT_EQ(bytes[i], 1) << i;
    for (size_t i = 55; i < 148; ++i) ASSERT_EQ(bytes[i], 0) << i;
    for (size_t i = 173; i < 180; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST_F(Settings, RoundTripKeepsEveryByte) {
    const SettingsRecord saved = changedRecord();
    ASSERT_TRUE(saved.save(folder.path()));
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "000000.bin"), 180u);
    SettingsRecord loaded;
    ASSERT_TRUE(loaded.load(folder.path()));
    EXPECT_EQ(std::memcmp(&saved, &loaded, sizeof saved), 0);
}

TEST_F(Settings, ShortFileGivesDefaults) {
    const SettingsRecord saved = changedRecord();
    ASSERT_TRUE(writeSaveFile(folder.path(), 0, &saved, 179));
    SettingsRecord loaded;
    EXPECT_FALSE(loaded.load(folder.path()));
    SettingsRecord defaults;
    defaults.setDefaults();
    EXPECT_EQ(std::memcmp(&defaults, &loaded, sizeof loaded), 0);
}

TEST_F(Settings, DamagedRecordGivesDefaults) {
    using Damage = void (*)(SettingsRecord&);
    const Damage damages[] = {
        [](SettingsRecord& r) { std::memset(r.playerName, 'x', sizeof r.playerName); },
        [](SettingsRecord& r) { r.mode = 2; },
        [](SettingsRecord& r) { r.volume = 3; },
        [](SettingsRecord& r) { r.colourMap[2] = 8; },
        [](SettingsRecord& r) { r.colourMap[3] = r.colourMap[0]; },
    };
    for (Damage damage : damages) {
        SettingsRecord bad = changedRecord();
        damage(bad);
        ASSERT_TRUE(writeSaveFile(folder.path(), 0, &bad, sizeof bad));
        SettingsRecord loaded;
        EXPECT_FALSE(loaded.load(folder.path()));
        EXPECT_STREQ(loaded.playerName, "Anonymous");
        EXPECT_EQ(loaded.mode, 0);
        EXPECT_TRUE(loaded.isPlausible());
    }
}

}  // namespace
