#include "app/ProgramMain.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/FrameWatchdog.h"
#include "app/GameApplication.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "config/DataFolder.h"
#include "config/SaveFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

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

int runHeadless(const CommandLine& options, const GameFolders& folders) {
    std::vector<ScriptCommand> commands;
    if (!readScript(options.script, commands)) return ScriptRunner::scriptFailed;
    platform::HeadlessPlatform platform;
    GameApplication application(platform, folders);
    if (!startApplication(application)) return 1;
    application.beginRun();
    ScriptRunner runner(application, platform, options.shots, std::cout, std::cerr);
    // Loading before the first command is not a frame: the watch starts here.
    FrameWatchdog watchdog(options.frameLimitMs);
    runner.watchFrames(&watchdog);
    return runner.run(commands);
}

int runWindowed(const CommandLine& options, const GameFolders& folders) {
    platform::SdlPlatform platform;
    GameApplication application(platform, folders);
    application.setFullScreenAllowed(!options.windowed);
    if (options.smokeTestMs > 0) {
        platform.setUnattended(true);
        application.closeAfter(uint32_t(options.smokeTestMs));
    }
    const int exitCode = runApplication(application);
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
