/*
 * Checks how the memory behind pictures and surfaces is sized, shared, zeroed and released.
 * newImage runs over a table of types and with buffers handed in, PixelBuffer over owned, borrowed
 * and partly filled memory, and Surface over pitch, depth and lock state. Much of it concerns
 * bytes outside the visible pixels, such as spare rows and padding, because drawing code may read
 * them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GfxTestSupport.h"
#include "gfx/Image.h"
#include "gfx/PixelBuffer.h"
#include "gfx/Surface.h"

using gfxtest::pixelAt;

namespace {

// One row of the table: a type and whether newImage should give it a pixel buffer and a mask
// buffer.
struct AllocationCase {
    uint8_t type;
    bool pixels;
    bool mask;
};

class NewImageAllocation : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(NewImageAllocation, AllocatesOnlyTheBuffersItsTypeReads) {
    const AllocationCase c = GetParam();
    auto image = newImage(7, 5, 0x123456, c.type);
    // An ASSERT, since the lines below dereference the image.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 7);
    EXPECT_EQ(image->height, 5);
    EXPECT_EQ(image->colourKey, 0x123456u);
    EXPECT_EQ(image->pixels != nullptr, c.pixels);
    EXPECT_EQ(image->mask != nullptr, c.mask);
    // Colour-sized pixels even for index planes, one spare row, three spare bytes.
    if (c.pixels) {
        // Six rows of 21 bytes plus 3 make 129 for a 7 x 5 picture.
        EXPECT_EQ(image->pixels->size(), 7u * 6u * 3u + 3u);
    }
    if (c.mask) {
        // The mask has one byte a pixel, so the spare row adds 7 and one more byte follows: 43.
        EXPECT_EQ(image->mask->size(), 7u * 6u + 1u);
    }
}

// Types 2 to 5 expect both buffers, 14 a mask alone and the others pixels alone.
INSTANTIATE_TEST_SUITE_P(Types, NewImageAllocation,
                         ::testing::Values(AllocationCase{0, true, false}, AllocationCase{1, true, false},
                                           AllocationCase{2, true, true}, AllocationCase{3, true, true},
                                           AllocationCase{4, true, true}, AllocationCase{5, true, true},
                                           AllocationCase{10, true, false}, AllocationCase{12, true, false},
                                           AllocationCase{13, true, false}, AllocationCase{14, false, true}));

TEST(NewImage, UsesGivenBuffersInsteadOfAllocating) {
    // The sizes differ from the 39 and 13 bytes that the sizing rule above gives for 3 x 3, and
    // must be accepted as they are.
    auto pixels = PixelBuffer::create(100);
    auto mask = PixelBuffer::create(40);
    auto image = newImage(3, 3, 0, 2, pixels, mask);
    EXPECT_EQ(image->pixels, pixels);
    EXPECT_EQ(image->mask, mask);
    EXPECT_EQ(pixelData(*image), pixels->data());
    EXPECT_EQ(maskData(*image), mask->data());
    EXPECT_EQ(rowBytes(*image), 9);
}

TEST(NewImage, SharedMaskLivesUntilTheLastImageIsGone) {
    auto mask = PixelBuffer::create(16);
    // A weak pointer does not keep the mask alive, so it can report when the last owner goes.
    std::weak_ptr<PixelBuffer> watch = mask;
    auto first = newImage(3, 3, 0, 2, nullptr, mask);
    // Type 12 gets no mask by itself, yet it must hold on to one it is given.
    auto second = newImage(3, 3, 0, 12, nullptr, mask);
    mask.reset();
    // The test's own handle is gone, which leaves one owner per image.
    EXPECT_EQ(watch.use_count(), 2);
    first.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(second->mask->data()[0], 0);
    second.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(PixelBuffer, ExternalDataIsReferencedNotOwnedOrCopied) {
    uint8_t bytes[4] = {1, 2, 3, 4};
    auto buffer = PixelBuffer::create(sizeof bytes, bytes);
    ASSERT_NE(buffer, nullptr);
    EXPECT_FALSE(buffer->ownsData());
    EXPECT_EQ(buffer->data(), bytes);
    // Writing through the buffer must show in the caller's array, which proves there is no copy.
    buffer->data()[0] = 9;
    EXPECT_EQ(bytes[0], 9);
    buffer.reset();  // must not free the caller's bytes
    EXPECT_EQ(bytes[3], 4);
}

TEST(PixelBuffer, OwnedDataStartsZeroed) {
    auto buffer = PixelBuffer::create(64);
    ASSERT_NE(buffer, nullptr);
    EXPECT_TRUE(buffer->ownsData());
    for (std::size_t i = 0; i < buffer->size(); ++i) ASSERT_EQ(buffer->data()[i], 0) << i;
}

TEST(PixelBuffer, ImpossibleSizeFailsWithoutThrowing) {
    // Half the range of size_t is more than can be allocated; the failure must arrive as a null
    // pointer.
    EXPECT_EQ(PixelBuffer::create(static_cast<std::size_t>(-1) / 2), nullptr);
}

TEST(Surface, BackBufferHasRoundedPitchAndASpareRow) {
    auto surface = Surface::create(800, 600);
    ASSERT_NE(surface->bits(), nullptr);
    // 800 pixels take 2400 bytes, already a multiple of four, so no padding is added.
    EXPECT_EQ(surface->pitch(), 2400u);
    EXPECT_EQ(surface->type, 0);
    EXPECT_EQ(surface->colourKey, 0u);
    // The surface's memory is reached through bits(), not through the picture buffers it also has
    // as fields.
    EXPECT_EQ(surface->pixels, nullptr);
    EXPECT_EQ(surface->mask, nullptr);
    // The 601st row is there to be read.
    surface->bits()[2400 * 600 + 2399] = 1;
    // Row bytes round up to a multiple of four: 2403 becomes 2404, 9 becomes 12, 12 stays and 3
    // becomes 4.
    EXPECT_EQ(Surface::pitchFor(801), 2404u);
    EXPECT_EQ(Surface::pitchFor(3), 12u);
    EXPECT_EQ(Surface::pitchFor(4), 12u);
    EXPECT_EQ(Surface::pitchFor(1), 4u);
}

TEST(Surface, OnlyTwentyFourBitsHaveMemory) {
    // An unsupported depth or a zero width still yields a surface object, but its bits are null.
    EXPECT_EQ(newSurface(10, 10, 32)->bits(), nullptr);
    EXPECT_EQ(newSurface(0, 10, 24)->bits(), nullptr);
    EXPECT_NE(newSurface(10, 10, 24)->bits(), nullptr);
}

TEST(Surface, LockedBitsExistOnlyWhileLocked) {
    auto surface = Surface::create(4, 4);
    EXPECT_EQ(surface->lockedBits(), nullptr);
    {
        // The lock is released at the closing brace, which the check after the block relies on.
        SurfaceLock lock(*surface);
        EXPECT_EQ(surface->lockedBits(), surface->bits());
    }
    EXPECT_FALSE(surface->isLocked());
}

TEST(Surface, FillSetsVisiblePixelsAndLeavesRowPaddingAndSpareRow) {
    auto surface = Surface::create(5, 3);  // 15 bytes a row, pitch 16
    // The padding checks below use 16 as a literal, so a different pitch must stop the test here.
    ASSERT_EQ(surface->pitch(), 16u);
    surface->fill(0x112233);  // unlocked: no effect
    // Zero here also shows that a new surface starts out black.
    EXPECT_EQ(pixelAt(*surface, 0, 0), 0u);
    surface->lock();
    // Three different channel bytes, so a swapped order would be noticed.
    surface->fill(0xFF8001);
    surface->unlock();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) ASSERT_EQ(pixelAt(*surface, x, y), 0xFF8001u) << x << "," << y;
    EXPECT_EQ(surface->bits()[0], 0x01);  // blue first in memory
    EXPECT_EQ(surface->bits()[2], 0xFF);
    // Five pixels end at byte 14, which leaves byte 15 as the row's one padding byte.
    for (int y = 0; y < 3; ++y) EXPECT_EQ(surface->bits()[y * 16 + 15], 0) << "padding of row " << y;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(surface->bits()[3 * 16 + i], 0) << "spare row";
}

}  // namespace

namespace {

// A buffer made for filling keeps its size and zeroes exactly the bytes past
// the part the caller fills (the spare row and bytes the blitters may read).
TEST(PixelBufferToFill, ZeroesOnlyWhatTheCallerDoesNotFill) {
    // A filled count above the size, 500 of 100, leaves nothing to zero and must not change the
    // size. Size 0 must still give a buffer, not null. Bytes before zeroFrom are left unchecked.
    const struct {
        std::size_t size, filled, zeroFrom;
    } cases[] = {{100, 40, 40}, {100, 100, 100}, {100, 0, 0}, {100, 500, 100}, {0, 0, 0}};
    for (const auto& c : cases) {
        auto buffer = PixelBuffer::createToFill(c.size, c.filled);
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer->size(), c.size);
        EXPECT_TRUE(buffer->ownsData());
        for (std::size_t i = c.zeroFrom; i < c.size; ++i) ASSERT_EQ(buffer->data()[i], 0) << "byte " << i;
    }
    EXPECT_EQ(PixelBuffer::createToFill(std::size_t(1) << 62, 0), nullptr) << "an absurd size fails softly";
}

}  // namespace
