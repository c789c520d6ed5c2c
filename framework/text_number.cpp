// Text-to-number and number-to-text conversions, written by hand on top of
// std::from_chars/std::to_chars so that no locale can change a digit.
#include "text_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Only ASCII digits count, so no locale changes what is read.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of the number syntax, starting at `begin`; its end.
struct NumberPrefix {
    // The end stays 0 when no mantissa digit is found.
    std::size_t end = 0;
    bool negative = false;
    // True once there is at least one digit before or after the point.
    bool hasMantissaDigits = false;
    // Decimal position of the first non-zero mantissa digit, plus the exponent
    // (saturated); only its sign matters, to tell an overflow from an underflow.
    long long magnitude = 0;
    // True while every mantissa digit seen is '0'.
    bool mantissaIsZero = true;
};

// The counts and the exponent saturate at kSaturation, so sums of them cannot overflow long long.
// Example: "0012.5e3" counts two significant integer digits and gives a magnitude of 2 + 3 = 5.
// For "0.003", two leading fraction zeros give a magnitude of -2.
NumberPrefix ScanNumber(std::string_view text, std::size_t pos) {
    constexpr long long kSaturation = 1'000'000'000;
    NumberPrefix number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    long long integerDigits = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        number.hasMantissaDigits = true;
        if (text[pos] != '0') number.mantissaIsZero = false;
        // Digits are counted only from the first non-zero one, so leading zeros add nothing to the
        // magnitude.
        if (!number.mantissaIsZero && integerDigits < kSaturation) ++integerDigits;
    }
    number.magnitude = integerDigits;
    // A point joins the number only when a digit stands on at least one side of it. "5." and ".5"
    // take it; a lone "." does not.
    if (pos < text.size() && text[pos] == '.') {
        std::size_t after = pos + 1;
        long long leadingZeros = 0;
        bool fractionDigits = false;
        for (; after < text.size() && IsDigit(text[after]); ++after) {
            fractionDigits = true;
            if (number.mantissaIsZero) {
                if (text[after] == '0') {
                    if (leadingZeros < kSaturation) ++leadingZeros;
                } else {
                    number.mantissaIsZero = false;
                    number.magnitude = -leadingZeros;
                }
            }
        }
        if (number.hasMantissaDigits || fractionDigits) {
            number.hasMantissaDigits = true;
            pos = after;
        }
    }
    // With no digits at all, a sign alone ("-") or a point alone is not a number, and the end
    // stays 0.
    if (!number.hasMantissaDigits) return number;
    number.end = pos;
    // The exponent is taken only when digits follow. In "2e" or "2e+" the number ends before the
    // 'e'.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t after = pos + 1;
        bool negativeExponent = false;
        if (after < text.size() && (text[after] == '+' || text[after] == '-')) {
            negativeExponent = text[after] == '-';
            ++after;
        }
        long long exponent = 0;
        bool exponentDigits = false;
        for (; after < text.size() && IsDigit(text[after]); ++after) {
            exponentDigits = true;
            exponent = std::min(exponent * 10 + (text[after] - '0'), kSaturation);
        }
        if (exponentDigits) {
            number.end = after;
            // Both terms are saturated, so the sum stays far inside the range of long long.
            number.magnitude += negativeExponent ? -exponent : exponent;
        }
    }
    return number;
}

// Only spaces and tabs are skipped; a newline ends the blanks.
std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    return pos;
}

}  // namespace

double Val(std::string_view text) {
    const std::size_t start = SkipBlanks(text, 0);
    const NumberPrefix number = ScanNumber(text, start);
    // No number at the start means 0. This covers the empty text, "abc" and "-".
    if (!number.hasMantissaDigits) return 0.0;

    // from_chars takes no leading '+'; the sign is applied afterwards.
    std::size_t digitsStart = start;
    // Indexing is in range here because a mantissa digit was found at or after start.
    if (text[digitsStart] == '+' || text[digitsStart] == '-') ++digitsStart;
    const char* first = text.data() + digitsStart;
    const char* last = text.data() + number.end;
    double magnitude = 0.0;
    // from_chars reads exactly the scanned range, with the sign removed. The general format
    // accepts both fixed and scientific forms.
    const auto [ptr, ec] = std::from_chars(first, last, magnitude, std::chars_format::general);
    // The out-of-range error alone does not tell overflow from underflow, so the scanned magnitude
    // decides. "1e400" has magnitude 401 and gives infinity; "1e-400" has magnitude -399 and gives
    // 0.
    if (ec == std::errc::result_out_of_range) {
        const bool overflow = !number.mantissaIsZero && number.magnitude > 0;
        magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || ptr != last) {
        magnitude = 0.0;
    }
    // The sign is applied last, so "-1e400" gives negative infinity and "-0" gives negative zero.
    return number.negative ? -magnitude : magnitude;
}

bool ValReadsWhole(std::string_view text) {
    const NumberPrefix number = ScanNumber(text, SkipBlanks(text, 0));
    // Blanks after the number are allowed: "  12  " reads whole, while "12a" and the empty text do
    // not.
    return number.hasMantissaDigits && SkipBlanks(text, number.end) == text.size();
}

std::string Str(std::int64_t value) {
    // 24 bytes hold the longest int64 text, "-9223372036854775808", which is 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Format(double value, std::string_view pattern) {
    // A leading '+' in the pattern puts a sign on positive values too.
    const bool alwaysSign = !pattern.empty() && pattern.front() == '+';

    // A '0' among the integer placeholders forces every digit position from
    // it to the point; one among the decimals forces those before it.
    std::size_t integerPlaceholders = 0;
    std::size_t firstIntegerZero = std::string_view::npos;
    std::size_t fractionPlaceholders = 0;
    std::size_t fractionMinimum = 0;
    bool hasPoint = false;
    for (const char c : pattern) {
        if (c == '.') {
            hasPoint = true;
        } else if (c == '#' || c == '0') {
            if (hasPoint) {
                ++fractionPlaceholders;
                // fractionMinimum ends as the position of the last '0' among the decimals.
                if (c == '0') fractionMinimum = fractionPlaceholders;
            } else {
                if (c == '0' && firstIntegerZero == std::string_view::npos) {
                    firstIntegerZero = integerPlaceholders;
                }
                ++integerPlaceholders;
            }
        }
    }
    // With "#0#0", the first '0' is at index 1 of 4 placeholders, so 3 integer digits are forced.
    const std::size_t integerMinimum =
        firstIntegerZero == std::string_view::npos ? 0 : integerPlaceholders - firstIntegerZero;

    // NaN is shown without a sign, since the pattern's '+' is not checked for it.
    if (std::isnan(value)) return "NAN";
    // A negative value keeps its minus even when it rounds to zero: -0.001 through "0" gives "-0".
    // Negative zero is not below 0 and gets no minus.
    const std::string sign = value < 0 ? "-" : alwaysSign ? "+" : "";
    if (std::isinf(value)) return sign + "INF";

    // The largest finite double has 309 integer digits. The buffer allows 310, plus the point, a
    // spare byte and the decimals.
    constexpr std::size_t kLongestInteger = 310;
    // The precision is clamped so neither the int nor the buffer size can overflow for a pattern
    // with an enormous number of decimals.
    const int precision = static_cast<int>(std::min<std::size_t>(
        fractionPlaceholders, std::numeric_limits<int>::max() - 2 * kLongestInteger));
    std::string digits(kLongestInteger + 2 + static_cast<std::size_t>(precision), '\0');
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       std::fabs(value), std::chars_format::fixed, precision);
    digits.resize(static_cast<std::size_t>(written.ptr - digits.data()));

    const std::size_t point = digits.find('.');
    std::string integerDigits = digits.substr(0, point);
    std::string fractionDigits = point == std::string::npos ? std::string() : digits.substr(point + 1);

    // Leading zeros are stripped first, so "0" becomes "" before the forced digits are padded back
    // in. An integer part with no forced digits can vanish: 0.5 through "#.#" gives ".5".
    const std::size_t firstSignificant = integerDigits.find_first_not_of('0');
    integerDigits.erase(0, std::min(firstSignificant, integerDigits.size()));
    if (integerDigits.size() < integerMinimum) {
        integerDigits.insert(0, integerMinimum - integerDigits.size(), '0');
    }
    // Trailing zeros are trimmed only down to the forced decimals.
    while (fractionDigits.size() > fractionMinimum && fractionDigits.back() == '0') {
        fractionDigits.pop_back();
    }

    std::string text = sign + integerDigits;
    // The point is kept whenever the pattern has one, even with no decimals left: 2.0 through
    // "#.#" gives "2.".
    if (hasPoint) text += '.' + fractionDigits;
    return text;
}

// Only a well-formed UTF-8 sequence at the start is decoded. Any malformed, truncated, overlong or
// surrogate sequence gives the lead byte's value instead. Example: "é" (C3 A9) gives (0x03 << 6) |
// 0x29 = 233.
std::int64_t Asc(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80) return lead;
    // The lead bytes C0 and C1 are excluded because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        // Narrowed second-byte ranges reject overlong forms after E0 and F0, surrogates after ED,
        // and code points above U+10FFFF after F4.
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        // A continuation byte, or any of F5 to FF, standing first is returned as it is.
        return lead;
    }
    // A sequence cut short by the end of the text gives the lead byte.
    if (text.size() < length) return lead;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char low = i == 1 ? secondLow : 0x80;
        const unsigned char high = i == 1 ? secondHigh : 0xBF;
        if (byte(i) < low || byte(i) > high) return lead;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    return static_cast<std::int64_t>(code);
}
