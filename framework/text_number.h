// Conversions between text and numbers, the same in every locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number at the start of the text ([sign] digits [. digits] [e [sign] digits]
// after leading blanks and tabs); 0 when the text starts with none.
double Val(std::string_view text);

// Whether Val reads all of the text, blanks and tabs around the number aside:
// "0,6" or "1/2" would be read as their first part, "abc" or "-" as 0.
bool ValReadsWhole(std::string_view text);

// The integer's plain decimal text.
std::string Str(std::int64_t value);

// The value shown through a pattern of '+', '#', '0' and '.'.
std::string Format(double value, std::string_view pattern);

// The code of the text's first character (UTF-8 decoded); 0 for the empty text.
std::int64_t Asc(std::string_view text);
