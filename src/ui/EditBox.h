#pragma once
// The one-line text entry box of the name entry: a box picture, the text in
// the proportional font scrolling sideways, a blinking caret, editing with
// the arrow keys, Home, End, Backspace and Delete. The text it is given is
// offered for keeping: the first key that is not a navigation key (or the
// first typed character) replaces it, while Left, Right, Home, End and
// Backspace keep it and end the offer.
//
// The owning dialog forwards key-down events (virtual-key codes, mapped with
// keyAction) and typed characters, calls tick() once per update while the box
// has the keyboard (state 2), and redraws the box whenever hasChanged() says
// so. The visible part of the text is the range firstVisible ..
// firstVisible + visibleCount - 1; a range fits when its width is less than
// the box width less its borders.
#include <cstdint>

#include "gfx/Rect.h"

class Font;
class Image;
class ImageSource;

class EditBox {
public:
    static constexpr int maxTextLength = 300;
    static constexpr int boxImage = 257;
    static constexpr int caretImage = 259;
    static constexpr uint8_t focusedState = 2;

    // A maxLength outside 1..300 means 300. Store and font are not owned.
    void setup(const ImageSource* store, const char* initial, const Font* font, int x, int y, int maxLength);
    // Ignored when the text is longer than maxLength; otherwise the box holds
    // its printable characters with the caret at the end. Keeps the offer to
    // replace the text as it was.
    void setText(const char* text);
    void clear();
    // 2 gives the box the keyboard (caret shown and blinking).
    void setState(uint8_t newState);
    // Places the caret at the point; false (and nothing changed) outside the box.
    bool click(int px, int py);
    // 0 when the code is not printable (below 32 or from 128), else 1, also
    // when the box is full and the character is dropped.
    int insertChar(int code);
    // Always 1. The clipboard keys are not edits here; like every key that is
    // not a navigation key, they end the offer of the initial text.
    int keyDown(int key);
    void tick();
    void draw(Image& target, int px, int py) const;

    bool hasChanged() const { return changed_; }
    const char* getText() const { return text_; }
    int length() const;
    int caret() const { return caret_; }
    int firstVisible() const { return firstVisible_; }
    int visibleCount() const { return visibleCount_; }
    int maxLength() const { return maxLength_; }
    bool replaceOnInput() const { return replaceOnInput_; }
    uint8_t state() const { return state_; }
    int blink() const { return blink_; }
    const Rect& box() const { return box_; }

private:
    int usableWidth() const { return box_.right - box_.left - 5; }
    bool rangeFits() const;
    int rangeWidth() const;
    int charWidth(char c) const;
    void shrinkFromRight();
    void shrinkFromLeft();
    void scrollLeftByFive();
    void keepRangeInText();

    void moveLeft();
    void moveRight();
    void backspace();
    void deleteAtCaret();
    void home();
    void end();

    int16_t caret_ = 0;
    int16_t firstVisible_ = 0;
    int16_t visibleCount_ = 0;
    int16_t blink_ = 10;
    int16_t maxLength_ = maxTextLength;
    bool replaceOnInput_ = true;
    Rect box_;
    uint8_t state_ = 4;
    char text_[maxTextLength + 1] = {};
    bool changed_ = false;
    const Font* font_ = nullptr;
    const ImageSource* store_ = nullptr;
    uint16_t x_ = 0;
    uint16_t y_ = 0;
};
