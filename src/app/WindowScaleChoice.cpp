/*
 * Stores the window scale as one decimal line, with no file standing for 0. Reader and writer
 * share the path and the upper limit, so a stored scale reads back unchanged.
 */
#include "app/WindowScaleChoice.h"

#include <charconv>
#include <fstream>
#include <string>
#include <system_error>

#include "config/AtomicFile.h"

std::filesystem::path windowScaleFile(const std::filesystem::path& saveFolder) {
    return saveFolder / "window-scale";
}

int rememberedWindowScale(const std::filesystem::path& saveFolder) {
    if (saveFolder.empty()) return 0;
    std::ifstream file(windowScaleFile(saveFolder));
    std::string text;
    if (!file || !std::getline(file, text)) return 0;
    int scale = 0;
    const char* end = text.data() + text.size();
    const auto [last, problem] = std::from_chars(text.data(), end, scale);
    // The whole first line must be a number in range: "3" gives 3, but "3x", "0" and "9" give 0.
    if (problem != std::errc() || last != end || scale < 1 || scale > largestWindowScale) return 0;
    return scale;
}

bool rememberWindowScale(const std::filesystem::path& saveFolder, int scale) {
    if (saveFolder.empty() || scale < 0 || scale > largestWindowScale) return false;
    std::error_code error;
    if (scale == 0) {
        // Removing a file that does not exist sets no error, so forgetting twice succeeds.
        std::filesystem::remove(windowScaleFile(saveFolder), error);
        return !error;
    }
    std::filesystem::create_directories(saveFolder, error);
    const std::string text = std::to_string(scale) + "\n";
    return writeFileAtomically(windowScaleFile(saveFolder),
                               std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
