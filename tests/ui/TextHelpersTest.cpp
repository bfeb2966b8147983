/*
 * Checks the small C string helpers for length, numbers, copying, inserting and removing. Most
 * cases sit at a limit: a full buffer, a null pointer, a position outside the text. Helpers that
 * are told a capacity count the terminator in it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "ui/TextHelpers.h"

TEST(TextHelpers, LengthOfNullAndEmpty) {
    EXPECT_EQ(textLength(nullptr), 0);
    EXPECT_EQ(textLength(""), 0);
    EXPECT_EQ(textLength("abc"), 3);
}

TEST(TextHelpers, IntegerTextOfSignedValues) {
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {-7, "-7"}, {1000, "1000"}, {-305, "-305"},
                 {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        char out[integerTextCapacity];
        // The filling makes a missing terminator visible. INT32_MIN is the longest text, 11
        // characters plus the terminator; its positive value does not fit into an int32_t.
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(integerText(c.value, out, sizeof out), int(std::strlen(c.text)));
        EXPECT_STREQ(out, c.text);
    }
    char small[3];
    // Three bytes hold two characters and the terminator. The front of the text is kept, and the
    // answer is the length stored, not the length needed.
    EXPECT_EQ(integerText(-1234, small, sizeof small), 2);
    EXPECT_STREQ(small, "-1");
}

TEST(TextHelpers, CopyAndAppendNeverPassTheCapacity) {
    char buffer[6] = "zzzzz";
    textCopy(buffer, sizeof buffer, "abcdefgh");
    EXPECT_STREQ(buffer, "abcde");
    textCopy(buffer, sizeof buffer, "ab");
    textAppend(buffer, sizeof buffer, "cdefg");
    EXPECT_STREQ(buffer, "abcde");
    // Appending to a full buffer changes nothing. A null source is copied as an empty text.
    textAppend(buffer, sizeof buffer, "x");
    EXPECT_STREQ(buffer, "abcde");
    textCopy(buffer, sizeof buffer, nullptr);
    EXPECT_STREQ(buffer, "");
}

TEST(TextHelpers, BoundedCopyTakesAtMostCountCharactersAndTerminates) {
    char target[5];
    std::memset(target, 'x', sizeof target);
    // The count leaves out the terminator, so the target needs count + 1 bytes: 4 + 1 = 5 here. A
    // count of 0 still writes the terminator.
    textCopyPrefix(target, "abcdef", 4);
    EXPECT_STREQ(target, "abcd");
    textCopyPrefix(target, "ab", 4);
    EXPECT_STREQ(target, "ab");
    textCopyPrefix(target, "abc", 0);
    EXPECT_STREQ(target, "");
}

TEST(TextHelpers, InsertMovesTheRestRightAndRefusesWhatDoesNotFit) {
    char text[6] = "abc";
    EXPECT_TRUE(textInsertChar(text, sizeof text, 1, 'X'));
    EXPECT_STREQ(text, "aXbc");
    EXPECT_TRUE(textInsertChar(text, sizeof text, 4, 'E'));  // at the end
    EXPECT_STREQ(text, "aXbcE");
    // "aXbcE" and its terminator fill the 6 bytes. A refused insert must leave the text as it was.
    EXPECT_FALSE(textInsertChar(text, sizeof text, 0, 'Z'));  // would need 7 bytes
    EXPECT_STREQ(text, "aXbcE");

    char other[8] = "ab";
    // Positions outside the text are moved to its nearest end: 99 appends and -4 puts the
    // character in front. A zero character is refused, as it would cut the text short.
    EXPECT_TRUE(textInsertChar(other, sizeof other, 99, 'c'));
    EXPECT_TRUE(textInsertChar(other, sizeof other, -4, '0'));
    EXPECT_FALSE(textInsertChar(other, sizeof other, 1, '\0'));
    EXPECT_STREQ(other, "0abc");
}

TEST(TextHelpers, RemoveMovesTheRestLeftAndStopsAtTheEnd) {
    const struct {
        int position, count;
        // A count that is too large stops at the end: from 4 only "ef" goes. Unlike inserting, a
        // position before or after the text is not moved to an end but removes nothing.
        const char* result;
    } cases[] = {{0, 1, "bcdef"}, {2, 2, "abef"}, {4, 10, "abcd"}, {6, 1, "abcdef"}, {9, 1, "abcdef"},
                 {1, 0, "abcdef"}, {-1, 2, "abcdef"}};
    for (const auto& c : cases) {
        char text[7] = "abcdef";
        textRemoveChars(text, c.position, c.count);
        EXPECT_STREQ(text, c.result) << c.position << "," << c.count;
    }
}
