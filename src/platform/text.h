// Texts of the program. Texts are held as UTF-8; these helpers count and cut
// them by characters, never by bytes, so that "ö" is one position in a field,
// a column or a file line (which is Windows-1252, one byte a character).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Character count of a UTF-8 text.
long Len(std::string_view s);
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
// Mid(s, start) and Mid(s, start, length); start counts from 1.
std::string Mid(std::string_view s, long start, long length = -1);
// InStr(start, s, find): 1-based position or 0.
long InStr(long start, std::string_view s, std::string_view find);
inline long InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Space(long n);
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
// Chr and Asc in the Windows-1252 character set.
std::string Chr(int code);
int Asc(std::string_view s);

// Case-insensitive comparison in the Windows-1252 character set.
bool sameText(std::string_view a, std::string_view b);

// Conversions between UTF-8 and Windows-1252 bytes. Characters outside
// Windows-1252 become "?".
std::string toCp1252(std::string_view utf8);
std::string fromCp1252(std::string_view bytes);
// True when the bytes are valid UTF-8 with at least one multi-byte character.
bool looksUtf8(std::string_view bytes);

// Unicode code points of a UTF-8 text and back.
std::u32string codepoints(std::string_view s);
std::string utf8(std::u32string_view cps);

}  // namespace rt
