#pragma once
#include <cstdint>
#include <memory>

#include "gfx/Image.h"
#include "gfx/OwnedBytes.h"

// The 24-bit back buffer everything is drawn into. Rows are pitch bytes apart
// (width * 3 rounded up to a multiple of 4) and there is one spare row beyond
// the visible height, so blitters may read a row past the last one.
//
// Drawing goes through lockedBits(), which is only valid between lock() and
// unlock(); the platform copies from bits() to the window while unlocked, so
// the two never touch the memory at the same time. The Image part has type 0,
// colour key 0 and no pixel or mask buffers of its own.
class Surface : public Image {
public:
    // Answers a surface whose bits() are null when the memory cannot be had or
    // bitsPerPixel is not 24 (the only depth the blitters understand).
    static std::unique_ptr<Surface> create(int width, int height, int bitsPerPixel = 24);
    ~Surface() override;

    uint8_t* bits() const { return bits_; }
    uint8_t* lockedBits() const { return lockedBits_; }
    uint32_t pitch() const { return pitch_; }
    bool isLocked() const { return lockedBits_ != nullptr; }

    void lock() { lockedBits_ = bits_; }
    void unlock() { lockedBits_ = nullptr; }

    // Sets every visible pixel to colour (0x00RRGGBB); needs the lock.
    void fill(uint32_t colour);

    static uint32_t pitchFor(int width, int bitsPerPixel = 24);

private:
    Surface() = default;

    OwnedBytes memory_;
    uint8_t* bits_ = nullptr;
    uint8_t* lockedBits_ = nullptr;
    uint32_t pitch_ = 0;
};

inline std::unique_ptr<Surface> newSurface(int width, int height, int bitsPerPixel) {
    return Surface::create(width, height, bitsPerPixel);
}

// Holds the lock for one scope.
class SurfaceLock {
public:
    explicit SurfaceLock(Surface& surface) : surface_(surface) { surface_.lock(); }
    ~SurfaceLock() { surface_.unlock(); }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    Surface& surface_;
};
