#pragma once
// The game's type faces (DejaVu from Debian's fonts-dejavu-core), loaded once
// through FreeType and shared by every painter for the rest of the run.
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace assetgen::art {

enum class Face { Sans, SansBold, Serif, SerifBold, SerifBoldItalic, SansCondensedBold };

// Null when the face's file cannot be read.
FT_Face freetypeFace(Face face);
cairo_font_face_t* cairoFace(Face face);

// A face of its own, for code that sets sizes and renders through FreeType
// directly (cairo keeps its own idea of the shared faces' sizes).
struct OwnedFace {
    explicit OwnedFace(Face face);
    ~OwnedFace();
    OwnedFace(const OwnedFace&) = delete;
    OwnedFace& operator=(const OwnedFace&) = delete;
    FT_Face face = nullptr;
};

// True when every face could be loaded; the generator cannot run without them.
bool facesAvailable();

}  // namespace assetgen::art
