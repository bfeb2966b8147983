/*
 * Composes painted pictures into 800 x 600 screens in memory and saves them as PNG files. Screen
 * holds the pixels: its draw and text blend onto what is already there, so the composing functions
 * work from back to front and call write last. Palette pictures get their colour from a Ramp that
 * buildRamp derives from a game colour. sheet and zoom bypass Screen and use cairo directly: sheet
 * lays pictures out in rows, and zoom enlarges part of a PNG that an earlier step has saved.
 * writeMockScreens runs them all in an order that has those PNGs written first.
 */
#include "art/ArtMock.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/FontMetrics.h"
#include "art/Fonts.h"
#include "art/TriangleGeometry.h"
#include "art/TrianglePainter.h"

namespace assetgen::art {
namespace {

using Ramp = std::array<uint32_t, 255>;

// The game's colour ramp, in its 24.8 fixed-point steps.
Ramp buildRamp(uint32_t colour) {
    // The ramp runs from black through the colour itself, at the index n of its mean brightness,
    // to nearly white at 254. For 0x6090C0 the channels 96, 144 and 192 give n = 144: entry 72 is
    // (48, 72, 96) and entry 144 is the colour. The mean must lie in 1..254, because n and 255 - n
    // are both divisors.
    Ramp ramp{};
    const int r = int((colour >> 16) & 0xFF) << 8, g = int((colour >> 8) & 0xFF) << 8, b = int(colour & 0xFF) << 8;
    auto mul = [](long a, long c) { return long((a * c) >> 8); };
    auto div = [](long a, long c) { return long((a << 8) / c); };
    auto rnd = [](long v) { return int((v + 128) >> 8); };
    const int n = rnd(div(mul(r, 10 << 8) + mul(g, 10 << 8) + mul(b, 10 << 8), 30 << 8));
    long ar = 0, ag = 0, ab = 0;
    const long sr = div(r, long(n) << 8), sg = div(g, long(n) << 8), sb = div(b, long(n) << 8);
    for (int k = 0; k < n; ++k) {
        ramp[size_t(k)] = uint32_t(rnd(ar) << 16 | rnd(ag) << 8 | rnd(ab));
        ar += sr; ag += sg; ab += sb;
    }
    // The second slope spreads the distance left to 255 over the remaining 255 - n entries.
    // Starting again from r, g, b makes entry n exact, without the rounding loss collected in the
    // first loop.
    const long d = long(255 - n) << 8;
    const long tr = div((255 << 8) - r, d), tg = div((255 << 8) - g, d), tb = div((255 << 8) - b, d);
    ar = r; ag = g; ab = b;
    for (int k = n; k < 255; ++k) {
        ramp[size_t(k)] = uint32_t(std::min(255, rnd(ar)) << 16 | std::min(255, rnd(ag)) << 8 | std::min(255, rnd(ab)));
        ar += tr; ag += tg; ab += tb;
    }
    return ramp;
}

// An 800 x 600 picture of 0x00RRGGBB pixels, row by row from the top, black at first.
class Screen {
public:
    Screen() : pixels_(800 * 600, 0) {}

    // Blends a picture with its top left corner at x, y. Pixels outside the screen are skipped one
    // by one, so negative or overhanging positions are allowed. The ramp matters for Palette
    // pictures only; without one their indices show as grey.
    void draw(const ArtImage& image, int x, int y, const Ramp* ramp = nullptr) {
        for (int j = 0; j < image.height; ++j) {
            for (int i = 0; i < image.width; ++i) {
                const int dx = x + i, dy = y + j;
                if (dx < 0 || dy < 0 || dx >= 800 || dy >= 600) continue;
                const size_t s = size_t(j) * image.width + i;
                const int m = image.mask.empty() ? 0 : image.mask[s];
                uint32_t& d = pixels_[size_t(dy) * 800 + dx];
                // Shadow pictures have no pixels to read, so they must be dealt with before src is
                // formed. The mask is the share of the background that stays: at 128 a channel of
                // 200 becomes 200 * 128 >> 8 = 100.
                if (image.type == DrawType::Shadow) {
                    d = channelMap(d, [&](int c, int) { return c * m >> 8; });
                    continue;
                }
                // Full transparency needs its own exit: the blend divides by 256, not 255, so a
                // background of 200 under a source of 100 would come out as 199. Leaving here also
                // keeps the indices of such pixels out of the ramp lookup.
                if (m == 255) continue;
                const uint32_t src = image.type == DrawType::Palette
                                         ? (ramp ? (*ramp)[image.pixels[s]] : uint32_t(image.pixels[s]) * 0x010101u)
                                         : uint32_t(image.pixels[s * 3 + 2] << 16 | image.pixels[s * 3 + 1] << 8 |
                                                    image.pixels[s * 3]);
                // The mask weighs the background against the source: 0 gives the source, and 128
                // puts a source of 100 on a background of 200 at 100 + (100 * 128 >> 8) = 150.
                d = channelMap(d, [&](int c, int shift) {
                    const int sc = int((src >> shift) & 0xFF);
                    return sc + (((c - sc) * m) >> 8);
                });
            }
        }
    }

    // The game's proportional text: glyph coverage from the font picture's mask.
    void text(const ArtImage& font, int x, int y, const std::string& line, uint32_t colour) {
        // The metrics are read from the font picture's own mask, so a font needs no separate
        // table. The picture's pixels are not used; the colour comes from the caller.
        const FontMetrics m = readFontMetrics(font.mask);
        const int lineHeight = m.heightA + m.heightB;
        int pen = x;
        for (unsigned char c : line) {
            // A space has no glyph entry here and simply moves the pen by half a line height.
            if (c == ' ') {
                pen += lineHeight / 2;
                continue;
            }
            // Codes without a glyph are dropped and take up no width. The loop variable is
            // unsigned so that bytes above 127 fail this test instead of turning into negative
            // indices.
            if (c < 33 || c > 127) continue;
            const GlyphEntry& g = m.glyphs[c - kFirstFontCode];
            for (int row = 0; row < lineHeight; ++row) {
                for (int col = 0; col < g.width; ++col) {
                    // Row 0 of the font picture is passed over, and srcX counts from 1, hence row
                    // + 1 and srcX - 1. The value is a transparency, as in draw: 255 leaves the
                    // background alone and 0 gives the full text colour.
                    const int a = font.mask[size_t(row + 1) * font.width + g.srcX - 1 + col];
                    const int dx = pen + g.before + col, dy = y + row;
                    if (a == 255 || dx < 0 || dx >= 800 || dy < 0 || dy >= 600) continue;
                    uint32_t& d = pixels_[size_t(dy) * 800 + dx];
                    d = channelMap(d, [&](int v, int shift) {
                        const int k = int((colour >> shift) & 0xFF);
                        return k + (((v - k) * a) >> 8);
                    });
                }
            }
            // The advance is the space before, the glyph and the space after; modeDialogScreen
            // adds up the same three to centre its captions.
            pen += g.before + g.width + g.after;
        }
    }

    // Saves the screen as a PNG and returns false if cairo cannot write it. Rows are copied one at
    // a time because cairo chooses the stride, which need not be 800 * 4 bytes.
    bool write(const std::string& path) const {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < 600; ++y)
            std::copy_n(pixels_.begin() + y * 800, 800, reinterpret_cast<uint32_t*>(data + y * stride));
        // Cairo has to be told that the pixels were changed behind its back before it uses the
        // surface again.
        cairo_surface_mark_dirty(surface);
        const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        return ok;
    }

private:
    // Applies f to blue, green and red in turn and packs the results again, each clamped to 0..255
    // so that none spills into its neighbour. f also receives the shift, which lets it pick the
    // matching channel of a second colour.
    template <typename F>
    static uint32_t channelMap(uint32_t d, F f) {
        uint32_t out = 0;
        for (int shift : {0, 8, 16}) out |= uint32_t(std::clamp(f(int((d >> shift) & 0xFF), shift), 0, 255)) << shift;
        return out;
    }
    std::vector<uint32_t> pixels_;
};

// Draws a number centred on cx and y. The text must be digits only: digit d is picture 48 + d, so
// '7' is picture 55. Each digit is followed by a gap of one pixel, which the width counts for the
// last one too, and the height of the 0 serves for all.
void drawCaption(Screen& screen, const ImageSet& images, const std::string& text, int cx, int y) {
    int width = 0;
    for (char c : text) width += images[size_t(48 + (c - '0'))].width + 1;
    int x = cx - width / 2;
    const int h = images[48].height;
    for (char c : text) {
        const ArtImage& g = images[size_t(48 + (c - '0'))];
        screen.draw(g, x, y - h / 2);
        x += g.width + 1;
    }
}

// Fills a board for size class 0, 1 or 2, with 6, 9 or 12 cells a side. Each cell is built
// upwards: background, four tinted triangles, then the overlays for one or two layers.
void drawBoard(Screen& screen, const ImageSet& images, int sizeClass, const std::array<Ramp, 8>& ramps) {
    const int side = cellSide(sizeClass);
    const int size = 6 + 3 * sizeClass;
    const int left = sizeClass == 1 ? 321 : 305 + sizeClass / 2;
    const int top = sizeClass == 1 ? 50 : 36;
    // Each size class owns 72 pictures, four triangles in 18 frames, so the classes start at 272,
    // 344 and 416.
    const int body = 272 + 72 * sizeClass;
    // The fixed seed makes the colours the same in every run, so two versions of a screen can be
    // compared. The unsigned product below wraps by definition.
    uint32_t seed = 7;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int x = left + c * side, y = top + r * side;
            screen.draw(images[size_t(163 + sizeClass)], x, y);
            // Spreads the layer counts over the board in a fixed pattern: cell (0, 0) gets two
            // layers, (1, 1) one, as 1 * 1 % 4 == 1, and (1, 2) none.
            const int layers = (r + c) % 5 == 0 ? 2 : (r * c) % 4 == 1 ? 1 : 0;
            for (int p = 0; p < 4; ++p) {
                seed = seed * 1103515245u + 12345u;
                const int colour = int((seed >> 16) % 4);
                const PointF a = positionAnchor(sizeClass, p);
                const int ax = x + int(a.x), ay = y + int(a.y);
                // Triangles with layers use another body, from 488 on with four per size class.
                // The overlays go on top at the same anchor, and the second layer is added to the
                // first, not put in its place.
                const int bodyImage = layers ? 488 + 4 * sizeClass + p : body + p;
                screen.draw(images[size_t(bodyImage)], ax, ay, &ramps[size_t(colour)]);
                if (layers >= 1) screen.draw(images[size_t((sizeClass == 0 ? 500 : sizeClass == 1 ? 516 : 532) + p)], ax, ay);
                if (layers >= 2) screen.draw(images[size_t(548 + 4 * sizeClass + p)], ax, ay);
            }
        }
    }
    // One cell mid-turn, to see the turning frames in place.
    const int tr = 1, tc = 1, frame = 6;
    // Cell (1, 1) is painted again over its resting triangles, starting with the background. For
    // size class 0, frame 6 means pictures 296 to 299. turningFrame gives each one's corner
    // relative to the cell, and ramp p gives the four triangles different colours.
    const int x = left + tc * side, y = top + tr * side;
    screen.draw(images[size_t(163 + sizeClass)], x, y);
    for (int p = 0; p < 4; ++p) {
        const TriangleFrame f = turningFrame(sizeClass, p, frame);
        screen.draw(images[size_t(body + p + 4 * frame)], x + f.cornerX, y + f.cornerY, &ramps[size_t(p)]);
    }
}

// Composes the playing screen for one size class, 0 to 2. The order of the draw calls is the
// stacking order: 63 lies at the bottom, and the pictures from 64 on come last, above the board
// and the panel.
bool gameScreen(const ImageSet& images, int sizeClass, const std::string& path) {
    std::array<Ramp, 8> ramps{};
    for (int i = 0; i < 8; ++i) ramps[size_t(i)] = buildRamp(gameColour(i));
    Screen screen;
    screen.draw(images[63], 0, 0);
    for (int i = 0; i < 15; ++i) screen.draw(images[609 + 6], 47, 36 + 20 * i);
    screen.draw(images[62], 300, 0);
    drawBoard(screen, images, sizeClass, ramps);
    // A bar of 50 pieces, 10 pixels apart, of which the first 34 are filled to show it partly
    // used.
    for (int i = 0; i < 50; ++i) {
        screen.draw(images[629], 299 + 10 * i, 538);
        if (i < 34) screen.draw(images[630], 301 + 10 * i, 541, &ramps[7]);
    }
    screen.draw(images[584 + 2 * sizeClass], 785, sizeClass == 0 ? 14 : sizeClass == 1 ? 7 : 12);
    screen.draw(images[138], 0, 440);
    screen.draw(images[90], 109, 346);
    screen.draw(images[84], 224, 360);
    screen.draw(images[118], 192, 421);
    screen.draw(images[177], 233, 525);
    drawCaption(screen, images, "1248096", 173, 591);
    drawCaption(screen, images, "48", 212, 568);
    screen.draw(images[64], 0, 0);
    screen.draw(images[65], 0, 0);
    screen.draw(images[67], 734, 0);
    screen.draw(images[69], 756, 0);
    screen.draw(images[73], 778, 0);
    return screen.write(path);
}

// Composes a 9 x 9 board of 20 pixel cells with the small triangle pictures. It follows the scheme
// of drawBoard, with its own seed and layer pattern: cell (0, 0) has two layers, (1, 2) one and
// (0, 1) none.
bool previewBoard(const ImageSet& images, const std::string& path) {
    std::array<Ramp, 8> ramps{};
    for (int i = 0; i < 8; ++i) ramps[size_t(i)] = buildRamp(gameColour(i));
    Screen screen;
    screen.draw(images[251], 300, 0);
    uint32_t seed = 11;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int x = 320 + c * 20, y = 40 + r * 20;
            screen.draw(images[651], x, y);
            const int layers = (r * 3 + c) % 7 == 0 ? 2 : (r + 2 * c) % 5 == 0 ? 1 : 0;
            for (int p = 0; p < 4; ++p) {
                seed = seed * 1103515245u + 12345u;
                // Triangle 1 starts in the right half of the cell and triangle 2 in the lower
                // half; the other two start at the cell's corner.
                const int ax = x + (p == 1 ? 10 : 0), ay = y + (p == 2 ? 10 : 0);
                screen.draw(images[size_t((layers ? 639 : 635) + p)], ax, ay, &ramps[(seed >> 16) % 4]);
                if (layers >= 1) screen.draw(images[size_t(643 + p)], ax, ay);
                if (layers >= 2) screen.draw(images[size_t(647 + p)], ax, ay);
            }
        }
    }
    return screen.write(path);
}

// Composes a dialog over the background, with samples of its controls, label letters, buttons and
// text.
bool dialogScreen(const ImageSet& images, const std::string& path) {
    Screen screen;
    screen.draw(images[63], 0, 0);
    screen.draw(images[62], 300, 0);
    screen.draw(images[251], 300, 0);
    screen.draw(images[253], 791, 0);
    screen.draw(images[260], 300 + (491 - images[260].width) / 2, 28);
    screen.draw(images[76], 350, 70);
    screen.draw(images[75], 600, 70);
    screen.draw(images[80], 375, 135);
    screen.draw(images[79], 475, 135);
    int x = 360;
    // Label glyphs are set by hand: each moves x on by its own width plus one pixel.
    for (int g : {662 + 21, 662 + 14, 662 + 11, 662 + 20, 662 + 12, 662 + 4}) {
        screen.draw(images[size_t(g)], x, 110);
        x += images[size_t(g)].width + 1;
    }
    screen.draw(images[654], 317, 160);
    // A button is a left end, a caption piece and a right end. Each part's x is the sum of the
    // widths before it, so the parts meet without a seam whatever the caption's width.
    x = 380;
    screen.draw(images[188], x, 520);
    screen.draw(images[208], x + images[188].width, 520);
    screen.draw(images[189], x + images[188].width + images[208].width, 520);
    x = 560;
    screen.draw(images[188], x, 520);
    screen.draw(images[194], x + images[188].width, 520);
    screen.draw(images[189], x + images[188].width + images[194].width, 520);
    screen.draw(images[257], 395, 460);
    screen.text(images[0], 400, 465, "Ann-Sophie Quill @ 12,345 (fine!)", 0x000000);
    // Tries punctuation and code 127, the last one that text accepts.
    screen.text(images[0], 330, 490, "The quick brown fox jumps over the lazy dog; {[|]} ~ 127: \x7f", 0x4A2E12);
    screen.draw(images[64], 0, 0);
    screen.draw(images[65], 0, 0);
    return screen.write(path);
}

// The mode selection as the game composes it, its panel slid in to top -149:
// Strategy as it first shows, Arcade hovered (beige caption and glow).
bool modeDialogScreen(const ImageSet& images, const std::string& path) {
    // kTop is negative, so the rows of the panel above the screen fall to the clipping in draw.
    // Everything on the panel is placed relative to kLeft and kTop and moves with it.
    Screen screen;
    screen.draw(images[63], 0, 0);
    screen.draw(images[62], 300, 0);
    constexpr int kLeft = 300, kTop = -149;
    screen.draw(images[251], kLeft, kTop);
    screen.draw(images[268], kLeft + (491 - images[268].width) / 2, kTop + 178);
    // The width left over is split into three equal gaps: before, between and after the pictures.
    // Two pictures 160 wide leave 171, so the gap is 57 and they start at 357 and 574.
    const int gap = (491 - images[596].width - images[597].width) / 3;
    const int strategyX = kLeft + gap, arcadeX = kLeft + images[596].width + 2 * gap;
    screen.draw(images[596], strategyX, kTop + 230);
    screen.draw(images[597], arcadeX, kTop + 230);
    screen.draw(images[652], kLeft + 10, kTop + 430);
    const int captionY = kTop + 230 + images[596].height + 10;
    // Returns the x that centres a caption under a picture 160 wide. It looks each character up
    // directly, without the tests in text, so captions must consist of codes 33 to 127 and hold no
    // spaces.
    const auto centred = [&](const std::string& text, int pictureX) {
        const FontMetrics m = readFontMetrics(images[0].mask);
        int width = 0;
        for (unsigned char c : text) {
            const GlyphEntry& g = m.glyphs[c - kFirstFontCode];
            width += g.before + g.width + g.after;
        }
        return pictureX + (160 - width) / 2;
    };
    screen.text(images[0], centred("STRATEGY", strategyX), captionY, "STRATEGY", 0x000000);
    screen.text(images[0], centred("ARCADE", arcadeX), captionY, "ARCADE", 0xEBDAC9);
    // The glow shares the origin of picture 597 and has to be drawn after it.
    screen.draw(images[634], arcadeX, kTop + 230);
    screen.draw(images[64], 0, 0);
    screen.draw(images[65], 0, 0);
    return screen.write(path);
}

// Pictures side by side on a backdrop, magnified, wrapping at the sheet's width.
bool sheet(const ImageSet& images, const std::vector<int>& numbers, int scale, uint32_t backdrop,
           const std::string& to) {
    // Places are worked out first and painted afterwards, because the surface needs its height
    // when it is created.
    constexpr int kWidth = 1000;
    int x = 4, y = 4, rowHeight = 0;
    std::vector<std::array<int, 3>> places;
    for (int n : numbers) {
        const ArtImage& img = images[size_t(n)];
        // At scale 2, pictures 240 wide start at 4 and 488; a third at 972 would pass 1000 and
        // wraps. The test x > 4 keeps a picture wider than the sheet on its fresh row instead of
        // leaving an empty one above it.
        if (x + img.width * scale + 4 > kWidth && x > 4) {
            x = 4;
            y += rowHeight + 4;
            rowHeight = 0;
        }
        places.push_back({n, x, y});
        x += img.width * scale + 4;
        rowHeight = std::max(rowHeight, img.height * scale);
    }
    const int height = y + rowHeight + 4;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height);
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, ((backdrop >> 16) & 0xFF) / 255.0, ((backdrop >> 8) & 0xFF) / 255.0, (backdrop & 0xFF) / 255.0);
    cairo_paint(cr);
    for (const auto& [n, px, py] : places) {
        const ArtImage& img = images[size_t(n)];
        cairo_surface_t* pic = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
        unsigned char* data = cairo_image_surface_get_data(pic);
        const int stride = cairo_image_surface_get_stride(pic);
        for (int j = 0; j < img.height; ++j) {
            for (int i = 0; i < img.width; ++i) {
                const size_t s = size_t(j) * img.width + i;
                uint32_t r = 0, g = 0, b = 0;
                if (img.type == DrawType::Palette) r = g = b = img.pixels[s];
                else if (img.type != DrawType::Shadow) { b = img.pixels[s * 3]; g = img.pixels[s * 3 + 1]; r = img.pixels[s * 3 + 2]; }
                // Cairo's ARGB32 wants opacity, the reverse of the mask, and channels already
                // multiplied by it: mask 55 gives alpha 200, and a channel of 255 is stored as
                // 200.
                const uint32_t a = img.mask.empty() ? 255 : 255u - img.mask[s];
                reinterpret_cast<uint32_t*>(data + j * stride)[i] = a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255);
            }
        }
        cairo_surface_mark_dirty(pic);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, pic, 0, 0);
        // The filter belongs to the current source pattern, so it must be set after the source.
        // Nearest keeps the enlarged pixels as sharp squares.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pic);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(target, to.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(target);
    return ok;
}

// Lists the numbers of the spans in the order given, both ends included, so {0, 0} yields one
// picture.
std::vector<int> range(std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> out;
    for (const auto& [a, b] : spans)
        for (int n = a; n <= b; ++n) out.push_back(n);
    return out;
}

// A magnified part of a written PNG, to judge small pieces.
bool zoom(const std::string& from, int x, int y, int w, int h, int scale, const std::string& to) {
    // The region x, y, w, h is in source pixels; 491 x 120 at scale 2 gives a PNG of 982 x 240. As
    // the scale is set first, the offset -x, -y also counts in source pixels and brings the
    // region's corner to the origin.
    cairo_surface_t* source = cairo_image_surface_create_from_png(from.c_str());
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w * scale, h * scale);
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source, -x, -y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(target, to.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(target);
    cairo_surface_destroy(source);
    return ok;
}

}  // namespace

// Returns true only if every step succeeded. The call stands before && ok so that it runs even
// after an earlier failure; the other way round, the first failure would skip the rest. Each zoom
// must follow the screen it reads. The folder has to exist already, and images must reach number
// 708.
bool writeMockScreens(const ImageSet& images, const std::filesystem::path& folder) {
    bool ok = true;
    for (int sc = 0; sc < 3; ++sc) ok = gameScreen(images, sc, (folder / ("mock-game" + std::to_string(sc) + ".png")).string()) && ok;
    ok = dialogScreen(images, (folder / "mock-dialog.png").string()) && ok;
    ok = modeDialogScreen(images, (folder / "mock-mode.png").string()) && ok;
    ok = zoom((folder / "mock-mode.png").string(), 300, 260, 491, 120, 2, (folder / "zoom-mode.png").string()) && ok;
    ok = previewBoard(images, (folder / "mock-preview.png").string()) && ok;
    ok = zoom((folder / "mock-preview.png").string(), 310, 30, 200, 200, 4, (folder / "zoom-preview.png").string()) && ok;
    const std::string game0 = (folder / "mock-game0.png").string();
    ok = zoom(game0, 300, 30, 260, 200, 3, (folder / "zoom-board.png").string()) && ok;
    ok = zoom(game0, 0, 340, 300, 260, 2, (folder / "zoom-panel.png").string()) && ok;
    ok = zoom((folder / "mock-game2.png").string(), 300, 30, 200, 160, 4, (folder / "zoom-board2.png").string()) && ok;
    ok = sheet(images, range({{22, 57}}), 2, 0x202040, (folder / "sheet-gold-font.png").string()) && ok;
    ok = sheet(images, range({{662, 708}}), 3, 0xF2E2BD, (folder / "sheet-label-font.png").string()) && ok;
    ok = sheet(images, range({{0, 0}}), 1, 0x000000, (folder / "sheet-font0.png").string()) && ok;
    ok = sheet(images, range({{65, 80}, {83, 88}, {112, 113}, {137, 138}, {176, 177}, {183, 183}}), 2, 0x303050,
               (folder / "sheet-controls.png").string()) && ok;
    ok = sheet(images, range({{166, 175}, {182, 182}, {186, 189}, {193, 246}, {257, 259}}), 2, 0xF2E2BD,
               (folder / "sheet-plates.png").string()) && ok;
    ok = sheet(images, range({{272, 343}}), 2, 0x000060, (folder / "sheet-turning0.png").string()) && ok;
    ok = sheet(images, range({{488, 583}, {631, 651}}), 2, 0x000060, (folder / "sheet-layers.png").string()) && ok;
    ok = sheet(images, range({{58, 61}, {260, 270}, {595, 595}, {652, 652}, {659, 661}}), 1, 0xF2E2BD,
               (folder / "sheet-dialog-bits.png").string()) && ok;
    ok = sheet(images, range({{584, 594}, {609, 630}}), 2, 0x304060, (folder / "sheet-hint-blinds.png").string()) && ok;
    ok = sheet(images, range({{590, 591}, {75, 76}, {79, 80}, {629, 630}}), 6, 0x5A3080, (folder / "sheet-small.png").string()) && ok;
    ok = sheet(images, range({{500, 515}}), 3, 0x000060, (folder / "sheet-glints.png").string()) && ok;
    ok = sheet(images, range({{596, 597}, {634, 634}, {654, 658}}), 1, 0x000000, (folder / "sheet-pictures.png").string()) && ok;
    return ok;
}

}  // namespace assetgen::art
