#pragma once
// Where the read-only game data lives: --data when given, else $PIVOLTA_DATA,
// else data/ beside the executable (a build tree), else ../share/pivolta/
// relative to the executable (an installed game). The two folders found from
// the executable count only when they hold the configuration file, so a stray
// data/ folder does not shadow the installed one. The lookup takes its inputs
// explicitly; only dataFolderInputsFromEnvironment reads the process.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct DataFolderInputs {
    std::filesystem::path dataOption;         // --data; empty when not given
    std::string dataEnvironment;              // $PIVOLTA_DATA; empty when unset
    std::filesystem::path executableFolder;   // folder of the running program
};

using DataFolderCheck = std::function<bool(const std::filesystem::path&)>;

bool holdsConfigFile(const std::filesystem::path& folder);

// Nothing when no candidate passes the check: the game's data is missing.
std::optional<std::filesystem::path> resolveDataFolder(const DataFolderInputs& inputs,
                                                       const DataFolderCheck& isDataFolder = holdsConfigFile);

// Empty when the running program's path cannot be found.
std::filesystem::path executableFolder();

DataFolderInputs dataFolderInputsFromEnvironment(const std::filesystem::path& dataOption);
