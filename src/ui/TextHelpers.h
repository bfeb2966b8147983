#pragma once
// Small helpers for NUL-terminated 8-bit texts, as the text entry box and the
// score displays use them. Every operation that writes is told how many bytes
// the target holds (its capacity, terminator included) and never writes past
// it: a text that does not fit is cut, an insertion that does not fit is
// refused.
#include <cstddef>
#include <cstdint>

// Characters before the first NUL; 0 for a null text.
int textLength(const char* text);

// Room for the longest number: "-2147483648" and its terminator.
inline constexpr std::size_t integerTextCapacity = 12;

// The decimal text of value ("-" before negatives, "0" for zero) into out;
// answers its length. With too small a target the text is cut.
int integerText(int32_t value, char* out, std::size_t capacity);

// Copies source (cut to capacity - 1 characters) and terminates it.
void textCopy(char* target, std::size_t capacity, const char* source);

// Appends source to the text already in target, cut to fit.
void textAppend(char* target, std::size_t capacity, const char* source);

// Copies at most count characters of source followed by a NUL; target holds
// count + 1 bytes.
void textCopyPrefix(char* target, const char* source, int count);

// Inserts one character before index position (clamped to the end of the
// text), moving the rest right. False, and nothing changed, when the longer
// text would not fit in capacity bytes or the character is NUL.
bool textInsertChar(char* text, std::size_t capacity, int position, char character);

// Removes count characters from index position, moving the rest left; a range
// reaching past the end removes up to the end.
void textRemoveChars(char* text, int position, int count);
