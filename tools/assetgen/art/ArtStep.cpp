// The "art" step: paints every picture and writes them as the bitmap store
// folder 800x600 (bmst.bin, bmdt<N>.bin). Image numbers are the positions in
// the painted set, so pictures are added to the store strictly in that order.
#include <cstdio>
#include <cstdlib>
#include <span>

#include "AssetStep.h"
#include "art/ArtMock.h"
#include "art/ArtPreview.h"
#include "art/Fonts.h"
#include "art/ImageSet.h"
#include "res/StoreWriter.h"

namespace assetgen::art {
namespace {

int addToStore(StoreWriter& writer, const ArtImage& image) {
    const std::span<const uint8_t> pixels(image.pixels);
    const std::span<const uint8_t> mask(image.mask);
    switch (image.type) {
        case DrawType::Opaque: return writer.addOpaque(image.width, image.height, pixels);
        case DrawType::Masked: return writer.addMasked(image.width, image.height, pixels, mask);
        case DrawType::Palette: return writer.addPalette(image.width, image.height, pixels, mask);
        case DrawType::Shadow: return writer.addShadow(image.width, image.height, mask);
    }
    return -1;
}

bool runArt(const AssetContext& context) {
    if (!facesAvailable()) {
        std::fprintf(stderr, "art: the DejaVu fonts (fonts-dejavu-core) are missing\n");
        return false;
    }
    const ImageSet images = paintAllImages();
    StoreWriter writer;
    for (size_t number = 0; number < images.size(); ++number) {
        if (addToStore(writer, images[number]) != int(number)) {
            std::fprintf(stderr, "art: image %zu could not be stored\n", number);
            return false;
        }
    }
    if (!writer.write(context.outDir / "800x600")) return false;
    // A look at the pictures while working on them: PIVOLTA_ART_PREVIEW=DIR
    // writes one PNG per image number.
    if (const char* preview = std::getenv("PIVOLTA_ART_PREVIEW"))
        return writePreviews(images, preview) && writeMockScreens(images, preview);
    return true;
}

const AssetStepRegistration registration{{"art", &runArt}};

}  // namespace
}  // namespace assetgen::art
