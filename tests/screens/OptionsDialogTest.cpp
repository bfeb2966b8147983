// The options panel on its own: choices act at once, OK keeps them and
// hands the colours to the board, Cancel and Escape put every setting back,
// and the four colours always stay different.
#include "ScreensTestSupport.h"

#include <cstring>

#include "audio/MusicPlayer.h"
#include "audio/SoundPlayer.h"
#include "screens/OptionsDialog.h"
#include "ui/StoreImages.h"

namespace screenstest {
namespace {

constexpr int confirmKey = 13;
constexpr int escapeKey = 27;

// Drives the dialog directly, without a screen manager. The two players, the settings record and
// the recorded callbacks stand around it, so a test can see an effect outside the settings as well
// as in them. SetUp builds and connects the dialog, and a test then calls open() before it clicks
// anything.
class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = loadBitmapStore(sharedStoreFolder().string().c_str(), 2);
        ASSERT_NE(store, nullptr);
        const int slot = store->addImage(491, 600, 0, 0, nullptr, nullptr, -1);
        ASSERT_GE(slot, 0);
        images = std::make_unique<StoreImages>(store.get());
        settings.setDefaults();
        // Set by hand so that the first click on the full-screen box asks for 1, whatever the
        // defaults hold.
        settings.fullScreen = 0;
        music.setEnabled(true);
        music.setVolumeLevel(settings.volume);
        // The music has to be running before a test starts, since the tests check that it stops
        // and starts again through worker().playing().
        music.play(-1);
        sound.setVolumeLevel(settings.volume);
        DialogContext context;
        context.store = store.get();
        context.images = images.get();
        context.settings = &settings;
        context.sound = &sound;
        // An image added at run time is numbered after the store's own, so its id is the image
        // count plus the slot.
        context.canvasId = canvasId = store->imageCount() + slot;
        dialog.build(context);
        OptionsTargets targets;
        targets.music = &music;
        // The callbacks just record what they are told. Their order and number matter, as a test
        // may ask for exactly one call or look at the last one.
        targets.setFullScreen = [this](uint8_t flag) { fullScreenCalls.push_back(flag); };
        targets.recolour = [this] { ++recolours; };
        dialog.connect(targets);
    }

    void open() {
        dialog.setState(DialogState::Opening);
        // The limit of 100 ticks turns a dialog that never opens into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 100 && dialog.state() != DialogState::Open; ++i) dialog.tick();
        ASSERT_EQ(dialog.state(), DialogState::Open);
        // The copy is taken once the dialog is open, so a test that needs other starting settings
        // must set them before calling open().
        before = settings;
    }

    // Press and release land on the same point, which is what makes a click count; a release
    // elsewhere drops it.
    void click(int x, int y) {
        dialog.press(x, y);
        dialog.release(x, y);
    }
    void clickBox(int box) { click(dialog.box(box).hitBox.left + 2, dialog.box(box).hitBox.top + 2); }
    // A swatch is a triangle standing on its tip, so the point is chosen near its middle column
    // and close to the wide upper part. For swatch 0 the row at y 210 runs from x 355 to 434.
    void clickSwatch(int index) { click(OptionsDialog::swatchRect(index).left + 40, 215); }
    void clickOk() { click(dialog.okButton().hitBox.left + 20, dialog.okButton().hitBox.top + 5); }
    void clickCancel() { click(dialog.cancelButton().hitBox.left + 20, dialog.cancelButton().hitBox.top + 5); }

    // Everything at once: music and sound off, full screen on, HIGH, and
    // the first colour changed.
    void changeEverything() {
        // Each click toggles or steps on from what the dialog opened with, so the results named
        // above need SetUp's start: both players on, the window display and volume level 1.
        clickBox(OptionsDialog::Music);
        clickBox(OptionsDialog::Sound);
        clickBox(OptionsDialog::FullScreen);
        clickBox(OptionsDialog::High);
        // Colours 1, 2 and 3 belong to the other swatches, so the first one steps from 0 straight
        // to 4.
        clickSwatch(0);
    }

    // Comparing the whole record also catches a change in a field that no test names.
    bool settingsUnchanged() const { return std::memcmp(&settings, &before, sizeof settings) == 0; }

    // Members are destroyed in reverse order. The dialog was given pointers to the objects above
    // it, so it has to stay last and the store has to stay ahead of the images.
    std::unique_ptr<BitmapStore> store;
    std::unique_ptr<StoreImages> images;
    SettingsRecord settings{};
    SettingsRecord before{};
    // Neither player gets an output here; the tests read the state the players keep themselves.
    MusicPlayer music{nullptr, nullptr};
    SoundPlayer sound{SoundOutput{}};
    std::vector<uint8_t> fullScreenCalls;
    int recolours = 0;
    int canvasId = -1;
    OptionsDialog dialog;
};

TEST_F(OptionsDialogTest, ChoicesActAtOnceButOnlyVolumeReachesTheSettingsBeforeOk) {
    open();
    changeEverything();
    EXPECT_FALSE(music.enabled());
    EXPECT_FALSE(music.worker().playing());
    EXPECT_FALSE(sound.enabled());
    // Comparing the whole list proves that one click makes exactly one call.
    EXPECT_EQ(fullScreenCalls, std::vector<uint8_t>{1});
    EXPECT_EQ(music.level(), 2);
    EXPECT_EQ(sound.volume(), SoundPlayer::kLevelVolumes[2]);
    EXPECT_EQ(settings.volume, 2);
    // The player is already off while the record still says on. The volume is the exception: its
    // box writes to the record at once, which is why Cancel has something to undo there.
    EXPECT_EQ(settings.music, 1);
    EXPECT_EQ(settings.colourMap[0], 0) << "colours wait for OK";
    EXPECT_EQ(dialog.colours()[0], 4);
    EXPECT_TRUE(dialog.box(OptionsDialog::High).checked);
    EXPECT_FALSE(dialog.box(OptionsDialog::Medium).checked);
    EXPECT_EQ(dialog.state(), DialogState::Open);
}

TEST_F(OptionsDialogTest, CancelAndEscapePutEverySettingBack) {
    // SetUp runs once for both passes, so the Escape pass starts from whatever Cancel put back. A
    // setting or player left changed by the first pass shows up in the second.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "Cancel");
        fullScreenCalls.clear();
        open();
        changeEverything();
        if (byKey) EXPECT_TRUE(dialog.keyUp(escapeKey));
        else clickCancel();
        EXPECT_EQ(dialog.state(), DialogState::Finished);
        EXPECT_TRUE(settingsUnchanged());
        EXPECT_TRUE(music.enabled());
        EXPECT_TRUE(music.worker().playing()) << "music switched off in the panel starts again";
        EXPECT_EQ(music.level(), 1);
        EXPECT_TRUE(sound.enabled());
        EXPECT_EQ(sound.volume(), SoundPlayer::kLevelVolumes[1]);
        // Calling back() on an empty vector is undefined, so the test must stop here if no call
        // was made.
        ASSERT_FALSE(fullScreenCalls.empty());
        // The click on the box asked for 1; undoing it has to make a further call with 0.
        EXPECT_EQ(fullScreenCalls.back(), 0) << "the display goes back to the window";
        EXPECT_EQ(recolours, 0) << "the board keeps its colours";
        // Ends this pass, so that open() starts the next one from a closed dialog.
        dialog.setState(DialogState::Closed);
    }
}

// The counterpart of the test above: Cancel goes back to the state at opening, not simply to music
// on. Record and player are both switched off before open(), so that they agree when the dialog
// starts.
TEST_F(OptionsDialogTest, MusicOffAtOpeningStaysOffAfterCancel) {
    settings.music = 0;
    music.setEnabled(false);
    open();
    clickBox(OptionsDialog::Music);
    EXPECT_TRUE(music.worker().playing());
    clickCancel();
    EXPECT_FALSE(music.enabled());
    EXPECT_FALSE(music.worker().playing());
    EXPECT_TRUE(settingsUnchanged());
}

TEST_F(OptionsDialogTest, OkAndConfirmKeepTheChoicesAndRecolourTheBoard) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "confirm key" : "OK");
        // OK keeps its changes, so unlike the Cancel test each pass has to restore the settings,
        // both players and the counter by hand.
        settings.setDefaults();
        settings.fullScreen = 0;
        music.setEnabled(true);
        sound.setEnabled(true);
        recolours = 0;
        open();
        changeEverything();
        if (byKey) EXPECT_TRUE(dialog.keyUp(confirmKey));
        else clickOk();
        EXPECT_EQ(dialog.state(), DialogState::Finished);
        EXPECT_EQ(settings.music, 0);
        EXPECT_EQ(settings.sound, 0);
        EXPECT_EQ(settings.fullScreen, 1);
        EXPECT_EQ(settings.volume, 2);
        // Just the first swatch was clicked: 0 moves to 4, the first colour the others leave free.
        const uint8_t expected[4] = {4, 1, 2, 3};
        EXPECT_EQ(std::memcmp(settings.colourMap, expected, 4), 0);
        // One OK recolours the board once, however many choices it confirms.
        EXPECT_EQ(recolours, 1);
        EXPECT_FALSE(music.enabled());
        EXPECT_FALSE(sound.enabled());
        EXPECT_EQ(fullScreenCalls.back(), 1);
        EXPECT_TRUE(settings.isPlausible());
        dialog.setState(DialogState::Closed);
    }
}

TEST_F(OptionsDialogTest, EachVolumeBoxSetsBothPlayersAndLeavesOneChecked) {
    open();
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // Relies on the volume boxes being numbered in a row from Low, in the order of their
        // levels. Starting with level 0 makes each click a real change, because the dialog opens
        // at level 1.
        clickBox(OptionsDialog::Low + level);
        EXPECT_EQ(settings.volume, level);
        EXPECT_EQ(music.level(), level);
        EXPECT_EQ(sound.volume(), SoundPlayer::kLevelVolumes[level]);
        // The three boxes work as one choice: checking one must uncheck the other two.
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(dialog.box(OptionsDialog::Low + other).checked, other == level);
    }
}

TEST_F(OptionsDialogTest, PressReleasedOutsideChangesNothing) {
    open();
    const Rect& box = dialog.box(OptionsDialog::Sound).hitBox;
    EXPECT_TRUE(dialog.press(box.left + 2, box.top + 2));
    // The release counts as handled because a press was pending, although it changes nothing.
    EXPECT_TRUE(dialog.release(box.left - 40, box.top + 2));
    EXPECT_TRUE(dialog.box(OptionsDialog::Sound).checked);
    EXPECT_TRUE(sound.enabled());
    EXPECT_EQ(dialog.box(OptionsDialog::Sound).state, 0) << "the box is shown again";

    EXPECT_TRUE(dialog.press(400, 215));  // swatch 0
    // Neither the swatch pressed nor the one under the release may step on.
    EXPECT_TRUE(dialog.release(500, 215));  // swatch 1
    EXPECT_EQ(dialog.colours()[0], 0);
    EXPECT_EQ(dialog.colours()[1], 1);
    // This point lies on swatch 0, where the press began. Had the press stayed pending, this
    // release would complete it and change the colour.
    EXPECT_FALSE(dialog.release(400, 215)) << "the pending press was used up";
    EXPECT_EQ(dialog.colours()[0], 0);
}

// The points trace a triangle pointing down. At y 210 it spans 80 pixels, from 355 to 434, and it
// narrows to its tip at (395, 249). The points at y 248 lie in the lower corners, inside the
// rectangle but outside the triangle.
TEST_F(OptionsDialogTest, SwatchIsTheTriangleNotItsRectangle) {
    const struct {
        int x;
        int y;
        bool inside;
    } points[] = {{395, 210, true}, {355, 210, true}, {434, 210, true}, {395, 249, true},
                  {357, 248, false}, {432, 248, false}, {395, 250, false}, {354, 210, false}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(OptionsDialog::swatchHolds(0, p.x, p.y), p.inside);
        // Swatches stand 100 pixels apart, so the same points moved 200 to the right must give the
        // same answers for swatch 2.
        EXPECT_EQ(OptionsDialog::swatchHolds(2, p.x + 200, p.y), p.inside);
    }
    open();
    // The static test alone is not enough: the dialog itself must also refuse a press in the
    // corner of the rectangle.
    EXPECT_FALSE(dialog.press(357, 248));
}

TEST_F(OptionsDialogTest, RepeatedClicksCycleThroughTheFreeColoursOnly) {
    open();
    // Swatches 0, 2 and 3 hold 0, 2 and 3. From 1 the search skips 2 and 3 and gives 4, then 5, 6
    // and 7. After 7 it wraps, skips 0 and comes back to 1, which is free again because the swatch
    // itself has left it.
    const int expected[] = {4, 5, 6, 7, 1, 4};
    for (int value : expected) {
        clickSwatch(1);
        EXPECT_EQ(dialog.colours()[1], value);
        const uint8_t* c = dialog.colours();
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) EXPECT_NE(c[i], c[j]);
    }
    // Each case makes the search wrap past 7 or step over a run of used colours. With {6, 7, 0, 1}
    // and index 0 it starts at 6, finds 7, 0 and 1 taken and answers 2.
    const struct {
        uint8_t colours[4];
        int index;
        uint8_t next;
    } cases[] = {{{7, 0, 1, 2}, 0, 3}, {{0, 1, 2, 7}, 3, 3}, {{6, 7, 0, 1}, 0, 2}, {{0, 5, 6, 7}, 0, 1}};
    for (const auto& c : cases) EXPECT_EQ(OptionsDialog::nextFreeColour(c.colours, c.index), c.next);
}

TEST_F(OptionsDialogTest, SwatchShowsTheTintOfItsColour) {
    // Image 488 becomes a palette picture of one brightness, fully opaque.
    Image* body = store->image(488);
    ASSERT_NE(body, nullptr);
    // The pictures must be in place before open(), because the canvas is composed when the dialog
    // starts to open.
    body->type = DrawMode::Palette;
    body->pixels = PixelBuffer::create(std::size_t(body->width) * std::size_t(body->height));
    body->mask = PixelBuffer::create(std::size_t(body->width) * std::size_t(body->height));
    std::memset(body->pixels->data(), 200, body->pixels->size());
    // The frame drawn over it lets everything through.
    Image* frame = store->image(500);
    ASSERT_NE(frame, nullptr);
    frame->type = DrawMode::Masked;
    frame->mask = PixelBuffer::create(std::size_t(frame->width) * std::size_t(frame->height));
    std::memset(frame->mask->data(), 255, frame->mask->size());
    open();
    const TrianglePalette palette;
    auto swatchPixel = [&] {
        const Image* c = store->image(canvasId);
        // The canvas holds three bytes a pixel with blue first, so the offset is (452 * width +
        // 57) * 3. The point lies inside swatch 0.
        const uint8_t* p = pixelData(*c) + (std::size_t(452) * std::size_t(c->width) + std::size_t(57)) * 3;
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    // The picture's byte picks the entry within a ramp and the swatch's colour picks the ramp. The
    // mask drops the top byte, which the canvas does not hold.
    EXPECT_EQ(swatchPixel(), palette.ramps[0][200] & 0xFFFFFF);
    clickSwatch(0);
    // No tick comes between the click and this check, so the click itself must redraw the swatch.
    EXPECT_EQ(swatchPixel(), palette.ramps[4][200] & 0xFFFFFF);
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// The panel inside the running screens: opened from the pause menu, its
// answer is what the settings file holds after quitting.
class OptionsInPlayTest : public ScreenFixture {
protected:
    void openOptions() {
        manager->keyUp(escapeKey);
        ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
        // Menu entries start at y 83 and lie 36 apart, so the third row begins at 155 and the
        // click lands at 160.
        click(100, 83 + 36 * 2 + 5);  // OPTIONS
        ASSERT_TRUE(runUntil(ScreenState::Dialog));
    }
    // The click goes through the screens like a real one, while the hit box is read from the
    // dialog the manager owns.
    void clickBox(int box) {
        const Rect& r = manager->options().box(box).hitBox;
        click(r.left + 2, r.top + 2);
    }
    // Full screen on, HIGH and the last colour changed, then OK or Cancel;
    // then quit and read back the settings file.
    void answerAndQuit(bool keep) {
        toPlaying();
        openOptions();
        OptionsDialog& options = manager->options();
        clickBox(OptionsDialog::FullScreen);
        clickBox(OptionsDialog::High);
        click(OptionsDialog::swatchRect(3).left + 40, 215);
        const PlateButton& answer = keep ? options.okButton() : options.cancelButton();
        click(answer.hitBox.left + 20, answer.hitBox.top + 5);
        // OK and Cancel both lead back to the pause menu; only what was kept differs.
        ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
        ASSERT_FALSE(host.fullScreenCalls.empty());
        EXPECT_EQ(host.fullScreenCalls.back(), keep);
        manager->exit();
        // Has to follow exit(), since the test is about what quitting leaves in the file.
        ASSERT_TRUE(saved.load(saveDir.path()));
    }
    SettingsRecord saved{};
};

TEST_F(OptionsInPlayTest, QuitSavesWhatOkKept) {
    answerAndQuit(true);
    EXPECT_EQ(saved.fullScreen, 1);
    EXPECT_EQ(saved.volume, 2);
    // The last swatch held 3. The next colour, 4, is free, so one click gives 4.
    EXPECT_EQ(saved.colourMap[3], 4);
    EXPECT_EQ(saved.colourMap[0], 0);
}

TEST_F(OptionsInPlayTest, TitleBarFollowsTheDisplayBeforeTheChoiceIsSaved) {
    toPlaying();
    openOptions();
    ASSERT_EQ(manager->settings().fullScreen, 0);
    clickBox(OptionsDialog::FullScreen);
    ASSERT_EQ(host.fullScreenCalls.back(), true);
    // The title bar goes by the display, not by the record, which still says window until OK. It
    // offers the way back as soon as the box is clicked.
    EXPECT_TRUE(manager->titleButton(ScreenManager::GoWindowed).visible);
    EXPECT_FALSE(manager->titleButton(ScreenManager::GoFullScreen).visible);
    const PlateButton& cancel = manager->options().cancelButton();
    click(cancel.hitBox.left + 20, cancel.hitBox.top + 5);
    ASSERT_TRUE(runUntil(ScreenState::PauseMenu));
    EXPECT_FALSE(manager->titleButton(ScreenManager::GoWindowed).visible);
    EXPECT_TRUE(manager->titleButton(ScreenManager::GoFullScreen).visible);
}

TEST_F(OptionsInPlayTest, QuitSavesNothingOfACancel) {
    answerAndQuit(false);
    EXPECT_EQ(saved.fullScreen, 0);
    // The HIGH box wrote 2 into the live settings at once, so a 1 in the file proves that Cancel
    // took it back before the save.
    EXPECT_EQ(saved.volume, 1);
    EXPECT_EQ(saved.colourMap[3], 3);
}

}  // namespace
}  // namespace screenstest
