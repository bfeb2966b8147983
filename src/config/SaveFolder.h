#pragma once
// Where the save files live: --save-dir when given, else $XDG_DATA_HOME/pivolta,
// else ~/.local/share/pivolta. The folder is created by the first save, not
// here. The lookup takes its inputs explicitly; only
// saveFolderInputsFromEnvironment reads the process environment.
#include <filesystem>
#include <optional>
#include <string>

struct SaveFolderInputs {
    std::filesystem::path saveDirOption;  // --save-dir; empty when not given
    std::string xdgDataHome;              // $XDG_DATA_HOME; empty when unset
    std::string home;                     // $HOME; empty when unset
};

// Nothing when no usable folder is known; the game then runs without saving.
// A relative $XDG_DATA_HOME is ignored, as the base-directory rules demand.
std::optional<std::filesystem::path> resolveSaveFolder(const SaveFolderInputs& inputs);

SaveFolderInputs saveFolderInputsFromEnvironment(const std::filesystem::path& saveDirOption);
