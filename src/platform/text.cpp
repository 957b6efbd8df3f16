/*
 * Converts texts between UTF-8, Unicode code points and Windows-1252 bytes, and builds the string
 * functions on code points so that lengths and positions count characters. codepoints decodes and
 * utf8/append encode. Mid, Right, InStr, UCase, LCase and Asc decode first, work on the u32string,
 * then encode again. fromByte and toByte map single bytes to code points and back through kHigh;
 * Chr, Asc, toCp1252 and fromCp1252 all share them. Len, LTrim, RTrim and Replace work on the
 * bytes directly.
 */
#include "platform/text.h"

#include <algorithm>

#include "platform/numeric.h"

namespace rt {

namespace {

// Unicode code points of bytes 0x80..0x9F in Windows-1252 (0 = unassigned).
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes 0x80..0x9F take their code point from kHigh, and an entry of 0 keeps the byte as its own
// code point, so every byte maps to a code point. Every other byte already equals its code point.
char32_t fromByte(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : b;
    return b;
}

// Inverse of fromByte. A code point found in kHigh gives 0x80 plus its index. A code point in
// 0x80..0x9F that kHigh lacks comes back as itself, so a byte from an unassigned slot survives
// fromByte and then toByte. Anything else gives '?'.
int toByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    if (c >= 0x80 && c < 0xA0) return static_cast<int>(c);
    return '?';
}

// Picks 1 to 4 bytes by the size of the code point. Example: 0xE9 is below 0x800, so it gives
// 0xC0|(0xE9>>6) = 0xC3, then 0x80|0x29 = 0xA9.
void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// ASCII letters and 0xE0..0xFE except 0xF7 move down 32, three code points move down one, and 0xFF
// becomes 0x178. Anything else stays, including letters outside Windows-1252.
char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0x161 || c == 0x153 || c == 0x17E) return c - 1;
    if (c == 0xFF) return 0x178;
    return c;
}

// Mirror of upper: for every letter that upper changes, lower(upper(c)) gives c back.
char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x160 || c == 0x152 || c == 0x17D) return c + 1;
    if (c == 0x178) return 0xFF;
    return c;
}

}  // namespace

// The high bits of the lead byte give the sequence length, and each continuation byte adds six
// bits. A byte that starts no sequence, a sequence cut off by the end, or a continuation byte
// without the 10 prefix makes that one byte a Windows-1252 character through fromByte, and
// decoding goes on at the next byte. A text in Windows-1252 therefore still yields characters.
std::u32string codepoints(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c;
        size_t n;
        if (b < 0x80) { c = b; n = 1; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 2; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 3; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 4; }
        else { out.push_back(fromByte(b)); ++i; continue; }
        if (i + n > s.size()) { out.push_back(fromByte(b)); ++i; continue; }
        bool ok = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (t & 0x3F);
        }
        if (!ok) { out.push_back(fromByte(b)); ++i; continue; }
        out.push_back(c);
        i += n;
    }
    return out;
}

std::string utf8(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) append(out, c);
    return out;
}

// Counts every byte that is not a continuation byte (10xxxxxx), so "aö" in three bytes gives 2. A
// stray continuation byte is not counted here, although codepoints turns it into a character.
long Len(std::string_view s) {
    long n = 0;
    for (unsigned char b : s)
        if ((b & 0xC0) != 0x80) ++n;
    return n;
}

// Length -1, the default, means to the end. A start past the last character gives "", and a length
// beyond the end is cut there: Mid("abc", 2, 5) is "bc".
std::string Mid(std::string_view s, long start, long length) {
    if (start < 1) fault("Invalid procedure call or argument");
    if (length < -1) fault("Invalid procedure call or argument");
    std::u32string c = codepoints(s);
    if (static_cast<size_t>(start - 1) >= c.size()) return "";
    size_t n = length < 0 ? std::u32string::npos : static_cast<size_t>(length);
    return utf8(std::u32string_view(c).substr(start - 1, n));
}

std::string Left(std::string_view s, long n) {
    if (n < 0) fault("Invalid procedure call or argument");
    if (n == 0) return "";
    return Mid(s, 1, n);
}

// k is capped at the character count, so Right("abc", 5) is "abc" and c.size() - k never wraps
// below zero.
std::string Right(std::string_view s, long n) {
    if (n < 0) fault("Invalid procedure call or argument");
    std::u32string c = codepoints(s);
    size_t k = std::min(c.size(), static_cast<size_t>(n));
    return utf8(std::u32string_view(c).substr(c.size() - k));
}

// A start one past the last character is still accepted and matches only an empty search: InStr(4,
// "abc", "") is 4 and InStr(5, "abc", "") is 0. A found position counts from the start of the
// text, not from start.
long InStr(long start, std::string_view s, std::string_view find) {
    if (start < 1) fault("Invalid procedure call or argument");
    std::u32string c = codepoints(s), f = codepoints(find);
    if (static_cast<size_t>(start - 1) > c.size()) return 0;
    if (f.empty()) return start;
    size_t p = c.find(f, start - 1);
    return p == std::u32string::npos ? 0 : static_cast<long>(p) + 1;
}

std::string UCase(std::string_view s) {
    std::u32string c = codepoints(s);
    for (auto& ch : c) ch = upper(ch);
    return utf8(c);
}

std::string LCase(std::string_view s) {
    std::u32string c = codepoints(s);
    for (auto& ch : c) ch = lower(ch);
    return utf8(c);
}

// Only the space character is stripped; tabs and line ends stay.
std::string LTrim(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string Space(long n) {
    if (n < 0) fault("Invalid procedure call or argument");
    return std::string(static_cast<size_t>(n), ' ');
}

// An empty search text returns the text unchanged; without this check, find would match it at i on
// every pass and the loop would not end. Matches are taken from left to right and do not overlap:
// Replace("aaa", "aa", "b") is "ba".
std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    if (find.empty()) return std::string(s);
    std::string out;
    size_t i = 0;
    for (;;) {
        size_t p = s.find(find, i);
        if (p == std::string_view::npos) break;
        out.append(s.substr(i, p - i));
        out.append(with);
        i = p + find.size();
    }
    out.append(s.substr(i));
    return out;
}

// The result is UTF-8, so Chr(233) is two bytes long.
std::string Chr(int code) {
    if (code < 0 || code > 255) fault("Invalid procedure call or argument");
    std::string out;
    append(out, fromByte(static_cast<unsigned char>(code)));
    return out;
}

// A first character outside Windows-1252 gives the code of '?'.
int Asc(std::string_view s) {
    if (s.empty()) fault("Invalid procedure call or argument");
    std::u32string c = codepoints(s);
    return toByte(c[0]);
}

bool sameText(std::string_view a, std::string_view b) {
    // Plain ASCII, the usual file name, compares without building the
    // capitals; UCase maps ASCII letters alone.
    const auto ascii = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    if (ascii(a) && ascii(b))
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
    // Non-ASCII texts compare their whole UCase forms, so Windows-1252 letters that upper maps
    // also match across case.
    return UCase(a) == UCase(b);
}

// One byte per character, so the size of the result equals Len of the input.
std::string toCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : codepoints(s)) out.push_back(static_cast<char>(toByte(c)));
    return out;
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) append(out, fromByte(b));
    return out;
}

// This check is stricter than codepoints: it refuses the lead bytes 0xC0, 0xC1 and those above
// 0xF4, cut-off sequences and bad continuation bytes. Pure ASCII gives false, because it reads the
// same in both encodings.
bool looksUtf8(std::string_view s) {
    bool multi = false;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n;
        if (b < 0x80) { ++i; continue; }
        if ((b & 0xE0) == 0xC0 && b >= 0xC2) n = 2;
        else if ((b & 0xF0) == 0xE0) n = 3;
        else if ((b & 0xF8) == 0xF0 && b <= 0xF4) n = 4;
        else return false;
        if (i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        multi = true;
        i += n;
    }
    return multi;
}

}  // namespace rt
