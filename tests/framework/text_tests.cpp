/*
 * Pins down the text functions with tables of inputs and results. Strings are UTF-8 bytes, but
 * lengths and positions count characters from one, and a byte that belongs to no valid character
 * counts as a character itself. That shared rule lets Len, Mid and InStr agree on malformed text.
 * The numeric tests cover the edges of parsing, formatting and narrowing to 32 bits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/text.h"

using namespace framework;
using namespace std::string_literals;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Text, LenCountsCharactersAndEachStrayByte) {
    // Invalid sequences fall apart into single bytes: "a\xE2\x82" is one letter and two stray
    // bytes, so 3, and the four bytes beyond U+10FFFF count as 4.
    const struct {
        std::string text;
        int32_t length;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\0b"s, 3},
        {"h\xC3\xA9llo", 5},              // two-byte character
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2},  // two three-byte characters
        {"\xF0\x9F\x98\x80", 1},          // beyond U+FFFF
        {"\xFF\xFE", 2},
        {"a\xE2\x82", 3},         // a sequence cut short
        {"\xC0\xAF", 2},          // overlong form
        {"\xED\xA0\x80", 3},      // surrogate
        {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(Len(c.text), c.length) << c.text;
}

TEST(Text, MidCountsCharactersFromOne) {
    // A start below 1 is read as 1 without shortening the part: start 0 with length 2 gives "he",
    // not "h". A negative length means up to the end, as does one that reaches past it.
    const struct {
        std::string text;
        int32_t start;
        int32_t length;
        std::string part;
    } cases[] = {
        {"hello", 2, 3, "ell"},
        {"hello", 1, 1, "h"},
        {"", 1, 1, ""},
        {"hello", 0, 2, "he"},
        {"hello", 4, -1, "lo"},
        {"hello", 4, -7, "lo"},
        {"hello", 5, 9, "o"},
        {"hello", 6, 1, ""},
        {"hello", 2, 0, ""},
        {"h\xC3\xA9llo", 2, 2, "\xC3\xA9l"},
        {"a\xFF\xC3\xA9", 2, 2, "\xFF\xC3\xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mid(c.text, c.start, c.length), c.part)
            << c.text << " " << c.start << " " << c.length;
    }
    EXPECT_EQ(Mid("#name text, more", 7), "text, more");
    EXPECT_EQ(Mid("h\xC3\xA9llo", 3), "llo");
    EXPECT_EQ(Mid("abc", 4), "");
    // The lowest start must not overflow when it is turned into an offset.
    EXPECT_EQ(Mid("abc", kMin), "abc");
}

TEST(Text, InStrFindsWholeCharactersAtOrAfterStart) {
    // The result is 0 when nothing is found, and also for an empty search text. In
    // "\xC3\xA9t\xC3\xA9 x" the space is the sixth byte but the fourth character, so 4. A byte
    // inside a character never matches, while the same byte standing alone does: after "x" and the
    // three-byte character it is number 3.
    const struct {
        int32_t start;
        std::string text;
        std::string find;
        int32_t position;
    } cases[] = {
        {1, "#Window1Position 1,2", " ", 17},
        {1, "#Window1Position", " ", 0},
        {0, "abcabc", "c", 3},
        {1, "abcabc", "bc", 2},
        {3, "abcabc", "c", 3},
        {4, "abcabc", "c", 6},
        {7, "abcabc", "c", 0},
        {kMin, "abc", "c", 3},
        {1, "abc", "", 0},
        {1, "ABC", "b", 0},
        {1, "\xC3\xA9t\xC3\xA9 x", " ", 4},
        {1, "<a>1</a>", "</a>", 5},
        {1, "\xE2\x82\xAC", "\xE2", 0},       // the first byte of a character alone
        {1, "\xE2\x82\xAC", "\x82", 0},       // a byte from inside a character
        {1, "x\xE2\x82\xAC\x82", "\x82", 3},  // a stray byte after a character
        {2,
         "a\xFF"
         "b\xFF",
         "\xFF", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InStr(c.start, c.text, c.find), c.position) << c.text << " / " << c.find;
    }
    EXPECT_EQ(InStr("# x", " "), 2);
}

TEST(Text, NthFieldCountsFromOne) {
    // Fields below 1 or past the last are empty, even for the largest n. An empty separator splits
    // nothing, so the whole text is field 1.
    const struct {
        std::string text;
        std::string separator;
        int32_t n;
        std::string field;
    } cases[] = {
        {"200,150", ",", 1, "200"}, {"200,150", ",", 2, "150"}, {"200,150", ",", 3, ""},
        {"300", ",", 2, ""},        {"10,20,30", ",", 2, "20"}, {",5", ",", 1, ""},
        {"", ",", 1, ""},           {"1.2.3", ".", 3, "3"},     {"1.2.3", ".", kMax, ""},
        {"1.2", ".", 0, ""},        {"a::b", "::", 2, "b"},     {"abc", "", 1, "abc"},
        {"abc", "", 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NthField(c.text, c.separator, c.n), c.field) << c.text << " " << c.n;
    }
}

TEST(Text, ValReadsTheLeadingNumber) {
    // Leading spaces and tabs are skipped, a newline is not. An exponent without digits is
    // ignored, so "1e+" is 1. Hex, "inf" and "nan" are not accepted as such: "0x10" stops after
    // its 0. A zero byte ends the number; its literal is split because "\04" would be a single
    // octal escape.
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"  12abc", 12},
        {"\t3", 3},
        {"-5", -5},
        {"+7", 7},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"1e", 1},
        {"1e+", 1},
        {"4.", 4},
        {".5", 0.5},
        {"1,5", 1},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {".", 0},
        {"e5", 0},
        {"\n5", 0},
        {"0x10", 0},
        {"inf", 0},
        {"nan", 0},
        {"1e-400", 0},
        {"3\0"
         "4"s,
         3},
        {"007", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << c.text;
    EXPECT_EQ(Val("1e400"), std::numeric_limits<double>::infinity());
    // Too many digits overflow to infinity like a large exponent, and the trailing letter is still
    // ignored.
    EXPECT_EQ(Val(std::string(100000, '9') + "x"), std::numeric_limits<double>::infinity());
}

TEST(Text, StrAndChr) {
    EXPECT_EQ(Str(0), "0");
    EXPECT_EQ(Str(-40, ""), "-40");
    // The lowest value has no positive counterpart in 32 bits, so negating it before printing
    // would overflow.
    EXPECT_EQ(Str(kMin, ""), "-2147483648");
    EXPECT_EQ(Chr(44), ",");
    EXPECT_EQ(Chr(0), "\0"s);
    EXPECT_EQ(Chr(0xE9), "\xC3\xA9");
    EXPECT_EQ(Chr(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(Chr(0x1F600), "\xF0\x9F\x98\x80");
    // Negative numbers, surrogates and values beyond 0x10FFFF are no characters and give an empty
    // string, unlike Chr(0), which gives one zero byte.
    for (const int32_t invalid : {-1, 0xD800, 0xDFFF, 0x110000, kMax}) EXPECT_EQ(Chr(invalid), "");
}

TEST(Text, LowercaseAndEqualityIgnoreCaseBeyondAscii) {
    EXPECT_EQ(Lowercase("Window1Position"), "window1position");
    EXPECT_EQ(Lowercase("\xC3\x84pfel \xCE\xA3"), "\xC3\xA4pfel \xCF\x83");
    // Stray bytes pass through unchanged and a zero byte does not end the work.
    EXPECT_EQ(Lowercase("A\xFF"
                        "B\0C"s),
              "a\xFF"
              "b\0c"s);

    // "\xFF" and "\xFE" must differ although both become U+FFFD in UTF-16, so comparing converted
    // texts would not do.
    const struct {
        std::string a;
        std::string b;
        bool equal;
    } cases[] = {
        {"window1position", "Window1Position", true},
        {"\xC3\xA4"
         "b",
         "\xC3\x84"
         "B",
         true},
        {"a\xFF", "A\xFF", true},
        {"", "", true},
        {"abc", "abd", false},
        {"ab", "abc", false},
        {"\xFF", "\xFE", false},
        {"\xC3\xA4", "\xC3", false},
        {"yes ", "Yes", false},
    };
    for (const auto& c : cases) EXPECT_EQ(StringEquals(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(Text, ToInt32TruncatesAndSaturates) {
    const double inf = std::numeric_limits<double>::infinity();
    // Truncation goes towards zero, so -2.5 gives -2. In C++ a plain cast of NaN or of an
    // out-of-range double is undefined, hence the fixed results: NaN gives 0 and the rest stop at
    // the nearer limit.
    const struct {
        double value;
        int32_t result;
    } cases[] = {
        {std::nan(""), 0},
        {inf, kMax},
        {-inf, kMin},
        {3e9, kMax},
        {-3e9, kMin},
        {2.5, 2},
        {-2.5, -2},
        {2.9, 2},
        {-0.9, 0},
        {204.0, 204},
        {252.45, 252},
        {2147483646.6, 2147483646},
        {-2147483648.4, kMin},
        {2147483647.5, kMax},
    };
    for (const auto& c : cases) EXPECT_EQ(ToInt32(c.value), c.result) << c.value;
}

TEST(Text, ConvertToUTF16) {
    EXPECT_EQ(ConvertToUTF16("a\xC3\xA9"), u"a\u00E9");
    EXPECT_EQ(ConvertToUTF16("\xF0\x9F\x98\x80"), u"\U0001F600");
    // One replacement for each of the three stray bytes, matching how Len counts them.
    EXPECT_EQ(ConvertToUTF16("x\xFF\xE2\x82"), u"x\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(ConvertToUTF16(""), u"");
}

}  // namespace
