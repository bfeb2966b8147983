#include <gtest/gtest.h>

#include "platform/Latin1.h"

namespace {

TEST(Latin1, RoundTripsEveryLatin1Character) {
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(char(c));
    EXPECT_EQ(platform::utf8ToLatin1(platform::latin1ToUtf8(all)), all);
}

TEST(Latin1, ConvertsDesktopText) {
    EXPECT_EQ(platform::latin1ToUtf8("Gr\xfc\xdf"), "Gr\xc3\xbc\xc3\x9f");
    // Beyond Latin-1 (euro sign, an emoji) becomes '?'.
    EXPECT_EQ(platform::utf8ToLatin1("5\xe2\x82\xac \xf0\x9f\x98\x80"), "5? ?");
}

TEST(Latin1, DropsBrokenSequences) {
    EXPECT_EQ(platform::utf8ToLatin1("a\xc3"), "a");            // cut short at the end
    EXPECT_EQ(platform::utf8ToLatin1("a\xc3" "b"), "ab");       // continuation missing
    EXPECT_EQ(platform::utf8ToLatin1("\xff\xfe" "ok"), "ok");   // not a lead byte
}

}  // namespace
