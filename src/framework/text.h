#pragma once
#include <cstdint>
#include <string>

// Text functions over UTF-8. Positions and lengths count characters from 1; a byte that is not part
// of valid UTF-8 counts as one character, so any bytes can be handled.
namespace framework {

int32_t Len(const std::string& text);
// From start to the end; empty when start lies past the end. A start below 1 counts as 1.
std::string Mid(const std::string& text, int32_t start);
// length characters from start; a negative length runs to the end.
std::string Mid(const std::string& text, int32_t start, int32_t length);
// Position of the first occurrence at or after start (0 or 1: from the beginning); 0 when none
// or when find is empty. Letter case counts, and a match covers whole characters.
int32_t InStr(int32_t start, const std::string& text, const std::string& find);
int32_t InStr(const std::string& text, const std::string& find);
// The n-th field (from 1) of text split on separator, matched byte for byte; empty when there
// are fewer fields. An empty separator leaves the whole text as field 1.
std::string NthField(const std::string& text, const std::string& separator, int32_t n);
// The decimal number at the beginning of text (leading blanks and tabs skipped, an exponent
// allowed), 0 when there is none. The user's locale plays no part.
double Val(const std::string& text);
// Plain decimal text; the format is accepted for its callers' sake and empty means none.
std::string Str(int32_t value, const std::string& format = "");
// Simple Unicode lower-case mapping; bytes that are not valid UTF-8 are kept.
std::string Lowercase(const std::string& text);
// The character of that code point, in UTF-8; empty for a surrogate or a number beyond Unicode.
std::string Chr(int32_t code);
// String equality ignoring letter case (simple Unicode case folding; other bytes compared as
// they are).
bool StringEquals(const std::string& a, const std::string& b);
// The one conversion of a Double to Int32: drops the fraction (so a count of lines that fit
// never rounds up past the space), saturates at the ends, NaN is 0.
int32_t ToInt32(double value);
// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u16string ConvertToUTF16(const std::string& text);

}  // namespace framework
