// Val, Str, Format and Asc: the worked edges, plus cross-checks against the C
// library's conversions (correctly rounded, and the test runs in the C locale).
#include "text_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Expected result wherever a text's magnitude overflows a double, as for "1e999" or a 1 followed
// by 400 zeros.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each case is compared with EXPECT_EQ, so the exact double is checked, which also tests rounding;
// -0 and 0 compare equal here, which is why the sign of zero has a test of its own.
struct ValCase {
    std::string text;
    double expected;
};

// Val skips leading blanks and tabs, reads the longest prefix that forms a number, and gives 0
// when no digit is found. For example, "1/2" stops at the slash and gives 1. "--5" and "+-5" have
// no digit after their first sign and give 0. "\n5" gives 0 because a line end is not skipped.
// Hexadecimal and inf or nan spellings also give 0. An exponent with no digits is left unread, so
// "1e+" gives 1.
TEST(ValTest, ReadsTheLongestNumberPrefix) {
    const ValCase cases[] = {
        {"12.5", 12.5},      {" -3", -3},        {"\t \t4", 4},       {".5", 0.5},
        {"5.", 5},           {"+7", 7},          {"-.25", -0.25},     {"1/2", 1},
        {"1-2", 1},          {"--5", 0},         {"+-5", 0},          {"abc", 0},
        {"", 0},             {".", 0},           {"-", 0},            {"-.", 0},
        {"1e3", 1000},       {"1E-2", 0.01},     {"1e+2", 100},       {"1e", 1},
        {"1e+", 1},          {"1e-x", 1},        {"2.9", 2.9},        {"0.1", 0.1},
        {"1.2.3", 1.2},      {"1,5", 1},         {"3 4", 3},          {"\n5", 0},
        {"0x10", 0},         {"inf", 0},         {"nan", 0},          {"-infinity", 0},
        {"9999.5", 9999.5},  {"00012", 12},      {"1e999", kInf},     {"-1e999", -kInf},
        {"9007199254740993", 9007199254740992.0},  // a tie rounds to even
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1e-400", 0},       {"1e99999999999999999999", kInf},
        {"0.0000000000000000000000000000001e31", 1},
    };
    // 9007199254740993 is 2^53 + 1, which lies exactly halfway between two doubles, so the
    // expected 2^53 shows that ties go to the even neighbour.
    for (const ValCase& c : cases) {
        EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    }
}

// signbit is needed because -0 == 0 holds. A negative text that underflows, such as "-1e-400",
// must still come back as -0.
TEST(ValTest, KeepsTheSignOfZeroAndOfUnderflow) {
    EXPECT_TRUE(std::signbit(Val("-0")));
    EXPECT_TRUE(std::signbit(Val("-1e-400")));
    EXPECT_FALSE(std::signbit(Val("1e-400")));
}

// The runs are far longer than a double's precision. The exponent is applied to all the digits
// before rounding: "0." followed by 400 zeros and "1" is 10^-401, and with e400 it becomes exactly
// 0.1. Leading zeros, 1000 of them before "3.5", do not change the value.
TEST(ValTest, HandlesLongDigitRuns) {
    EXPECT_EQ(Val("1" + std::string(400, '0')), kInf);
    EXPECT_EQ(Val("-1" + std::string(400, '0')), -kInf);
    EXPECT_EQ(Val("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(Val("0." + std::string(400, '0') + "1e400"), 0.1);
    EXPECT_EQ(Val(std::string(1000, '0') + "3.5"), 3.5);
}

// Val takes the text's bytes, not a C string. The embedded NUL stops the number after 7 as any
// non-digit would. Bytes that are not digits, valid UTF-8 or not, end the reading at once, so
// "\xff\xfe5" gives 0.
TEST(ValTest, ReadsWhatAnyByteTextStartsWith) {
    EXPECT_EQ(Val(std::string("7\0" "9", 3)), 7);
    EXPECT_EQ(Val("\xff\xfe" "5"), 0);
    EXPECT_EQ(Val("8\xc3\xa9"), 8);
}

// A text counts as whole only when, after optional blanks and tabs, a number runs up to a point
// where only blanks and tabs remain. "5\n" fails on the line end, "1e" fails because its exponent
// has no digit, and non-ASCII digits and an embedded NUL fail as well.
TEST(ValReadsWholeTest, TakesOnlyANumberWithBlanksAndTabsAround) {
    const struct {
        std::string text;
        bool whole;
    } cases[] = {
        {"0.6", true},    {" 0.6 ", true},  {"\t-3\t", true}, {"5.", true},    {".5", true},
        {"1e3", true},    {"+7", true},     {"2.9", true},     {"0,6", false},  {"1/2", false},
        {"1-2", false},   {"-", false},     {".", false},      {"", false},     {"  ", false},
        {"abc", false},   {"1,000", false}, {"1e", false},     {"5\n", false},  {"٠٫٦", false},
        {std::string("7\0", 2), false},
    };
    for (const auto& c : cases) EXPECT_EQ(ValReadsWhole(c.text), c.whole) << '"' << c.text << '"';
}

// strtod follows the same grammar on this alphabet and is correctly rounded;
// where it stops tells whether the text is a number in full.
TEST(ValTest, AgreesWithStrtodOnRandomTexts) {
    // The digits appear four times, so most random texts contain numbers. The points, exponent
    // letters, signs, blank, tab and slash produce the edges: stray signs, empty exponents and
    // trailing text.
    const std::string alphabet = "0123456789012345678901234567890123456789..eE+- \t/";
    // The fixed seed makes any failing text come back on every run.
    std::mt19937 random(20240917);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Length 0 is included, so the empty text is covered too.
    std::uniform_int_distribution<int> length(0, 30);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
        char* end = nullptr;
        EXPECT_EQ(Val(text), std::strtod(text.c_str(), &end)) << '"' << text << '"';
        // strtod leaves end at the start when it reads nothing, which makes a blank-only text not
        // whole. For " 12 \t", end stops at offset 3 and the rest " \t" has strspn 2 == strlen 2,
        // so the text is whole.
        const bool whole = end != text.c_str() && std::strspn(end, " \t") == std::strlen(end);
        EXPECT_EQ(ValReadsWhole(text), whole) << '"' << text << '"';
    }
}

// The int64 extremes are included; the minimum has no positive int64 of the same size, and all
// nineteen of its digits are expected.
TEST(StrTest, GivesPlainDecimalText) {
    EXPECT_EQ(Str(43), "43");
    EXPECT_EQ(Str(-7), "-7");
    EXPECT_EQ(Str(0), "0");
    EXPECT_EQ(Str(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(Str(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

struct FormatCase {
    double value;
    std::string pattern;
    std::string expected;
};

// A leading + in the pattern shows the sign either way; without it, only a minus is shown. # marks
// a digit shown only when needed, 0 a digit always shown, and the whole part grows past the #s, as
// in 123456.789. Rounding happens before the digits are laid out, so 0.99999 to four places
// carries over to "1.0000". A negative value that rounds to zero keeps its minus, as -0.0004 gives
// "-.000", but -0.0 itself shows "+". Infinities keep their sign rule, while NaN is always the
// bare "NAN".
TEST(FormatTest, ShowsTheValueThroughThePattern) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FormatCase cases[] = {
        {0.0141236686, ".0000", ".0141"},
        {0.0001, ".0000", ".0001"},
        {0.99999, ".0000", "1.0000"},
        {0.00004, ".0000", ".0000"},
        {0.00006, ".0000", ".0001"},
        {0, ".0000", ".0000"},
        {-2.5583004252, "+####.000", "-2.558"},
        {50, "+####.000", "+50.000"},
        {0.5, "+####.000", "+.500"},
        {0, "+####.000", "+.000"},
        {-0.0004, "+####.000", "-.000"},
        {-0.0, "+####.000", "+.000"},
        {123456.7891, "+####.000", "+123456.789"},
        {0.0005, "+####.000", "+.001"},  // just above the tie in binary
        {-3.3806170189, "+####.000", "-3.381"},
        {kInf, "+####.000", "+INF"},
        {-kInf, "+####.000", "-INF"},
        {kInf, ".0000", "INF"},
        {-kInf, ".0000", "-INF"},
        {nan, "+####.000", "NAN"},
        {nan, ".0000", "NAN"},
        {4.9406564584124654e-324, "+####.000", "+.000"},
        {-4.9406564584124654e-324, ".0000", "-.0000"},
        {3.14159, "0.00", "3.14"},
        {0.5, "0.##", "0.5"},
        {7, "000", "007"},
        {7.25, "#.#0", "7.25"},
        {7.2, "#.#0", "7.20"},
        {7, "#.##", "7."},  // the point stays when no decimal is left
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " through " << c.pattern;
    }
}

// DBL_MAX is about 1.8e308, so its whole part has 309 digits. With the sign and ".000" that makes
// 314 characters, all written out with no exponent form; with ".0000" and the minus it makes 315.
TEST(FormatTest, ShowsEveryDigitOfTheLargestDouble) {
    const std::string text = Format(DBL_MAX, "+####.000");
    EXPECT_EQ(text.substr(0, 8), "+1797693");
    EXPECT_EQ(text.size(), 1 + 309 + 4u);
    EXPECT_EQ(text.substr(text.size() - 4), ".000");
    EXPECT_EQ(Format(-DBL_MAX, ".0000").size(), 1 + 309 + 5u);
}

// printf rounds correctly too; its text differs only in the leading zero and
// the sign rules.
TEST(FormatTest, AgreesWithPrintfOnRandomBitPatterns) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value;
        static_assert(sizeof value == sizeof bits);
        std::memcpy(&value, &bits, sizeof value);
        // Even rounds replace the raw bits with the fraction of the value scaled by 2 to a power
        // from -20 to 19. Magnitudes near the three decimals get tested this way, not only the
        // huge or tiny exponents that random bits mostly give. NaN and infinity turn into NaN
        // under fmod and are handled below.
        if (i % 2 == 0) value = std::ldexp(std::fmod(value, 1.0), static_cast<int>(bits % 40) - 20);
        const std::string text = Format(value, "+####.000");
        if (std::isnan(value)) {
            EXPECT_EQ(text, "NAN");
            continue;
        }
        if (std::isinf(value)) {
            EXPECT_EQ(text, value > 0 ? "+INF" : "-INF");
            continue;
        }
        // 400 bytes hold %.3f of any finite double: at most 309 whole digits, the point, three
        // decimals and the NUL. snprintf returns the length it wrote, which then trims the string.
        std::string expected(400, '\0');
        expected.resize(static_cast<std::size_t>(
            std::snprintf(expected.data(), expected.size(), "%.3f", std::fabs(value))));
        // printf writes "0.500" where Format writes ".500". The sign is added by hand because fabs
        // removed it; -0.0 < 0 is false, so -0.0 gets '+', as Format gives it.
        if (expected.rfind("0.", 0) == 0) expected.erase(0, 1);
        expected = (value < 0 ? '-' : '+') + expected;
        EXPECT_EQ(text, expected) << value;
    }
}

// Asc gives the code point of a well-formed leading UTF-8 sequence. Otherwise it gives the first
// byte's value, as for a lone continuation byte, a cut-short or overlong sequence, a surrogate or
// a code above U+10FFFF. Both the empty text and a leading NUL give 0.
TEST(AscTest, GivesTheFirstCharactersCode) {
    const std::pair<std::string, std::int64_t> cases[] = {
        {"", 0},
        {"A", 65},
        {"Abc", 65},
        {"\x7f", 127},
        {"\xc3\xa9", 233},                  // e with acute accent
        {"\xe2\x82\xac" "1", 8364},         // euro sign
        {"\xf0\x9f\x98\x80", 128512},       // four bytes
        {"\xf4\x8f\xbf\xbf", 0x10FFFF},
        {"\x80", 128},                      // a continuation byte cannot lead
        {"\xff", 255},
        {"\xc3", 195},                      // cut short
        {"\xc3" "A", 195},                  // no continuation byte
        {"\xc0\x80", 192},                  // overlong
        {"\xed\xa0\x80", 237},              // surrogate
        {"\xf4\x90\x80\x80", 244},          // beyond U+10FFFF
        {std::string("\0A", 2), 0},
    };
    for (const auto& [text, code] : cases) EXPECT_EQ(Asc(text), code) << text;
}

}  // namespace
