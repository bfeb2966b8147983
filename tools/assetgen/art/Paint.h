#pragma once
// Small drawing helpers shared by the painters: the palette of the game's look
// (night blue, brass and gold, parchment), shapes, gradients, text and noise.
#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "art/Fonts.h"

namespace assetgen::art {

namespace colours {
inline constexpr uint32_t kNightDeep = 0x0B0E2A;
inline constexpr uint32_t kNight = 0x1A1F4D;
inline constexpr uint32_t kViolet = 0x3A2466;
inline constexpr uint32_t kGoldLight = 0xFBE7A1;
inline constexpr uint32_t kGold = 0xD9A93A;
inline constexpr uint32_t kGoldDark = 0x7A5314;
inline constexpr uint32_t kBrass = 0xB08A3E;
inline constexpr uint32_t kParchment = 0xF2E2BD;
inline constexpr uint32_t kParchmentDark = 0xD9C291;
inline constexpr uint32_t kInk = 0x4A2E12;
inline constexpr uint32_t kSilverLight = 0xF4F6FA;
inline constexpr uint32_t kSilver = 0xAEB5C2;
inline constexpr uint32_t kSilverDark = 0x4E5564;
}  // namespace colours

void setColour(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
void addStop(cairo_pattern_t* pattern, double offset, uint32_t rgb, double alpha = 1.0);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Brass/gold metal running across (x0, y0) -> (x1, y1): light, rich, dark, rich.
cairo_pattern_t* goldPattern(double x0, double y0, double x1, double y1);
cairo_pattern_t* silverPattern(double x0, double y0, double x1, double y1);

// A night-blue to violet gradient with soft noise over the whole rectangle.
void paintNightBackdrop(cairo_t* cr, int width, int height, uint32_t seed);

// A warm parchment surface with fibres and blotches over the rectangle.
// With vignette the edges darken (a sheet of its own); without, the surface
// stays even so a picture can sit on the dialog's sheet without a visible seam.
void paintParchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, bool vignette = true);

// Deterministic noise: speckles of the given colour over the rectangle.
void paintNoise(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, int count,
                uint32_t rgb, double alpha);

enum class Align { Left, Centre, Right };

struct TextStyle {
    Face face = Face::SerifBold;
    double size = 16;
    uint32_t colour = colours::kInk;
    Align align = Align::Centre;
};

// Draws text with its baseline at y; answers its advance width.
double drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style);
// Text path only (for gradient fills and outlines), same placement as drawText.
void textPath(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style);
double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style);
// The style made smaller, in half-pixel steps, until the text fits maxWidth.
TextStyle fitted(cairo_t* cr, std::string_view text, TextStyle style, double maxWidth);

// Gold lettering with a dark outline and soft shadow, baseline at y.
void drawGoldText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style);

// A four-pointed star of light centred on (x, y).
void drawSparkle(cairo_t* cr, double x, double y, double r, double alpha);

// A simple generator for looks that want a little irregularity.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    double unit() { return double(next() & 0xFFFF) / 65535.0; }

private:
    uint32_t state_;
};

}  // namespace assetgen::art
