#include "app/ProgramMain.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/CommandLine.h"
#include "app/FrameWatchdog.h"
#include "app/GameApplication.h"
#include "app/InputRecorder.h"
#include "app/SaveSnapshot.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/WindowScaleChoice.h"
#include "config/DataFolder.h"
#include "config/SaveFolder.h"
#include "platform/PngFile.h"
#include "platform/TickCount.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/WindowModule.h"

#ifndef PIVOLTA_VERSION
#define PIVOLTA_VERSION "unknown"
#endif

namespace {

constexpr int usageError = 2;

GameFolders findFolders(const CommandLine& options) {
    GameFolders folders;
    // Without a data folder the game looks in the working folder, where its
    // files lived originally; what is missing there gives the usual fallbacks.
    if (auto data = resolveDataFolder(dataFolderInputsFromEnvironment(options.data))) folders.data = *data;
    if (auto save = resolveSaveFolder(saveFolderInputsFromEnvironment(options.saveDir))) folders.save = *save;
    return folders;
}

bool readScript(const std::filesystem::path& path, std::vector<ScriptCommand>& commands) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, error) || !file) {
        std::cerr << path.string() << ": cannot read the script\n";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    ScriptError scriptError;
    if (parseScript(text.str(), commands, scriptError)) return true;
    std::cerr << path.string() << ":" << scriptError.line << ": " << scriptError.message << "\n";
    return false;
}

// --record and --seed. A recording always holds a seed: the one asked for,
// else one from the clock, so every recorded game is a new deal that still
// replays exactly. While recording, the game's clock counts frames.
class Session {
public:
    Session(const CommandLine& options, const GameFolders& folders, platform::Platform& platform)
        : options_(options), folders_(folders), platform_(platform) {}

    // Before the application is created; false when the recording cannot be written.
    bool prepare(Application& application) {
        seed_ = options_.seedGiven ? options_.seed : platform_.ticks() & 0x7FFFFFFFu;
        if (options_.record.empty()) return true;
        if (!recorder_.open(options_.record.string(), seed_, folders_.save)) {
            std::cerr << "pivolta: cannot write " << options_.record.string() << "\n";
            return false;
        }
        application.setRecorder(&recorder_);
        frameClock_ = std::make_unique<FrameClock>(recorder_, platform_);
        platform::setTickClock(frameClock_.get());
        return true;
    }
    // After the application was created, before anything was dealt.
    void started(Application& application) const {
        if (options_.seedGiven || !options_.record.empty()) application.seedGame(seed_);
    }

    // A recorded session ends with the status line a replay's `dump` prints
    // and, next to the recording, the last picture as FILE.png, so that a
    // replay's `shot` can be compared with what the player saw.
    void finished(Application& application) const {
        if (options_.record.empty()) return;
        std::cout << formatStatus(application.status()) << "\n";
        const Surface* picture = application.backBuffer();
        const std::string path = options_.record.string() + ".png";
        if (!picture || !platform::writePng(path, picture->bits(), int(picture->pitch()), picture->width,
                                            picture->height)) {
            std::cerr << "pivolta: cannot write " << path << "\n";
        }
    }

private:
    const CommandLine& options_;
    const GameFolders& folders_;
    platform::Platform& platform_;
    uint32_t seed_ = 0;
    InputRecorder recorder_;
    std::unique_ptr<FrameClock> frameClock_;
};

int runHeadless(const CommandLine& options, const GameFolders& folders) {
    std::vector<ScriptCommand> commands;
    if (!readScript(options.script, commands)) return ScriptRunner::scriptFailed;
    // A recording's save folder is in place before the game reads it.
    std::string snapshotError;
    if (!restoreSaveSnapshot(commands, folders.save, snapshotError)) {
        std::cerr << options.script.string() << ": " << snapshotError << "\n";
        return ScriptRunner::scriptFailed;
    }
    platform::HeadlessPlatform platform;
    Session session(options, folders, platform);
    GameApplication application(platform, folders);
    if (!session.prepare(application)) return usageError;
    if (!startApplication(application)) return 1;
    session.started(application);
    application.beginRun();
    ScriptRunner runner(application, platform, options.shots, std::cout, std::cerr);
    // Loading before the first command is not a frame: the watch starts here.
    FrameWatchdog watchdog(options.frameLimitMs);
    runner.watchFrames(&watchdog);
    return runner.run(commands);
}

// --scale N is remembered for later starts; without it the remembered
// choice, if any, decides (0: the desktop's size does).
int chooseWindowScale(const CommandLine& options, const GameFolders& folders) {
    if (options.scale < 0) return rememberedWindowScale(folders.save);
    if (!rememberWindowScale(folders.save, options.scale)) {
        std::cerr << "pivolta: cannot remember the window scale in " << windowScaleFile(folders.save).string() << "\n";
    }
    return options.scale;
}

int runWindowed(const CommandLine& options, const GameFolders& folders) {
    std::string moduleError;
    const std::unique_ptr<platform::WindowPlatform> loaded = platform::loadWindowPlatform(executableFolder(), moduleError);
    if (!loaded) {
        std::cerr << "pivolta: cannot open a window: " << moduleError << "\n"
                  << "pivolta: the game still runs without one: pivolta --headless --script FILE\n";
        return 1;
    }
    platform::WindowPlatform& platform = *loaded;
    platform.setWindowScale(chooseWindowScale(options, folders));
    Session session(options, folders, platform);
    GameApplication application(platform, folders);
    if (!session.prepare(application)) return usageError;
    application.setFullScreenAllowed(!options.windowed);
    if (options.smokeTestMs > 0) {
        platform.setUnattended(true);
        application.closeAfter(uint32_t(options.smokeTestMs));
    }
    if (!startApplication(application)) return 1;
    session.started(application);
    application.setSleepWhileStill(true);
    application.run();
    const int exitCode = 0;
    session.finished(application);
    if (options.smokeTestMs > 0) std::cout << "smoke-test presented=" << platform.presentCount() << "\n";
    return exitCode;
}

}  // namespace

int pivoltaMain(int argc, const char* const* argv) {
    CommandLine options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) {
        std::cerr << "pivolta: " << error << "\n" << usageText();
        return usageError;
    }
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    if (options.version) {
        std::cout << "pivolta " << PIVOLTA_VERSION << "\n";
        return 0;
    }
    const GameFolders folders = findFolders(options);
    return options.headless ? runHeadless(options, folders) : runWindowed(options, folders);
}
