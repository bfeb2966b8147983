/*
 * Connects the application's events to the game's screens. createMusic opens the mixer and the
 * music player; init loads the bitmaps, builds the two draw lists and hands them with the folders
 * and devices to the screen manager. From then on input, updates and status requests pass through
 * to that manager. createMusic has to come before init, which copies the mixer and music pointers
 * as they are.
 */
#include "app/GameApplication.h"

#include "audio/MusicPlayer.h"
#include "gfx/RectList.h"
#include "gfx/SpriteList.h"
#include "res/BitmapStore.h"
#include "screens/GameScreenAdapter.h"
#include "screens/ScreenManager.h"

GameApplication::GameApplication(platform::Platform& platform, GameFolders folders)
    : Application(platform), folders_(std::move(folders)) {}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them, and deleting needs the full type.
GameApplication::~GameApplication() = default;

void GameApplication::createMusic() {
    constexpr int trackCount = 3;
    mixer_ = platform().openMixer();
    musicPlayer_ = MusicPlayer::create(trackCount, platform().openSequencer(), mixer_, folders_.data);
    // The screens ask for music while they are built; it starts once the first
    // frame is out (see firstFrameShown).
    if (musicPlayer_) musicPlayer_->hold();
}

void GameApplication::firstFrameShown() {
    if (musicPlayer_) musicPlayer_->release();
}

SoundOutput GameApplication::soundOutput() {
    SoundOutput output;
    // The effect device is opened when this is called, not now. The lambda keeps this, so it must
    // not be called after the application is gone.
    output.openEffectDevice = [this] { return platform().openEffectDevice(); };
    output.fallback = platform().openWaveFallback();
    output.mixer = mixer_;
    return output;
}

void GameApplication::pauseMusic() {
    if (musicPlayer_) musicPlayer_->pause();
}

void GameApplication::resumeMusic() {
    if (musicPlayer_) musicPlayer_->resume();
}

bool GameApplication::init() {
    setShowUpdateTime(false);
    setFrameInterval(30);
    const std::string storeFolder = (folders_.data / "800x600").string();
    bitmapStore_ = loadBitmapStore(storeFolder.c_str(), runtimeImageSlots,
                                   [this](const std::string& text, const std::string& caption) {
                                       platform().showMessageBox(caption, text);
                                   });
    spriteList_ = std::make_unique<SpriteList>(listCapacity);
    rectList_ = std::make_unique<RectList>(listCapacity);
    ScreenManagerSetup setup;
    // The setup carries plain pointers to objects this class owns. screenManager_ is the last of
    // the owning members, so it is destroyed before the lists and the store.
    setup.presenter = this;
    setup.host = this;
    setup.store = bitmapStore_.get();
    setup.sprites = spriteList_.get();
    setup.dirtyRects = rectList_.get();
    setup.soundOutput = soundOutput();
    setup.music = musicPlayer_.get();
    setup.dataFolder = folders_.data;
    setup.saveFolder = folders_.save;
    setup.makeGame = &GameScreenAdapter::make;
    screenManager_ = ScreenManager::create(std::move(setup));
    if (!screenManager_) return false;
    screenManager_->setBackground(0, false);
    screenManager_->paintBackground(true);
    // A failed build alone is let through: the program ends here only when the game parameters did
    // not load either.
    if (!screenManager_->build() && !screenManager_->gameParametersLoaded()) {
        // Without the configuration there are no levels to play. The build stopped at the failed
        // load, before any music, display switch or screen; the player is told once, and the
        // program ends with code 0 without showing its window or saving anything.
        platform().showMessageBox("Alert", "Some files corrupted! Please reinstall!");
        endWithoutSaving_ = true;
        quitBeforeStart();
    }
    // True even after quitBeforeStart; false is kept for a screen manager that could not be
    // created.
    return true;
}

void GameApplication::shutdown() {
    if (screenManager_ && !endWithoutSaving_) screenManager_->exit();
}

void GameApplication::update(int elapsedMs) {
    if (screenManager_) screenManager_->update(elapsedMs);
}

void GameApplication::leftButtonDown(int x, int y) {
    if (screenManager_) screenManager_->leftButtonDown(x, y);
}

void GameApplication::leftDoubleClick(int x, int y) {
    if (screenManager_) screenManager_->leftDoubleClick(x, y);
}

void GameApplication::rightDoubleClick(int x, int y) {
    if (screenManager_) screenManager_->rightDoubleClick(x, y);
}

void GameApplication::leftButtonUp(int x, int y) {
    if (screenManager_) screenManager_->leftButtonUp(x, y);
}

void GameApplication::keyDown(int key) {
    if (screenManager_) screenManager_->keyDown(key);
}

void GameApplication::keyUp(int key) {
    if (screenManager_) screenManager_->keyUp(key);
}

void GameApplication::character(int code) {
    if (screenManager_) screenManager_->character(code);
}

void GameApplication::mouseMove(int x, int y) {
    if (screenManager_) screenManager_->mouseMove(x, y);
}

void GameApplication::rightButtonDown(int x, int y) {
    if (screenManager_) screenManager_->rightButtonDown(x, y);
}

void GameApplication::rightButtonUp(int x, int y) {
    if (screenManager_) screenManager_->rightButtonUp(x, y);
}

GameStatus GameApplication::status() const {
    // Before init has made a manager the answer is the default status, -1 in each field.
    if (!screenManager_) return GameStatus{};
    const ScreenReport report = screenManager_->report();
    return GameStatus{report.screen, report.game, report.score, report.level, report.mode, report.result};
}

void GameApplication::seedGame(uint32_t seed) {
    // Without a screen manager the seed is dropped, not kept for later, so init must have
    // succeeded first.
    if (screenManager_) screenManager_->game().seedRandom(seed);
}
