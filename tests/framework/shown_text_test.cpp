/*
 * Checks the shortening of long texts for display: a text within the byte limit comes back
 * unchanged, a longer one keeps its start and end around an ellipsis. The limit counts bytes, yet
 * no multi-byte character may be split.
 */
#include "framework/shown_text.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/text.h"

namespace {

using framework::ShownText;

// The conversion turns malformed bytes into U+FFFD, so half a character shows up as one.
bool isValidUtf8(const std::string& text) {
    return framework::ConvertToUTF16(text).find(u'\uFFFD') == std::u16string::npos;
}

TEST(ShownTextTest, ATextWithinTheLimitIsShownWhole) {
    EXPECT_EQ(ShownText("", 10), "");
    EXPECT_EQ(ShownText("0123456789", 10), "0123456789");
}

TEST(ShownTextTest, ALongerTextKeepsItsBeginningAndItsEnd) {
    const std::string text = "Begin" + std::string(1 << 20, 'x') + "End?";
    const std::string shown = ShownText(text, 2000);
    EXPECT_LE(shown.size(), 2000u);
    // The limit must be nearly used up; only a few bytes may be lost to rounding.
    EXPECT_GE(shown.size(), 1990u);
    EXPECT_EQ(shown.rfind("Beginxx", 0), 0u);
    EXPECT_EQ(shown.substr(shown.size() - 6), "xxEnd?");
    EXPECT_NE(shown.find("x…x"), std::string::npos);
}

// Characters of two, three and four bytes, the cut falling at each of their bytes in turn.
TEST(ShownTextTest, CutsFallBetweenCharacters) {
    for (const std::string character : {"é", "日", "😀"}) {
        for (size_t offset = 0; offset < 4; ++offset) {
            // At 300 bytes or more the text is far over each limit below, so it is always cut.
            std::string text(offset, 'a');
            while (text.size() < 300) text += character;
            for (const size_t limit : {size_t{10}, size_t{11}, size_t{12}, size_t{13}}) {
                const std::string shown = ShownText(text, limit);
                SCOPED_TRACE(character + " offset " + std::to_string(offset) + " limit " +
                             std::to_string(limit));
                EXPECT_LE(shown.size(), limit);
                EXPECT_TRUE(isValidUtf8(shown)) << shown;
                EXPECT_NE(shown.find("…"), std::string::npos);
            }
        }
    }
}

}  // namespace
