/*
 * Shows a line of text as one sprite per character and moves it through timed modes such as fading
 * in or floating away. The sprites are allocated once, in the constructor, and registerSprites
 * hands them all to the list; setText then reuses them for each new text. setMode sets the
 * character statuses and the counter a mode needs, and update counts it down or up and calls
 * setMode again when the mode is over.
 */
#include "ui/Caption.h"

#include <algorithm>
#include <new>

#include "gfx/SpriteList.h"
#include "ui/TextHelpers.h"
#include "ui/TextStyle.h"

namespace {
constexpr int16_t shortWait = 5;
constexpr int16_t longWait = 15;
constexpr int16_t fullOpacity = 255;
constexpr int16_t fadeStep = 10;

Rect grown(const Rect& r, int by) {
    return Rect{static_cast<int16_t>(r.left - by), static_cast<int16_t>(r.top - by),
                static_cast<int16_t>(r.right + by), static_cast<int16_t>(r.bottom + by)};
}
}  // namespace

// Returns null if the caption itself cannot be allocated. If only its character array fails, the
// caption exists with capacity 0 and setText does nothing.
std::unique_ptr<Caption> Caption::create(int capacity) {
    return std::unique_ptr<Caption>(new (std::nothrow) Caption(std::clamp(capacity, 0, maxCapacity)));
}

Caption::Caption(int capacity) : capacity_(capacity) {
    if (capacity_ > 0) chars_.reset(new (std::nothrow) CharSprite[static_cast<std::size_t>(capacity_)]);
    if (!chars_) capacity_ = 0;
    clear();
}

bool Caption::registerSprites(SpriteList& list) {
    bool all = true;
    // Registers the full capacity, not just the characters in use, so a longer text later needs no
    // new registration.
    for (int i = 0; i < capacity_; ++i) all = chars_[static_cast<std::size_t>(i)].registerIn(list) && all;
    return all;
}

void Caption::clear() {
    for (int i = 0; i < capacity_; ++i) chars_[static_cast<std::size_t>(i)].setStatus(CaptionMode::Hidden);
    used_ = 0;
}

// Moves the text without a new layout; only the used sprites shift, since setText places the
// others when it takes them into use.
void Caption::moveTo(Fixed x, Fixed y) {
    const Fixed dx = x - x_, dy = y - y_;
    for (int i = 0; i < used_; ++i) {
        CharSprite& c = chars_[static_cast<std::size_t>(i)];
        c.x += dx;
        c.y += dy;
    }
    // The bounds move by the difference of the two whole positions. Converting each dx instead
    // could lose fractions, and many small moves would leave the bounds behind the text.
    const int bx = x.toInt() - x_.toInt(), by = y.toInt() - y_.toInt();
    bounds_ = Rect{static_cast<int16_t>(bounds_.left + bx), static_cast<int16_t>(bounds_.top + by),
                   static_cast<int16_t>(bounds_.right + bx), static_cast<int16_t>(bounds_.bottom + by)};
    x_ = x;
    y_ = y;
}

// The local buffer is enough, because setText turns the characters into sprite frames and keeps no
// pointer to the text.
void Caption::setNumber(int32_t value, const TextStyle* style) {
    char digits[integerTextCapacity];
    integerText(value, digits, sizeof digits);
    setText(digits, style);
}

void Caption::setText(const char* text, const TextStyle* style) {
    if (capacity_ == 0) return;
    clear();
    style_ = style;
    // A null style, image source or text leaves the caption empty, as clear has already run;
    // bounds_ and width_ keep their former values.
    if (style == nullptr || style->images == nullptr || text == nullptr) return;

    int advance = 0, spaces = 0;
    // used_ is both index and final count; text beyond the capacity is cut off.
    for (; text[used_] != '\0' && used_ < capacity_; ++used_) {
        const char c = text[used_];
        CharSprite& sprite = chars_[static_cast<std::size_t>(used_)];
        sprite.isSpace = c == ' ';
        if (sprite.isSpace) {
            ++spaces;
            sprite.setStatus(6);
        } else {
            sprite.frame = Fixed::fromInt(style->glyphImage(c));
            sprite.setStatus(mode_);
        }
        advance += style->advance(c);
    }

    // bounds_ is stored with a margin around it, so the margin is taken off before the layout;
    // otherwise the area would grow with each new text.
    const Rect area = layOutText(*style, x_.toInt(), y_.toInt(), advance, grown(bounds_, -boundsMargin));
    int spaceAdvance = style->spaceAdvance();
    // Alignment 5 spreads the leftover room over the spaces: extent 200, advance 140, 3 spaces and
    // spacing 2 give 60 / 3 + 2 = 22. The inner max avoids dividing by zero when there is no
    // space, and the outer one keeps the normal width when the text is too long.
    if (style->align == 5) {
        const int extent = style->vertical ? area.bottom - area.top : area.right - area.left;
        spaceAdvance = std::max(spaceAdvance, (extent - advance) / std::max(spaces, 1) + style->spacing);
    }
    int pen = style->vertical ? area.top : area.left;
    for (int i = 0; i < used_; ++i) {
        CharSprite& sprite = chars_[static_cast<std::size_t>(i)];
        sprite.x = Fixed::fromInt(style->vertical ? area.left : pen);
        sprite.y = Fixed::fromInt(style->vertical ? pen : area.top);
        pen += sprite.isSpace ? spaceAdvance : style->advance(text[i]);
    }
    bounds_ = grown(area, boundsMargin);
    width_ = static_cast<uint16_t>(advance);
}

void Caption::setCharacterStatus(uint8_t status) {
    for (int i = 0; i < used_; ++i) {
        CharSprite& sprite = chars_[static_cast<std::size_t>(i)];
        // Spaces keep the status setText gave them, whatever the mode.
        if (!sprite.isSpace) sprite.setStatus(status);
    }
}

// Mode numbers and character statuses are separate: both FadingOut and FloatingOut give status 5.
// The waiting modes ComingIn, GoingOut, GoingOutLater and Floating leave the characters as they
// are and only start the counter.
void Caption::setMode(uint8_t m) {
    mode_ = m;
    switch (m) {
        case CaptionMode::Shown: setCharacterStatus(0); break;
        case CaptionMode::Hidden: setCharacterStatus(1); break;
        case CaptionMode::ComingIn:
        case CaptionMode::GoingOut:
        case CaptionMode::Floating: counter_ = shortWait; break;
        case CaptionMode::FadingIn:
            setCharacterStatus(3);
            counter_ = 0;
            break;
        case CaptionMode::FadingOut:
        case CaptionMode::FloatingOut:
            setCharacterStatus(5);
            counter_ = fullOpacity;
            break;
        case CaptionMode::PoppingUp:
            setCharacterStatus(0);
            counter_ = shortWait;
            break;
        case CaptionMode::GoingOutLater: counter_ = longWait; break;
        default: break;
    }
}

void Caption::update() {
    for (int i = 0; i < capacity_; ++i) chars_[static_cast<std::size_t>(i)].update();
    switch (mode_) {
        case CaptionMode::ComingIn:
            // The test comes after the decrement, so a wait of 5 ends on the sixth update.
            if (--counter_ < 0) setMode(CaptionMode::FadingIn);
            break;
        case CaptionMode::FadingIn:
            // Here the counter only times the change of mode: it passes 255 on the 26th update, at
            // 260.
            counter_ = static_cast<int16_t>(counter_ + fadeStep);
            if (counter_ >= fullOpacity) setMode(CaptionMode::Shown);
            break;
        case CaptionMode::GoingOut:
        case CaptionMode::GoingOutLater:
            if (--counter_ < 0) setMode(CaptionMode::FadingOut);
            break;
        case CaptionMode::FadingOut:
            // Falls from 255 to 5 in 25 updates, and the first value below 10 ends the fade.
            counter_ = static_cast<int16_t>(counter_ - fadeStep);
            if (counter_ < fadeStep) setMode(CaptionMode::Hidden);
            break;
        // Popping up runs on into Floating and FloatingOut, six, six and 25 updates long, and each
        // of these 37 updates also calls floatUp.
        case CaptionMode::PoppingUp:
            floatUp();
            if (--counter_ < 0) setMode(CaptionMode::Floating);
            break;
        case CaptionMode::Floating:
            floatUp();
            if (--counter_ < 0) setMode(CaptionMode::FloatingOut);
            break;
        case CaptionMode::FloatingOut:
            floatUp();
            counter_ = static_cast<int16_t>(counter_ - fadeStep);
            if (counter_ < fadeStep) setMode(CaptionMode::Hidden);
            break;
        default: break;
    }
}
