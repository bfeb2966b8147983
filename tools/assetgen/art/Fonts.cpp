/*
 * Loads six DejaVu files on first use into one process-wide cache, which keeps a FreeType face and
 * a cairo wrapper for each and serves both lookups. OwnedFace opens the same file again through
 * the cached library, so sizes set on it stay apart from the shared face.
 */
#include "art/Fonts.h"

#include <cairo-ft.h>

#include <array>

namespace assetgen::art {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
// Indexed by the value of Face, so the order must match that enum: Face::Serif is 2 and picks
// DejaVuSerif.ttf.
constexpr std::array<const char*, 6> kFiles{
    "DejaVuSans.ttf",          "DejaVuSans-Bold.ttf",        "DejaVuSerif.ttf",
    "DejaVuSerif-Bold.ttf",    "DejaVuSerif-BoldItalic.ttf", "DejaVuSansCondensed-Bold.ttf",
};

struct FaceCache {
    FT_Library library = nullptr;
    std::array<FT_Face, kFiles.size()> faces{};
    std::array<cairo_font_face_t*, kFiles.size()> cairoFaces{};

    FaceCache() {
        // On failure both arrays stay null, so the lookups return null and facesAvailable is
        // false.
        if (FT_Init_FreeType(&library) != 0) return;
        for (size_t i = 0; i < kFiles.size(); ++i) {
            const std::string path = std::string(kFontFolder) + kFiles[i];
            if (FT_New_Face(library, path.c_str(), 0, &faces[i]) != 0) {
                faces[i] = nullptr;
                continue;
            }
            cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(faces[i], 0);
        }
    }
    // The faces live as long as the process: cairo may cache them to the end.
};

FaceCache& cache() {
    static FaceCache instance;
    return instance;
}

}  // namespace

OwnedFace::OwnedFace(Face which) {
    const std::string path = std::string(kFontFolder) + kFiles[size_t(which)];
    if (cache().library == nullptr || FT_New_Face(cache().library, path.c_str(), 0, &face) != 0)
        face = nullptr;
}

OwnedFace::~OwnedFace() {
    if (face != nullptr) FT_Done_Face(face);
}

FT_Face freetypeFace(Face face) { return cache().faces[size_t(face)]; }
cairo_font_face_t* cairoFace(Face face) { return cache().cairoFaces[size_t(face)]; }

bool facesAvailable() {
    for (auto* face : cache().cairoFaces)
        if (face == nullptr) return false;
    return true;
}

}  // namespace assetgen::art
