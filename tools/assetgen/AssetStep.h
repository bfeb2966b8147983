#pragma once
// pivolta-assets writes the whole data folder. Each part of the generator
// (pictures, photos, sounds, music, configuration) is an AssetStep that
// registers itself; main.cpp runs them in name order, so the output does not
// depend on link order. Every step must be deterministic: same sources, same bytes.
#include <filesystem>
#include <string_view>
#include <vector>

namespace assetgen {

struct AssetContext {
    std::filesystem::path outDir;     // the data folder being written
    std::filesystem::path sourceDir;  // the repository's data/ folder (hand-edited sources)
};

struct AssetStep {
    std::string_view name;
    bool (*run)(const AssetContext& context);  // false: generation failed
};

std::vector<AssetStep>& assetSteps();

struct AssetStepRegistration {
    explicit AssetStepRegistration(AssetStep step) { assetSteps().push_back(step); }
};

}  // namespace assetgen
