#pragma once
#include <filesystem>
#include <memory>

#include "app/Application.h"
#include "audio/SoundPlayer.h"
#include "screens/ScreenHost.h"

class BitmapStore;
class MixerDevice;
class MusicPlayer;
class ScreenManager;
class RectList;
class SpriteList;

// Where the game reads its data and keeps its saves.
struct GameFolders {
    std::filesystem::path data;  // empty: the working folder
    std::filesystem::path save;  // empty: no saving
};

// The game half of the application: loads the bitmap store, creates the
// sprite and dirty-rectangle lists and the ScreenManager (a Renderer), and
// forwards every event hook to it. It is also the screens' host: full screen,
// minimise, close and the title bar's drag area.
class GameApplication : public Application, public ScreenHost {
public:
    static constexpr int listCapacity = 4000;
    static constexpr int runtimeImageSlots = 10;

    GameApplication(platform::Platform& platform, GameFolders folders);
    ~GameApplication() override;

    bool init() override;
    void shutdown() override;
    void update(int elapsedMs) override;
    void leftButtonDown(int x, int y) override;
    void leftDoubleClick(int x, int y) override;
    void rightDoubleClick(int x, int y) override;
    void leftButtonUp(int x, int y) override;
    void keyDown(int key) override;
    void keyUp(int key) override;
    void character(int code) override;
    void mouseMove(int x, int y) override;
    void rightButtonDown(int x, int y) override;
    void rightButtonUp(int x, int y) override;
    GameStatus status() const override;
    void seedGame(uint32_t seed) override;

    // ScreenHost.
    bool setFullScreen(bool on) override { return Application::setFullScreen(on); }
    // The host's minimize and the application's own one, both reachable.
    using Application::minimize;
    void minimize() override { Application::minimize(false); }
    void close() override { Application::close(); }
    bool addDragArea(const Rect& rect) override { return Application::addDragArea(rect); }

    // The sound effects' devices, from the platform: its effect device, its
    // fallback and the mixer the music shares.
    SoundOutput soundOutput();

    const GameFolders& folders() const { return folders_; }
    MusicPlayer* musicPlayer() const { return musicPlayer_.get(); }
    // The output lines the music and the sound effects share.
    const std::shared_ptr<MixerDevice>& mixer() const { return mixer_; }
    const BitmapStore* bitmapStore() const { return bitmapStore_.get(); }
    const ScreenManager* screenManager() const { return screenManager_.get(); }

protected:
    void createMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void firstFrameShown() override;

private:
    GameFolders folders_;
    // Declared in creation order so they go in reverse.
    std::shared_ptr<MixerDevice> mixer_;
    std::unique_ptr<MusicPlayer> musicPlayer_;
    std::unique_ptr<BitmapStore> bitmapStore_;
    std::unique_ptr<SpriteList> spriteList_;
    std::unique_ptr<RectList> rectList_;
    std::unique_ptr<ScreenManager> screenManager_;
    bool endWithoutSaving_ = false;  // the configuration was missing: quit before play, save nothing
};
