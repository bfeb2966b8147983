/*
 * Edits a fixed character buffer at a caret and keeps a window on it that is narrow enough for the
 * box. Edits and caret moves first shift or widen the window, then cut it to the text where
 * needed, and finally drop characters from one side until it fits. The side is chosen so that the
 * end near the caret survives. Drawing and clicks both measure from the window's first character,
 * and setup() must come first because it supplies the font, the pictures and the box size.
 */
#include "ui/EditBox.h"

#include <algorithm>

#include "gfx/Image.h"
#include "gfx/ImageSource.h"
#include "platform/KeyAction.h"
#include "ui/Font.h"
#include "ui/ImageCopy.h"
#include "ui/TextColours.h"
#include "ui/TextHelpers.h"

namespace {
constexpr int scrollStep = 5;
constexpr int textOffsetX = 4;
constexpr int textOffsetY = 5;
constexpr int caretOffsetX = 2;
constexpr int clickOffsetX = 5;
constexpr int16_t blinkStart = 10;
constexpr int16_t blinkLowest = -10;
constexpr int16_t blinkRestart = 11;

namespace Action {
constexpr int Left = 4;
constexpr int Right = 5;
constexpr int Backspace = 12;
constexpr int Delete = 13;
constexpr int Home = 24;
constexpr int End = 25;
}  // namespace Action

// Delete is not in the list, so on an offered text it empties the box first, and deleteAtCaret()
// then finds nothing to remove.
bool keepsOfferedText(int action) {
    return action == Action::Left || action == Action::Right || action == Action::Backspace ||
           action == Action::Home || action == Action::End;
}
}  // namespace

void EditBox::setup(const ImageSource* store, const char* initial, const Font* font, int x, int y, int maxLength) {
    store_ = store;
    font_ = font;
    x_ = static_cast<uint16_t>(x);
    y_ = static_cast<uint16_t>(y);
    maxLength_ = static_cast<int16_t>((maxLength < 1 || maxLength > maxTextLength) ? maxTextLength : maxLength);
    const Image* picture = store ? store->image(boxImage) : nullptr;
    const int width = picture ? picture->width : 0, height = picture ? picture->height : 0;
    box_ = Rect{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + width - 1),
                static_cast<int16_t>(y + height - 1)};
    blink_ = blinkStart;
    // Raised before setText(), which carries the offer over unchanged, so the initial text ends up
    // offered.
    replaceOnInput_ = true;
    clear();
    setText(initial);
    setState(0);
}

int EditBox::length() const { return textLength(text_); }

void EditBox::setText(const char* text) {
    // The raw length counts here, unprintable characters included. Returning before clear() leaves
    // the old text in place.
    if (textLength(text) > maxLength_) return;
    // insertChar() ends an offer when it takes a character, so the flag is set aside during the
    // loop and put back afterwards.
    const bool offer = replaceOnInput_;
    replaceOnInput_ = false;
    clear();
    for (int i = 0; text != nullptr && text[i] != '\0'; ++i) insertChar(static_cast<unsigned char>(text[i]));
    replaceOnInput_ = offer;
    changed_ = true;
    caret_ = static_cast<int16_t>(length());
}

void EditBox::clear() {
    text_[0] = '\0';
    caret_ = firstVisible_ = visibleCount_ = 0;
}

void EditBox::setState(uint8_t newState) {
    if (newState != state_) changed_ = true;
    state_ = newState;
}

int EditBox::charWidth(char c) const {
    const char one[2] = {c, '\0'};
    return font_ ? font_->measure(one) : 0;
}

int EditBox::rangeWidth() const {
    if (font_ == nullptr || visibleCount_ <= 0) return 0;
    return font_->measurePrefix(text_ + firstVisible_, visibleCount_);
}

// The comparison is strict: a box 100 pixels wide has right - left = 99 and 94 usable pixels, so
// the widest range that fits measures 93.
bool EditBox::rangeFits() const { return rangeWidth() < usableWidth(); }

void EditBox::shrinkFromRight() {
    while (visibleCount_ > 0 && !rangeFits()) --visibleCount_;
}

// The start goes up as the count goes down, so the end of the range stays where it is. This suits
// a caret near the right end.
void EditBox::shrinkFromLeft() {
    while (visibleCount_ > 0 && !rangeFits()) {
        ++firstVisible_;
        --visibleCount_;
    }
}

// Widens the range to the left and keeps its end: start 3 and count 10 become -2 and 15, then 0
// and 13, with the end at 13 throughout. The result may be too wide, so callers shrink it
// afterwards.
void EditBox::scrollLeftByFive() {
    firstVisible_ = static_cast<int16_t>(firstVisible_ - scrollStep);
    visibleCount_ = static_cast<int16_t>(visibleCount_ + scrollStep);
    if (firstVisible_ < 0) {
        visibleCount_ = static_cast<int16_t>(visibleCount_ + firstVisible_);
        firstVisible_ = 0;
    }
}

// A range reaching past the end of the text is cut back to it; scrolling
// right by a whole step near the end must not leave the range outside.
void EditBox::keepRangeInText() {
    const int len = length();
    // The start is clamped first so that len - firstVisible_ below cannot be negative.
    firstVisible_ = static_cast<int16_t>(std::clamp<int>(firstVisible_, 0, len));
    if (firstVisible_ + visibleCount_ > len) visibleCount_ = static_cast<int16_t>(len - firstVisible_);
    if (visibleCount_ < 0) visibleCount_ = 0;
}

int EditBox::insertChar(int code) {
    if (code < 32 || code >= 128) return 0;
    const int oldLength = length();
    if (oldLength >= maxLength_) return 1;
    if (replaceOnInput_) {
        clear();
        replaceOnInput_ = false;
    }
    const char c = static_cast<char>(code);
    // These tests describe the window before the insertion and must be taken now, since the text
    // and the caret both change below.
    const bool fits = rangeWidth() + charWidth(c) < usableWidth();
    const bool atEnd = caret_ == oldLength;
    const bool atVisibleEnd = caret_ == firstVisible_ + visibleCount_;
    textInsertChar(text_, sizeof text_, caret_, c);
    changed_ = true;
    ++caret_;
    if (fits) {
        ++visibleCount_;
    } else if (atEnd) {
        // The count stays, so the window slides on by one and takes in the new last character:
        // 5..19 becomes 6..20. Characters then drop off the left until it fits.
        ++firstVisible_;
        shrinkFromLeft();
    } else if (atVisibleEnd) {
        // The view jumps a few characters ahead; the caret stays right after
        // the character just typed.
        firstVisible_ = static_cast<int16_t>(firstVisible_ + scrollStep);
        keepRangeInText();
        caret_ = static_cast<int16_t>(std::min<int>(caret_, length()));
        shrinkFromLeft();
    }
    return 1;
}

int EditBox::keyDown(int key) {
    const int action = keyAction(key);
    if (replaceOnInput_ && !keepsOfferedText(action)) clear();
    switch (action) {
        case Action::Left: moveLeft(); break;
        case Action::Right: moveRight(); break;
        case Action::Backspace: backspace(); break;
        case Action::Delete: deleteAtCaret(); break;
        case Action::Home: home(); break;
        case Action::End: end(); break;
        default: break;
    }
    if (action == Action::Left || action == Action::Right || action == Action::Home || action == Action::End)
        changed_ = true;
    replaceOnInput_ = false;
    return 1;
}

void EditBox::moveLeft() {
    if (caret_ > 0) --caret_;
    // Scrolls as soon as the caret reaches the left edge, so that the characters before it come
    // into view: with the caret and the start both at 9, the start becomes 4.
    if (caret_ <= firstVisible_) scrollLeftByFive();
    shrinkFromRight();
}

void EditBox::moveRight() {
    const int len = length();
    if (caret_ < len) ++caret_;
    // A caret right behind the last visible character is still in view, hence > and not >=. With
    // 12 characters, a window of 0..9 and the caret going to 11, the start becomes 5 and
    // keepRangeInText() cuts the count from 10 to 7.
    if (caret_ > firstVisible_ + visibleCount_) firstVisible_ = static_cast<int16_t>(firstVisible_ + scrollStep);
    keepRangeInText();
    shrinkFromLeft();
}

void EditBox::backspace() {
    if (caret_ == 0) return;
    // Stepping back first makes the caret the index of the character to remove.
    --caret_;
    textRemoveChars(text_, caret_, 1);
    changed_ = true;
    if (caret_ <= firstVisible_) scrollLeftByFive();
    keepRangeInText();
    shrinkFromRight();
}

void EditBox::deleteAtCaret() {
    if (caret_ >= length()) return;
    textRemoveChars(text_, caret_, 1);
    changed_ = true;
    // Matters when the window reached the old end: start 3 and count 5 in a text now 7 long leave
    // a count of 4.
    keepRangeInText();
    shrinkFromRight();
}

void EditBox::home() {
    if (caret_ == 0) return;
    caret_ = 0;
    firstVisible_ = 0;
    // Starts from the whole text and shrinks, so the window becomes as long as fits from the first
    // character.
    visibleCount_ = static_cast<int16_t>(length());
    shrinkFromRight();
}

void EditBox::end() {
    const int len = length();
    if (caret_ == len) return;
    caret_ = static_cast<int16_t>(len);
    // Puts the old count at the end of the text: length 30 and count 12 give start 18. The
    // characters there may be wider, so the range can still need shrinking.
    firstVisible_ = static_cast<int16_t>(std::max(0, len - visibleCount_));
    shrinkFromLeft();
}

bool EditBox::click(int px, int py) {
    if (!box_.contains(px, py)) return false;
    const int len = length();
    int edge = box_.left + clickOffsetX;
    int newCaret = firstVisible_;
    for (int i = firstVisible_; i < firstVisible_ + visibleCount_ && i < len; ++i) {
        edge += charWidth(text_[i]);
        // The caret goes behind the last character whose right edge is at or left of the point.
        // With the box at 10 and characters 9 wide, the edges are 24, 33 and 42, so a click at 35
        // passes two characters.
        if (edge <= px) newCaret = i + 1;
    }
    caret_ = static_cast<int16_t>(std::min(newCaret, len));
    replaceOnInput_ = false;
    // A click at either edge of the window scrolls it by a step when there is more text on that
    // side.
    if (caret_ != 0 && caret_ >= firstVisible_ + visibleCount_ && firstVisible_ + visibleCount_ < len) {
        firstVisible_ = static_cast<int16_t>(firstVisible_ + scrollStep);
        keepRangeInText();
        shrinkFromLeft();
    } else if (caret_ != 0 && caret_ <= firstVisible_) {
        firstVisible_ = static_cast<int16_t>(std::max(0, firstVisible_ - scrollStep));
        shrinkFromRight();
        changed_ = true;
    }
    return true;
}

void EditBox::tick() {
    if (state_ != focusedState) return;
    // The counter runs from 11 down to -10 and starts again, a cycle of 22 ticks. draw() shows the
    // caret while it is negative, which is 10 of them.
    if (--blink_ < blinkLowest) {
        blink_ = blinkRestart;
        changed_ = true;
    }
}

void EditBox::draw(Image& target, int px, int py) const {
    if (store_ == nullptr) return;
    // The box picture goes first because it covers the old text and caret.
    if (const Image* picture = store_->image(boxImage)) copyImage(target, *picture, px, py);
    if (font_ == nullptr) return;
    font_->drawPrefix(target, px + textOffsetX, py + textOffsetY, text_ + firstVisible_, visibleCount_,
                      textColour(0));
    if (state_ != focusedState || blink_ >= 0) return;
    // The offset is 2 less than the text's, so the caret picture starts 2 pixels left of the gap
    // it marks.
    const int caretX = px + caretOffsetX + font_->measurePrefix(text_ + firstVisible_, caret_ - firstVisible_);
    if (const Image* caret = store_->image(caretImage)) copyImage(target, *caret, caretX, py + textOffsetY);
}
