#include "app/GameApplication.h"

#include "app/MinimalScene.h"
#include "app/SceneImages.h"
#include "audio/MusicPlayer.h"
#include "gfx/RectList.h"
#include "gfx/SpriteList.h"
#include "res/BitmapStore.h"

GameApplication::GameApplication(platform::Platform& platform, GameFolders folders)
    : Application(platform), folders_(std::move(folders)) {}

GameApplication::~GameApplication() = default;

void GameApplication::createMusic() {
    constexpr int trackCount = 3;
    mixer_ = platform().openMixer();
    musicPlayer_ = MusicPlayer::create(trackCount, platform().openSequencer(), mixer_, folders_.data);
}

SoundOutput GameApplication::soundOutput() {
    SoundOutput output;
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
    images_ = std::make_unique<SceneImages>(bitmapStore_.get());
    spriteList_ = std::make_unique<SpriteList>(listCapacity);
    rectList_ = std::make_unique<RectList>(listCapacity);
    screenManager_ = std::make_unique<MinimalScene>(*this, *images_);
    screenManager_->attach(this, images_.get(), spriteList_.get(), rectList_.get());
    screenManager_->setBackground(0, false);
    screenManager_->paintBackground(true);
    screenManager_->build();
    return true;
}

void GameApplication::shutdown() {
    if (screenManager_) screenManager_->exit();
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

// The stand-in scene has no screen states, games or scores to report.
GameStatus GameApplication::status() const { return GameStatus{}; }
