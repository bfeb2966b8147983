/*
 * Checks that the settings record survives saving and loading byte for byte, and what it holds
 * when the file is absent, short or damaged. The tests work on the 180-byte memory image: they
 * write it to save file 0, load it again and compare with memcmp, reserved bytes included. A
 * missing or short file yields defaults and a false result, while implausible fields in a full
 * file are repaired one by one and the load counts as successful.
 */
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
        // Four different entries below 8, so the map is plausible and differs from the default 0,
        // 1, 2, 3 in each place it can show.
        const uint8_t map[4] = {7, 2, 5, 0};
        std::memcpy(r.colourMap, map, 4);
        r.fullScreen = 0;
        return r;
    }
    TempFolder folder;
};

TEST_F(Settings, DefaultsWithoutASaveFile) {
    SettingsRecord r;
    // Fills the record with a pattern first, so a byte that the failed load does not set keeps
    // 0x5A and fails a check below.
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
    // Offsets within the record that must hold 1. The loops below cover two ranges that must be
    // zero, up to the last byte at 179.
    const size_t ones[] = {11, 13, 151};
    for (size_t i : ones) EXPECT_EQ(bytes[i], 1) << i;
    for (size_t i = 55; i < 148; ++i) ASSERT_EQ(bytes[i], 0) << i;
    for (size_t i = 173; i < 180; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST_F(Settings, RoundTripKeepsEveryByte) {
    // Starts from changed values, because a record of defaults would also match if the load had
    // merely reset it.
    const SettingsRecord saved = changedRecord();
    ASSERT_TRUE(saved.save(folder.path()));
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "000000.bin"), 180u);
    SettingsRecord loaded;
    ASSERT_TRUE(loaded.load(folder.path()));
    EXPECT_EQ(std::memcmp(&saved, &loaded, sizeof saved), 0);
}

TEST_F(Settings, ShortFileGivesDefaults) {
    const SettingsRecord saved = changedRecord();
    // One byte short of the full record. The bytes that are there must not show through, so the
    // result is compared with a fresh set of defaults.
    ASSERT_TRUE(writeSaveFile(folder.path(), 0, &saved, 179));
    SettingsRecord loaded;
    EXPECT_FALSE(loaded.load(folder.path()));
    SettingsRecord defaults;
    defaults.setDefaults();
    EXPECT_EQ(std::memcmp(&defaults, &loaded, sizeof loaded), 0);
}

// One bad field used to throw away the whole record, progress and name
// included. Now only the implausible field takes its default; every other
// byte is kept as saved.
TEST_F(Settings, DamagedFieldIsReplacedAndTheRestKept) {
    using Change = void (*)(SettingsRecord&);
    struct Case {
        const char* name;
        Change damage;
        Change repaired;  // what the damaged field reads after loading
    };
    const auto anonymous = [](SettingsRecord& r) {
        // Clears the whole field before copying the name. The comparison covers the bytes behind
        // the closing zero too, and remains of the old name would make it fail.
        std::memset(r.playerName, 0, sizeof r.playerName);
        std::strcpy(r.playerName, "Anonymous");
    };
    const auto medium = [](SettingsRecord& r) { r.volume = 1; };
    const auto strategy = [](SettingsRecord& r) { r.mode = 0; };
    // One bad entry resets the whole map, as the four entries must be different from each other
    // and a single replacement could collide with a kept one.
    const auto plainColours = [](SettingsRecord& r) {
        for (uint8_t i = 0; i < 4; ++i) r.colourMap[i] = i;
    };
    // The limits follow from the good record: volume 2, mode 1 and colour 7 are accepted there,
    // while 3, 2 and 8 are rejected here. A name is rejected when its field has no closing zero.
    const Case cases[] = {
        {"unterminated name", [](SettingsRecord& r) { std::memset(r.playerName, 'x', sizeof r.playerName); },
         anonymous},
        {"mode 2", [](SettingsRecord& r) { r.mode = 2; }, strategy},
        {"mode 255", [](SettingsRecord& r) { r.mode = 255; }, strategy},
        {"volume 3", [](SettingsRecord& r) { r.volume = 3; }, medium},
        {"volume 255", [](SettingsRecord& r) { r.volume = 255; }, medium},
        {"colour entry 8", [](SettingsRecord& r) { r.colourMap[2] = 8; }, plainColours},
        {"colour entry twice", [](SettingsRecord& r) { r.colourMap[3] = r.colourMap[0]; }, plainColours},
        {"volume and mode",
         [](SettingsRecord& r) {
             r.volume = 9;
             r.mode = 7;
         },
         [](SettingsRecord& r) {
             r.volume = 1;
             r.mode = 0;
         }},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so damage from one row does not carry over to the next.
        SettingsRecord bad = changedRecord();
        c.damage(bad);
        // Writes the raw bytes directly instead of calling save(), so the damage reaches the file
        // as it is.
        ASSERT_TRUE(writeSaveFile(folder.path(), 0, &bad, sizeof bad));
        // Applies the expected repair to an undamaged record. The memcmp below then proves both
        // that the bad field was replaced and that the other bytes were kept.
        SettingsRecord expected = changedRecord();
        c.repaired(expected);
        SettingsRecord loaded;
        EXPECT_TRUE(loaded.load(folder.path())) << c.name << ": the file was read";
        EXPECT_TRUE(loaded.isPlausible()) << c.name;
        EXPECT_EQ(std::memcmp(&loaded, &expected, sizeof loaded), 0) << c.name;
        EXPECT_EQ(loaded.maxLevel[1], 17) << c.name << ": progress survives";
    }
}

}  // namespace
