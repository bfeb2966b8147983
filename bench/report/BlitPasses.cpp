/*
 * Builds a list of named passes, each a closure that handles one 800 x 600 picture, so that the
 * game's blitters can be compared with memcpy, SDL and pixman. The first call prepares one static
 * Scene with the pictures, surfaces and buffers, and the closures only borrow from it. The
 * blitters share one target surface that is not refilled between passes, so each draws over what
 * the previous one left. SDL and pixman get the same colours and coverage, converted to their own
 * formats.
 */
#include "BlitPasses.h"

#include <SDL.h>
#include <pixman.h>

#include <cstring>
#include <memory>

#include "gfx/Blit.h"
#include "gfx/ColourRamp.h"
#include "gfx/Image.h"
#include "gfx/Surface.h"

namespace report {
namespace {

constexpr int W = 800;
constexpr int H = 600;

// The game's own LCG: the same pictures in every run.
struct Noise {
    uint32_t state = 12345;
    uint8_t next() {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of a generator modulo 2^32 repeat after short
        // periods.
        return uint8_t(state >> 16);
    }
};

// Colour pixels and a mask of uniformly spread values for a w x h picture.
std::shared_ptr<Image> picture(int w, int h, uint8_t type) {
    std::shared_ptr<Image> image = newImage(w, h, 0x00FF00FF, type);
    // Gives the picture a mask even where newImage made none; the loop below writes to it without
    // a null check.
    if (!image->mask) image->mask = PixelBuffer::create(maskBufferSize(w, h));
    Noise noise;
    uint8_t* pixels = pixelData(*image);
    uint8_t* mask = maskData(*image);
    const bool indexed = type == DrawMode::Palette || type == DrawMode::PaletteFade;
    for (int i = 0; i < w * h; ++i) {
        // Keeps indices within 0 to 254; a noise value of 255 becomes 0.
        if (pixels && indexed) pixels[i] = uint8_t(noise.next() % 255);
        if (pixels && !indexed) {
            pixels[i * 3] = noise.next();
            pixels[i * 3 + 1] = noise.next();
            pixels[i * 3 + 2] = noise.next();
        }
        mask[i] = noise.next();
    }
    return image;
}

struct Scene {
    std::unique_ptr<Surface> screen = Surface::create(W, H);
    // This one picture also feeds the opaque, keyed, brighten and shadow passes, so their times
    // refer to the same data.
    std::shared_ptr<Image> colour = picture(W, H, DrawMode::Masked);
    // One column and row more, because the smooth blitters draw one less of each than their
    // picture has.
    std::shared_ptr<Image> colourWide = picture(W + 1, H + 1, DrawMode::Masked);
    std::shared_ptr<Image> indexed = picture(W, H, DrawMode::Palette);
    std::vector<uint8_t> copySource = std::vector<uint8_t>(size_t(W) * H * 3, 7);
    std::vector<uint8_t> copyTarget = std::vector<uint8_t>(size_t(W) * H * 3);
    ColourRamp ramp{};
    // SDL: the same picture as 32-bit with alpha = 255 - mask, blended onto
    // a 24-bit surface like the game's back buffer.
    SDL_Surface* sdlSource = nullptr;
    SDL_Surface* sdlTarget = nullptr;
    // pixman: 32-bit source, a8 mask (255 - mask), 32-bit destination.
    pixman_image_t* pmSource = nullptr;
    pixman_image_t* pmMask = nullptr;
    pixman_image_t* pmTarget = nullptr;
    // pixman works directly in these vectors and does not copy them. They must not be resized once
    // the images exist, and must outlive them.
    std::vector<uint32_t> pmSourceBits, pmTargetBits;
    std::vector<uint8_t> pmMaskBits;

    Scene() {
        buildColourRamp(0x00C08040, ramp);
        // Stays locked for the life of the scene, so no pass has to lock or pays for it; the
        // destructor unlocks.
        screen->lock();
        screen->fill(0x00406080);
        const uint8_t* p = pixelData(*colour);
        const uint8_t* m = maskData(*colour);
        sdlSource = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        sdlTarget = SDL_CreateRGBSurfaceWithFormat(0, W, H, 24, SDL_PIXELFORMAT_BGR24);
        pmSourceBits.resize(size_t(W) * H);
        // The same background as the screen's fill, with the alpha byte set to opaque.
        pmTargetBits.assign(size_t(W) * H, 0xFF406080u);
        pmMaskBits.resize(size_t(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = size_t(y) * W + x;
                // The first byte of a pixel becomes the lowest: bytes 10, 20, 30 (hex) give
                // 0x302010. In these formats the lowest byte is blue.
                const uint32_t rgb = uint32_t(p[i * 3]) | uint32_t(p[i * 3 + 1]) << 8 | uint32_t(p[i * 3 + 2]) << 16;
                // The game's mask runs opposite to alpha: 0 gives 255, fully drawn, and 255 gives
                // 0, nothing drawn.
                const uint8_t alpha = uint8_t(255 - m[i]);
                // The pitch is in bytes and may include padding, so it is divided by 4 to step a
                // uint32_t pointer by whole rows.
                auto* row = static_cast<uint32_t*>(sdlSource->pixels) + size_t(y) * (sdlSource->pitch / 4);
                row[x] = uint32_t(alpha) << 24 | rgb;
                // The source itself is opaque; for pixman the transparency comes from the separate
                // mask alone.
                pmSourceBits[i] = 0xFF000000u | rgb;
                pmMaskBits[i] = alpha;
            }
        SDL_SetSurfaceBlendMode(sdlSource, SDL_BLENDMODE_BLEND);
        SDL_FillRect(sdlTarget, nullptr, SDL_MapRGB(sdlTarget->format, 0x40, 0x60, 0x80));
        pmSource = pixman_image_create_bits(PIXMAN_x8r8g8b8, W, H, pmSourceBits.data(), W * 4);
        // pixman wants a row stride that is a multiple of 4 bytes. One byte per pixel meets that
        // because W is 800; a width of 801 would need padded rows.
        pmMask = pixman_image_create_bits(PIXMAN_a8, W, H, reinterpret_cast<uint32_t*>(pmMaskBits.data()), W);
        pmTarget = pixman_image_create_bits(PIXMAN_a8r8g8b8, W, H, pmTargetBits.data(), W * 4);
    }
    ~Scene() {
        screen->unlock();
        SDL_FreeSurface(sdlSource);
        SDL_FreeSurface(sdlTarget);
        // The images are released here in the destructor body, before the vectors holding their
        // bits are destroyed as members.
        pixman_image_unref(pmSource);
        pixman_image_unref(pmMask);
        pixman_image_unref(pmTarget);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
};

}  // namespace

std::vector<Pass> blitPasses() {
    // Static, so the raw pointer and reference captured below stay valid after the function
    // returns. Further calls return new closures over the same scene.
    static Scene scene;
    Scene* s = &scene;
    // Capturing d by reference binds to the surface itself, not to this local name, so the
    // closures can outlive the call.
    Surface& d = *s->screen;
    // 480,000 pixels, the amount of work stated for each pass. The memcpy pass moves three bytes
    // for each of them.
    const long full = long(W) * H;
    std::vector<Pass> passes = {
        {"memcpy", full, [s] { std::memcpy(s->copyTarget.data(), s->copySource.data(), s->copySource.size()); }},
        {"blitOpaque", full, [&d, s] { blitOpaque(d, *s->colour, 0, 0); }},
        {"blitKeyed", full, [&d, s] { blitKeyed(d, *s->colour, 0, 0); }},
        {"blitMasked", full, [&d, s] { blitMasked(d, *s->colour, 0, 0); }},
        {"blitMaskedFade", full, [&d, s] { blitMaskedFade(d, *s->colour, 0, 0, nullptr, 200); }},
        {"blitPalette", full, [&d, s] { blitPalette(d, *s->indexed, 0, 0, nullptr, s->ramp.data()); }},
        {"blitPaletteFade", full, [&d, s] { blitPaletteFade(d, *s->indexed, 0, 0, nullptr, s->ramp.data(), 200); }},
        {"blitBrighten", full, [&d, s] { blitBrighten(d, *s->colour, 0, 0); }},
        {"blitShadow", full, [&d, s] { blitShadow(d, *s->colour, 0, 0); }},
        {"blitMaskedSmooth", full, [&d, s] { blitMaskedSmooth(d, *s->colourWide, 0, 0, nullptr, 100, 60); }},
        {"blitMaskedFadeSmooth", full,
         [&d, s] { blitMaskedFadeSmooth(d, *s->colourWide, 0, 0, nullptr, 100, 60, 200); }},
        {"blitBrightenSmooth", full,
         [&d, s] { blitBrightenSmooth(d, *s->colourWide, 0, 0, nullptr, 100, 60, 200); }},
        {"blitShadowSmooth", full, [&d, s] { blitShadowSmooth(d, *s->colourWide, 0, 0, nullptr, 100, 60); }},
        {"SDL_BlitSurface (alpha, onto 24-bit)", full,
         [s] { SDL_BlitSurface(s->sdlSource, nullptr, s->sdlTarget, nullptr); }},
        {"pixman OVER, a8 mask (onto 32-bit)", full,
         [s] { pixman_image_composite32(PIXMAN_OP_OVER, s->pmSource, s->pmMask, s->pmTarget, 0, 0, 0, 0, 0, 0, W, H); }},
    };
    return passes;
}

}  // namespace report
