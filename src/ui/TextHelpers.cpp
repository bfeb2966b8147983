/*
 * Bounded editing of C strings in the caller's own buffers, with no allocation. The copying
 * functions leave the target terminated, even when the source is null or has to be cut, and
 * textAppend hands its tail to textCopy. Inserting and removing shift the rest of the text
 * together with its terminator.
 */
#include "ui/TextHelpers.h"

#include <cstring>

int textLength(const char* text) {
    if (text == nullptr) return 0;
    return static_cast<int>(std::strlen(text));
}

int integerText(int32_t value, char* out, std::size_t capacity) {
    if (out == nullptr || capacity == 0) return 0;
    char digits[integerTextCapacity];
    int count = 0;
    // Work on the magnitude in 64 bits so that the most negative value has one.
    int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    // Runs at least once so that zero still yields a digit. Digits come out lowest first, 42 as
    // '2' then '4', and the copy below reverses them.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[count++] = '-';
    // Cutting keeps the leading characters: -1234 with capacity 4 becomes "-12".
    int written = 0;
    while (count > 0 && static_cast<std::size_t>(written) + 1 < capacity) out[written++] = digits[--count];
    out[written] = '\0';
    return written;
}

void textCopy(char* target, std::size_t capacity, const char* source) {
    if (target == nullptr || capacity == 0) return;
    std::size_t n = 0;
    if (source != nullptr)
        for (; n + 1 < capacity && source[n] != '\0'; ++n) target[n] = source[n];
    target[n] = '\0';
}

void textAppend(char* target, std::size_t capacity, const char* source) {
    if (target == nullptr || capacity == 0) return;
    const std::size_t used = strnlen(target, capacity);
    // No terminator within the capacity: the last byte is sacrificed for one and nothing is
    // appended.
    if (used >= capacity) {
        target[capacity - 1] = '\0';
        return;
    }
    textCopy(target + used, capacity - used, source);
}

void textCopyPrefix(char* target, const char* source, int count) {
    if (target == nullptr) return;
    int n = 0;
    if (source != nullptr)
        for (; n < count && source[n] != '\0'; ++n) target[n] = source[n];
    target[n] = '\0';
}

bool textInsertChar(char* text, std::size_t capacity, int position, char character) {
    if (text == nullptr || character == '\0') return false;
    const int length = textLength(text);
    // The 2 stands for the new character and the terminator: a text of 6 needs a capacity of 8.
    if (static_cast<std::size_t>(length) + 2 > capacity) return false;
    if (position < 0) position = 0;
    if (position > length) position = length;
    // The ranges overlap, hence memmove; the + 1 takes the terminator along.
    std::memmove(text + position + 1, text + position, static_cast<std::size_t>(length - position) + 1);
    text[position] = character;
    return true;
}

void textRemoveChars(char* text, int position, int count) {
    if (text == nullptr || count <= 0 || position < 0) return;
    const int length = textLength(text);
    if (position >= length) return;
    // Clamped before position + count is formed, so the move below starts no further than the
    // terminator.
    if (count > length - position) count = length - position;
    std::memmove(text + position, text + position + count, static_cast<std::size_t>(length - position - count) + 1);
}
