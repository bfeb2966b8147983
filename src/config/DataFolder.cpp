/*
 * Picks the data folder by trying its sources in a fixed order. A folder named by option or
 * environment is returned unchecked, so a mistake there shows up only when the configuration is
 * loaded; folders derived from the executable must pass the check.
 */
#include "config/DataFolder.h"

#include "config/ConfigFile.h"

#include <cstdlib>
#include <system_error>

bool holdsConfigFile(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / kConfigFileName, error);
}

std::optional<std::filesystem::path> resolveDataFolder(const DataFolderInputs& inputs,
                                                       const DataFolderCheck& isDataFolder) {
    if (!inputs.dataOption.empty()) return inputs.dataOption;
    if (!inputs.dataEnvironment.empty()) return std::filesystem::path(inputs.dataEnvironment);
    // An empty folder would turn the candidates into relative paths that depend on the current
    // directory.
    if (inputs.executableFolder.empty()) return std::nullopt;
    // For /opt/game/bin these are /opt/game/bin/data and /opt/game/share/pivolta.
    const std::filesystem::path candidates[] = {
        inputs.executableFolder / "data",
        (inputs.executableFolder / ".." / "share" / "pivolta").lexically_normal(),
    };
    for (const auto& candidate : candidates)
        if (isDataFolder(candidate)) return candidate;
    return std::nullopt;
}

std::filesystem::path executableFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

DataFolderInputs dataFolderInputsFromEnvironment(const std::filesystem::path& dataOption) {
    const char* value = std::getenv("PIVOLTA_DATA");
    return {dataOption, value ? std::string(value) : std::string(), executableFolder()};
}
