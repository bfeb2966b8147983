/*
 * Chooses the save folder from the option, XDG_DATA_HOME and HOME, in that order, without touching
 * the disk.
 */
#include "config/SaveFolder.h"

#include <cstdlib>

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::optional<std::filesystem::path> resolveSaveFolder(const SaveFolderInputs& inputs) {
    if (!inputs.saveDirOption.empty()) return inputs.saveDirOption;
    std::filesystem::path xdg(inputs.xdgDataHome);
    // An empty path is not absolute, so an unset variable falls through to HOME as well.
    if (xdg.is_absolute()) return xdg / "pivolta";
    if (!inputs.home.empty()) return std::filesystem::path(inputs.home) / ".local" / "share" / "pivolta";
    return std::nullopt;
}

SaveFolderInputs saveFolderInputsFromEnvironment(const std::filesystem::path& saveDirOption) {
    return {saveDirOption, environmentValue("XDG_DATA_HOME"), environmentValue("HOME")};
}
