// The "icons" step: the desktop icon at each size of the hicolor theme,
// written as icons/hicolor/<N>x<N>/apps/pivolta.png in the data folder. The
// install copies that tree to share/icons/ (the game itself does not read it).
#include <cairo.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "AssetStep.h"
#include "art/Canvas.h"
#include "icons/AppIcon.h"

namespace assetgen::icons {
namespace {

bool writeIcon(const std::filesystem::path& outDir, int size) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = outDir / "icons" / "hicolor" / name / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    art::Canvas canvas(size, size);
    paintAppIcon(canvas.cr(), size);
    cairo_surface_t* surface = cairo_get_target(canvas.cr());
    cairo_surface_flush(surface);
    const std::string path = (folder / "pivolta.png").string();
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "icons: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool runIcons(const AssetContext& context) {
    for (int size : kIconSizes)
        if (!writeIcon(context.outDir, size)) return false;
    return true;
}

const AssetStepRegistration registration{{"icons", &runIcons}};

}  // namespace
}  // namespace assetgen::icons
