/*
 * Treats strings as UTF-8 and accepts all byte sequences: decode reads one step at a byte offset,
 * and the functions that count, slice, search, change case or convert move on by the size it
 * reports. A byte outside a valid sequence is a step of size 1, so those walks keep moving forward
 * and stay inside the text. Callers give 1-based character positions, which are turned into byte
 * offsets before a string is cut or searched. NthField and Val work on bytes directly, and the one
 * object kept between calls is Val's locale.
 */
#include "framework/text.h"

#include <locale.h>
#include <stdlib.h>

#include <QChar>
#include <cmath>
#include <limits>
#include <string_view>

namespace framework {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One character of a UTF-8 text: a valid sequence, or a single byte that is not part of one.
struct Character {
    // For an invalid byte this is the raw byte, 0x80 to 0xFF, which looks the same as U+0080 to
    // U+00FF, so valid has to be tested before the code is used.
    char32_t code;
    size_t size;
    bool valid;
};

// Strict UTF-8: overlong forms, surrogates and values beyond U+10FFFF are not characters.
Character decode(std::string_view text, size_t pos) {
    // pos must lie inside the text. The cast is needed because char may be signed, and 0xC3 would
    // then be negative and miss the range tests below.
    const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    const Character stray{lead, 1, false};
    if (lead < 0x80) return {lead, 1, true};
    size_t size = 0;
    char32_t code = 0;
    // Limits for the second byte only; the loop resets them for later bytes. The narrowed ones
    // reject what the lead byte alone can't: E0 80 would be overlong, ED A0 would give the
    // surrogate U+D800, and F4 90 would give 0x110000.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        code = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        code = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return stray;
    }
    // A sequence cut off by the text's end gives up its lead byte alone; the bytes after it are
    // then decoded in their own right.
    if (text.size() - pos < size) return stray;
    for (size_t i = 1; i < size; ++i) {
        const unsigned char next = byteAt(pos + i);
        if (next < low || next > high) return stray;
        low = 0x80;
        high = 0xBF;
        // Each following byte adds six bits: C3 A9 starts with code 3, and (3 << 6) | 0x29 is
        // 0xE9.
        code = (code << 6) | (next & 0x3Fu);
    }
    return {code, size, true};
}

// Appends without checking, so the caller must pass a real code point that is not a surrogate.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void encode(char32_t code, std::string& out) {
    const auto byte = [](char32_t bits) {
        return static_cast<char>(static_cast<unsigned char>(bits));
    };
    if (code < 0x80) {
        out += byte(code);
    } else if (code < 0x800) {
        out += byte(0xC0 | (code >> 6));
        out += byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += byte(0xE0 | (code >> 12));
        out += byte(0x80 | ((code >> 6) & 0x3F));
        out += byte(0x80 | (code & 0x3F));
    } else {
        out += byte(0xF0 | (code >> 18));
        out += byte(0x80 | ((code >> 12) & 0x3F));
        out += byte(0x80 | ((code >> 6) & 0x3F));
        out += byte(0x80 | (code & 0x3F));
    }
}

// The byte offset count characters after pos, or the text's end.
size_t advance(std::string_view text, size_t pos, int64_t count) {
    // The result never exceeds text.size(), which is what lets Mid pass it to substr without an
    // exception.
    for (; count > 0 && pos < text.size(); --count) pos += decode(text, pos).size;
    return pos;
}

// Characters to skip before a 1-based start position.
int64_t skipped(int32_t start) {
    return start < 1 ? 0 : int64_t{start} - 1;
}

template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    for (size_t pos = 0; pos < text.size();) {
        const Character c = decode(text, pos);
        visit(c, text.substr(pos, c.size));
        pos += c.size;
    }
}

}  // namespace

int32_t Len(const std::string& text) {
    int32_t count = 0;
    forEachCharacter(text, [&](const Character&, std::string_view) { ++count; });
    return count;
}

std::string Mid(const std::string& text, int32_t start) {
    return text.substr(advance(text, 0, skipped(start)));
}

std::string Mid(const std::string& text, int32_t start, int32_t length) {
    if (length < 0) return Mid(text, start);
    const size_t from = advance(text, 0, skipped(start));
    // For "aéb" with start 2 and length 1, from is 1 and the second advance gives 3, so the two
    // bytes of "é" are cut out.
    return text.substr(from, advance(text, from, length) - from);
}

int32_t InStr(int32_t start, const std::string& text, const std::string& find) {
    if (find.empty()) return 0;
    // index counts the characters before byte offset pos; each line that moves one must move the
    // other, as the result is index + 1.
    int64_t index = 0;
    size_t pos = 0;
    for (const int64_t skip = skipped(start); index < skip && pos < text.size(); ++index) {
        pos += decode(text, pos).size;
    }
    for (;;) {
        const size_t at = text.find(find, pos);
        if (at == std::string::npos) return 0;
        // Catches up with the byte search one character at a time. If the hit lies inside a
        // character, pos ends beyond it and the search resumes from there.
        for (; pos < at; ++index) pos += decode(text, pos).size;
        // A hit that begins or ends inside a character is not a match of whole characters.
        if (pos == at) {
            const size_t end = at + find.size();
            // The walk decodes text rather than find, because bytes after the hit may belong to
            // its last character: the lone byte C3 is found in "é", but boundary jumps to 2 while
            // end is 1.
            size_t boundary = at;
            while (boundary < end) boundary += decode(text, boundary).size;
            if (boundary == end) return static_cast<int32_t>(index + 1);
            // Steps over one character, so that the next search can't return the same hit.
            pos += decode(text, pos).size;
            ++index;
        }
    }
}

int32_t InStr(const std::string& text, const std::string& find) {
    return InStr(1, text, find);
}

std::string NthField(const std::string& text, const std::string& separator, int32_t n) {
    if (n < 1) return {};
    if (separator.empty()) return n == 1 ? text : std::string();
    size_t begin = 0;
    // Each pass moves begin just past one separator. For "a,b,,c" and n = 3 it goes 2, then 4,
    // where the next separator stands at once, so the field is empty. A separator at the very end
    // likewise leaves an empty last field.
    for (int32_t field = 1; field < n; ++field) {
        const size_t at = text.find(separator, begin);
        if (at == std::string::npos) return {};
        begin = at + separator.size();
    }
    const size_t end = text.find(separator, begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

double Val(const std::string& text) {
    const auto isDigit = [&](size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    const auto isOneOf = [&](size_t i, std::string_view set) {
        return i < text.size() && set.find(text[i]) != std::string_view::npos;
    };
    size_t pos = 0;
    while (isOneOf(pos, " \t")) ++pos;
    const size_t begin = pos;
    if (isOneOf(pos, "+-")) ++pos;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while "." and "-"
    // give 0.
    size_t digits = 0;
    for (; isDigit(pos); ++pos) ++digits;
    if (isOneOf(pos, ".")) {
        for (++pos; isDigit(pos); ++pos) ++digits;
    }
    if (digits == 0) return 0.0;
    if (isOneOf(pos, "eE")) {
        // The exponent is taken only if a digit follows it; "2e+" is read as 2.
        size_t exponent = pos + 1;
        if (isOneOf(exponent, "+-")) ++exponent;
        if (isDigit(exponent)) {
            while (isDigit(exponent)) ++exponent;
            pos = exponent;
        }
    }
    // The scan above admits only a plain decimal number, which strtod in the C locale reads
    // exactly as written (rounding, and going to infinity or zero beyond the double's range).
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // The copy ends where the scan stopped, so forms that strtod knows but the scan doesn't can't
    // get through: of "0x1F" it sees just "0". The locale is made on the first call and kept for
    // later ones.
    return strtod_l(text.substr(begin, pos - begin).c_str(), nullptr, cLocale);
}

std::string Str(int32_t value, const std::string&) {
    return std::to_string(value);
}

std::string Lowercase(const std::string& text) {
    std::string lower;
    // Only an estimate, since a mapped character may differ in length: the Kelvin sign U+212A
    // takes three bytes and its lower case "k" one.
    lower.reserve(text.size());
    forEachCharacter(text, [&](const Character& c, std::string_view bytes) {
        if (c.valid) {
            encode(QChar::toLower(c.code), lower);
        } else {
            lower += bytes;
        }
    });
    return lower;
}

std::string Chr(int32_t code) {
    std::string character;
    // encode does no range check, so it's done here. Code 0 passes and gives a string of one zero
    // byte, not an empty one.
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return character;
    encode(static_cast<char32_t>(code), character);
    return character;
}

bool StringEquals(const std::string& a, const std::string& b) {
    if (a == b) return true;
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const Character x = decode(a, i);
        const Character y = decode(b, j);
        // A stray byte E9 and a valid U+00E9 carry the same code, so validity is compared first to
        // keep them unequal.
        if (x.valid != y.valid) return false;
        if (x.valid ? QChar::toCaseFolded(x.code) != QChar::toCaseFolded(y.code)
                    : x.code != y.code) {
            return false;
        }
        // The offsets advance separately because equal characters may differ in byte length.
        i += x.size;
        j += y.size;
    }
    // Both texts must be used up; otherwise one is merely the beginning of the other.
    return i == a.size() && j == b.size();
}

int32_t ToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    // The limits are tested before the cast, which is undefined for a double outside the range;
    // infinities end here too. Truncation goes toward zero, so -2.7 gives -2.
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(whole);
}

std::u16string ConvertToUTF16(const std::string& text) {
    std::u16string units;
    // Enough for the whole result, as no character needs more UTF-16 units than it has bytes.
    units.reserve(text.size());
    forEachCharacter(text, [&](const Character& c, std::string_view) {
        const char32_t code = c.valid ? c.code : kReplacement;
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower
            // ten, 0x200, give DE00.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    });
    return units;
}

}  // namespace framework
