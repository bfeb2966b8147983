#pragma once
// A line of glyph-image text shown as one sprite per character, so that it
// can be moved, faded and floated as a whole. The owner creates it with room
// for its longest text, registers its sprites once, sets texts and modes and
// calls update() once a frame; it waits for mode 0 (fully shown) or 1
// (hidden) with hasMode.
//
// Modes (counted in updates):
//   0 shown, 1 hidden, 6 left alone;
//   2 -> 3 -> 0  coming in: hidden for 6 updates, then fading in over 26;
//   4 -> 5 -> 1  going out: shown for 6 updates, then fading out over 25;
//   10 -> 5 -> 1 the same after 16 updates;
//   7 -> 8 -> 9 -> 1  popping up: floating up a pixel per update for 6 + 6
//                updates, then on floating while fading out over 25 (37
//                pixels and updates in all).
// A new text takes the current mode into its characters: set while shown it
// shows at once, set while hidden it stays hidden until the next setMode.
// Characters beyond the capacity are left out.
#include <cstdint>
#include <memory>

#include "gfx/Fixed.h"
#include "gfx/Rect.h"
#include "ui/CharSprite.h"

class SpriteList;
struct TextStyle;

namespace CaptionMode {
inline constexpr uint8_t Shown = 0;
inline constexpr uint8_t Hidden = 1;
inline constexpr uint8_t ComingIn = 2;
inline constexpr uint8_t FadingIn = 3;
inline constexpr uint8_t GoingOut = 4;
inline constexpr uint8_t FadingOut = 5;
inline constexpr uint8_t Held = 6;
inline constexpr uint8_t PoppingUp = 7;
inline constexpr uint8_t Floating = 8;
inline constexpr uint8_t FloatingOut = 9;
inline constexpr uint8_t GoingOutLater = 10;
}  // namespace CaptionMode

class Caption {
public:
    static constexpr int maxCapacity = 255;
    static constexpr int boundsMargin = 3;

    // A caption with room for capacity characters (at most 255), hidden.
    static std::unique_ptr<Caption> create(int capacity);
    virtual ~Caption() = default;
    Caption(const Caption&) = delete;
    Caption& operator=(const Caption&) = delete;

    virtual void clear();
    virtual void moveTo(Fixed x, Fixed y);
    virtual void setNumber(int32_t value, const TextStyle* style);
    virtual void setText(const char* text, const TextStyle* style);
    virtual void setMode(uint8_t m);
    virtual bool hasMode(uint8_t m) const { return mode_ == m; }
    virtual void update();

    // Adds every character sprite to the list; false when it ran full.
    bool registerSprites(SpriteList& list);

    Fixed x() const { return x_; }
    Fixed y() const { return y_; }
    uint8_t mode() const { return mode_; }
    int16_t counter() const { return counter_; }
    // The laid-out text grown by boundsMargin on every side. For align 5 the
    // owner sets it first; the text is spread over it less the margin.
    const Rect& bounds() const { return bounds_; }
    void setBounds(const Rect& rect) { bounds_ = rect; }
    uint16_t width() const { return width_; }
    int used() const { return used_; }
    int capacity() const { return capacity_; }
    const CharSprite& character(int index) const { return chars_[static_cast<std::size_t>(index)]; }

private:
    explicit Caption(int capacity);
    void setCharacterStatus(uint8_t status);
    void floatUp() { moveTo(x_, y_ - Fixed::fromInt(1)); }

    Fixed x_;
    Fixed y_;
    Rect bounds_;
    uint8_t mode_ = CaptionMode::Hidden;
    int16_t counter_ = 0;
    uint16_t width_ = 0;
    int used_ = 0;
    int capacity_ = 0;
    std::unique_ptr<CharSprite[]> chars_;
    const TextStyle* style_ = nullptr;
};
