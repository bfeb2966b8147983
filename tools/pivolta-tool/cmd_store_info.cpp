// store-info DIR: what a bitmap store folder holds, as the game loads it.
#include <cstdio>
#include <string>

#include "ToolCommand.h"
#include "res/BitmapStore.h"

namespace {

int runStoreInfo(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pivolta-tool store-info DIR\n");
        return 2;
    }
    bool damaged = false;
    auto store = loadBitmapStore(argv[1], 0, [&damaged](const std::string& text, const std::string& caption) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        damaged = true;
    });
    if (!store) return 1;
    std::printf("files=%d records=%d images=%d\n", store->fileCount(), store->recordCount(),
                store->imageCount());
    for (int i = 0; i < store->imageCount(); ++i) {
        const Image* image = store->image(i);
        // A damaged or drawing-mode record keeps its number without a picture.
        if (image == nullptr) std::printf("%d -\n", i);
        else std::printf("%d %d %d %d\n", i, image->type, image->width, image->height);
    }
    return damaged ? 1 : 0;
}

tool::ToolCommandRegistration reg{{"store-info", "DIR", &runStoreInfo}};

}  // namespace
