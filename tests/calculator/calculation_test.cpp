// Calculate: the worked examples, every entry message in its order with its
// focus field, the sample-size and correlation edges, and degenerate entries.
#include "calculation.h"
#include "globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The fields run m1, m2, sd1, sd2, n1, n2, r. The independent entries leave r empty and the
// related ones leave n2 empty.
const Entries kIndependent{"10", "12", "2", "3", "20", "25", ""};
const Entries kRelated{"10", "12", "2", "3", "20", "", "0.5"};

class CalculationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Calculate reads btn and writes t, k1 and p, so every test starts from zeroed globals.
        Globals::btn = 0;
        Globals::t = 0;
        Globals::k1 = 0;
        Globals::p = 0;
    }

    // Puts the chosen test in btn and expects a result. A refusal is reported as a failure, and a
    // default result is returned so the calling loop goes on to its remaining cases.
    static CalculationResult Succeed(std::int64_t btn, const Entries& entries) {
        Globals::btn = btn;
        auto outcome = Calculate(entries);
        if (const auto* error = std::get_if<EntryError>(&outcome)) {
            ADD_FAILURE() << "refused: " << error->message;
            return {};
        }
        return std::get<CalculationResult>(outcome);
    }
};

TEST_F(CalculationTest, WorkedExamples) {
    struct Case {
        std::int64_t btn;
        Entries entries;
        double t;
        double p;
        std::string dfText, tText, pText;
    };
    // The expected values trace as follows. First case: pooled variance (19·4 + 24·9)/43 = 292/43
    // ≈ 6.791, standard error √(6.791·(1/20 + 1/25)) ≈ 0.7818, t = −2/0.7818 ≈ −2.558, df = 20 +
    // 25 − 2 = 43. Second case: √((4 + 9 − 2·0.5·2·3)/20) = √0.35 ≈ 0.5916, t ≈ −3.381, df = 20 −
    // 1 = 19. Third case: t = 10/0.2 = 50 with p of 0, yet pText shows .0001.
    const Case cases[] = {
        {1, kIndependent, -2.5583004252, 0.0141236686, "43", "-2.558", ".0141"},
        {2, kRelated, -3.3806170189, 0.0031390708, "19", "-3.381", ".0031"},
        {1, {"20", "10", "1", "1", "50", "50", ""}, 50, 0, "98", "+50.000", ".0001"},
    };
    for (const Case& c : cases) {
        const CalculationResult result = Succeed(c.btn, c.entries);
        EXPECT_NEAR(result.t, c.t, 5e-11);
        EXPECT_NEAR(result.p, c.p, 5e-11);
        EXPECT_EQ(result.dfText, c.dfText);
        // dfText must equal to_string of df, so df has to be an integer type: to_string of a
        // double would add six decimals, such as 43.000000.
        EXPECT_EQ(std::to_string(result.df), c.dfText);
        EXPECT_EQ(result.tText, c.tText);
        EXPECT_EQ(result.pText, c.pText);
        // The handover: |t| and df in, the unfloored p out.
        EXPECT_EQ(Globals::t, std::fabs(result.t));
        EXPECT_EQ(std::to_string(Globals::k1), c.dfText);
        // p is compared exactly with result.p, which for the third case is 0 even though its text
        // reads .0001.
        EXPECT_EQ(Globals::p, result.p);
    }
}

TEST_F(CalculationTest, AnswersTheFirstFailedCheckAndLeavesGlobalsAlone) {
    const std::string select = "Select Independent or Related t-test and then enter appropriate data";
    const std::string sizes = "N for each sample must range from 2-9999";
    const std::string pairs = "N of paired samples must range from 2-9999";
    const std::string correlation = "Correlation must range from -1.00 thru +1.00";
    const std::string negative = "Standard deviation must not be negative";
    // Copies the entries and sets one field through a pointer to member; nesting two calls changes
    // two fields.
    const auto with = [](Entries entries, std::string Entries::*field, std::string text) {
        entries.*field = std::move(text);
        return entries;
    };
    struct Case {
        const char* what;
        std::int64_t btn;
        Entries entries;
        std::string message;
        EntryField focus;
    };
    // The cases fix the order of checks. No test chosen comes first, even with every field filled.
    // Next comes each missing entry in the order m1, m2, sd1, sd2, n1, n2, with r in place of n2
    // for the related test. Then the ranges are checked, n1 before n2 and N before r, and last the
    // negative standard deviations, sd1 before sd2. An N is cut to its whole part before its range
    // check, so 1.99 is refused as 1, while text holding no number is asked for again.
    const Case cases[] = {
        {"no test chosen, all filled", 0, kIndependent, select, EntryField::None},
        {"no test chosen, all empty", 0, Entries{}, select, EntryField::None},
        {"independent, all empty", 1, Entries{}, "Please enter the mean of the 1st sample", EntryField::m1fld},
        {"independent, no m2", 1, with(kIndependent, &Entries::m2, ""), "Please enter the mean of the 2nd sample", EntryField::m2fld},
        {"independent, no sd1", 1, with(kIndependent, &Entries::sd1, ""), "Please enter the standard deviation of the 1st sample", EntryField::sd1fld},
        {"independent, no sd2", 1, with(kIndependent, &Entries::sd2, ""), "Please enter the standard deviation of the 2nd sample", EntryField::sd2fld},
        {"independent, no n1", 1, with(kIndependent, &Entries::n1, ""), "Please enter the N of the 1st sample", EntryField::n1fld},
        {"independent, no n2", 1, with(kIndependent, &Entries::n2, ""), "Please enter the N of the 2nd sample", EntryField::n2fld},
        {"empty fields before ranges", 1, with(with(kIndependent, &Entries::n1, "1"), &Entries::n2, ""), "Please enter the N of the 2nd sample", EntryField::n2fld},
        {"n1 1.99 counts as 1", 1, with(kIndependent, &Entries::n1, "1.99"), sizes, EntryField::n1fld},
        {"n1 10000", 1, with(kIndependent, &Entries::n1, "10000"), sizes, EntryField::n1fld},
        {"n1 negative", 1, with(kIndependent, &Entries::n1, "-20"), sizes, EntryField::n1fld},
        {"n1 reading as 0", 1, with(kIndependent, &Entries::n1, "0"), sizes, EntryField::n1fld},
        {"n1 text without a number", 1, with(kIndependent, &Entries::n1, "abc"), "Please enter the N of the 1st sample", EntryField::n1fld},
        {"n1 beyond 64 bits", 1, with(kIndependent, &Entries::n1, "1e30"), sizes, EntryField::n1fld},
        {"n1 infinite", 1, with(kIndependent, &Entries::n1, "1e999"), sizes, EntryField::n1fld},
        {"n2 10000", 1, with(kIndependent, &Entries::n2, "10000"), sizes, EntryField::n2fld},
        {"n1 checked before n2", 1, with(with(kIndependent, &Entries::n1, "1"), &Entries::n2, "1"), sizes, EntryField::n1fld},
        {"independent, negative sd1", 1, with(kIndependent, &Entries::sd1, "-2"), negative, EntryField::sd1fld},
        {"independent, negative sd2", 1, with(kIndependent, &Entries::sd2, "-3"), negative, EntryField::sd2fld},
        {"sd1 reported before sd2", 1, with(with(kIndependent, &Entries::sd1, "-2"), &Entries::sd2, "-3"), negative, EntryField::sd1fld},
        {"ranges before negative sd", 1, with(with(kIndependent, &Entries::n2, "1"), &Entries::sd1, "-2"), sizes, EntryField::n2fld},
        {"related, all empty", 2, Entries{}, "Please enter the mean of the 1st sample", EntryField::m1fld},
        {"related, no n1", 2, with(kRelated, &Entries::n1, ""), "Please enter the N of the 1st sample", EntryField::n1fld},
        {"related, no r", 2, with(kRelated, &Entries::r, ""), "Please enter the correlation between Sample 1 and Sample 2", EntryField::rfld},
        {"related, n 1", 2, with(kRelated, &Entries::n1, "1"), pairs, EntryField::n1fld},
        {"related, n 10000", 2, with(kRelated, &Entries::n1, "10000"), pairs, EntryField::n1fld},
        {"related, r 1.0001", 2, with(kRelated, &Entries::r, "1.0001"), correlation, EntryField::rfld},
        {"related, r -1.5", 2, with(kRelated, &Entries::r, "-1.5"), correlation, EntryField::rfld},
        {"n checked before r", 2, with(with(kRelated, &Entries::n1, "1"), &Entries::r, "2"), pairs, EntryField::n1fld},
        {"related, negative sd2", 2, with(kRelated, &Entries::sd2, "-1"), negative, EntryField::sd2fld},
        {"r checked before negative sd", 2, with(with(kRelated, &Entries::r, "2"), &Entries::sd1, "-1"), correlation, EntryField::rfld},
    };
    for (const Case& c : cases) {
        Globals::btn = c.btn;
        // Seeded with values other than SetUp's zeros, so a refusal that still wrote any global is
        // caught.
        Globals::t = 1.5;
        Globals::k1 = 7;
        Globals::p = 0.25;
        const auto outcome = Calculate(c.entries);
        const auto* error = std::get_if<EntryError>(&outcome);
        // ASSERT ends the whole test at the first case that computes a result, so the cases after
        // it are not run.
        ASSERT_NE(error, nullptr) << c.what;
        EXPECT_EQ(error->message, c.message) << c.what;
        EXPECT_EQ(error->focus, c.focus) << c.what;
        EXPECT_EQ(Globals::t, 1.5) << c.what;
        EXPECT_EQ(Globals::k1, 7) << c.what;
        EXPECT_EQ(Globals::p, 0.25) << c.what;
    }
}

TEST_F(CalculationTest, AcceptsTheEdgesOfTheRanges) {
    struct Case {
        const char* what;
        std::int64_t btn;
        Entries entries;
        std::string dfText;
    };
    // The df values trace as follows. 2.9 is cut to 2, giving 2 + 25 − 2 = 25. 9999.5 is cut to
    // 9999, giving 9999 + 9999 − 2 = 19996. The related test uses n1 − 1, so n1 of 2 gives 1 even
    // with n2 set to "garbage", and 9999 gives 9998. An r of exactly ±1 lies inside the range.
    const Case cases[] = {
        {"n1 2.9 counts as 2", 1, {"10", "12", "2", "3", "2.9", "25", ""}, "25"},
        {"n1 9999.5 counts as 9999", 1, {"10", "12", "2", "3", "9999.5", "9999", ""}, "19996"},
        {"r 1", 2, {"10", "12", "2", "3", "20", "", "1"}, "19"},
        {"r -1", 2, {"10", "12", "2", "3", "20", "", "-1"}, "19"},
        {"related ignores n2", 2, {"10", "12", "2", "3", "2", "garbage", "0"}, "1"},
        {"related n 9999", 2, {"10", "12", "2", "3", "9999", "", "0"}, "9998"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Succeed(c.btn, c.entries).dfText, c.dfText);
    }
}

// A text counts as an entry only when Val reads all of it: one read in part
// would give a plainly wrong result with no message.
TEST_F(CalculationTest, AsksAgainForAnEntryThatIsNotANumberInFull) {
    struct Case {
        std::int64_t btn;
        std::string Entries::*field;
        std::string text;
        std::string message;
        EntryField focus;
    };
    const std::string askR = "Please enter the correlation between Sample 1 and Sample 2";
    const std::string askM1 = "Please enter the mean of the 1st sample";
    const std::string askSd2 = "Please enter the standard deviation of the 2nd sample";
    const std::string askN1 = "Please enter the N of the 1st sample";
    // Among these texts are a comma used as a decimal mark or thousands separator, expressions
    // such as 1/2 and 1-2, a lone sign or point, and whitespace alone. Each one is refused with
    // the message asking for its own field.
    const Case cases[] = {
        {2, &Entries::r, "0,6", askR, EntryField::rfld},
        {2, &Entries::r, "٠٫٦", askR, EntryField::rfld},
        {2, &Entries::r, "abc", askR, EntryField::rfld},
        {1, &Entries::m1, "1/2", askM1, EntryField::m1fld},
        {1, &Entries::m1, "1-2", askM1, EntryField::m1fld},
        {1, &Entries::m1, "-", askM1, EntryField::m1fld},
        {1, &Entries::sd2, ".", askSd2, EntryField::sd2fld},
        {1, &Entries::m1, "  \t", askM1, EntryField::m1fld},
        {1, &Entries::n1, "1,000", askN1, EntryField::n1fld},
        {2, &Entries::n1, "1,000", askN1, EntryField::n1fld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        // The fixture matches the chosen test, so only the field under test is wrong.
        Entries entries = c.btn == 1 ? kIndependent : kRelated;
        entries.*c.field = c.text;
        Globals::btn = c.btn;
        const auto outcome = Calculate(entries);
        const auto* error = std::get_if<EntryError>(&outcome);
        if (error == nullptr) {
            ADD_FAILURE() << "computed a result";
            continue;
        }
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->focus, c.focus);
    }
}

TEST_F(CalculationTest, ReadsANumberInFullAsItsValue) {
    struct Case {
        std::int64_t btn;
        std::string Entries::*field;
        std::string text;
        std::string sameAs;
    };
    // Each text must give the same df, t and p texts as its plain form. The texts cover whitespace
    // around the number, a bare leading or trailing point, a plus sign, an exponent, and a
    // fractional N cut down to 2.
    const Case cases[] = {
        {2, &Entries::r, "0.6", "+0.6"},
        {2, &Entries::r, " 0.6 ", "0.6"},
        {2, &Entries::r, "\t.6\t", "0.6"},
        {1, &Entries::m1, "5.", "5"},
        {1, &Entries::m1, ".5", "0.5"},
        {1, &Entries::m1, "-3", "-3.0"},
        {1, &Entries::m2, "1e3", "1000"},
        {1, &Entries::n1, "2.9", "2"},
        {2, &Entries::n1, "2.9", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        Entries entries = c.btn == 1 ? kIndependent : kRelated;
        // The plain form is computed first as the reference; then the field is replaced by the
        // text and computed again.
        entries.*c.field = c.sameAs;
        const CalculationResult expected = Succeed(c.btn, entries);
        entries.*c.field = c.text;
        const CalculationResult result = Succeed(c.btn, entries);
        EXPECT_EQ(result.tText, expected.tText);
        EXPECT_EQ(result.pText, expected.pText);
        EXPECT_EQ(result.dfText, expected.dfText);
    }
}

TEST_F(CalculationTest, ZeroStandardDeviationsGiveInfiniteOrUndefinedT) {
    // Both deviations of 0 make the standard error 0, so the difference of −2 gives t = −∞, with p
    // shown floored to .0001.
    const CalculationResult apart = Succeed(1, {"10", "12", "0", "0", "20", "25", ""});
    EXPECT_EQ(apart.t, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(apart.tText, "-INF");
    EXPECT_EQ(apart.pText, ".0001");

    // Equal means make the difference 0 over a zero error, so t and p are NaN and both print as
    // NAN.
    const CalculationResult equal = Succeed(1, {"10", "10", "0", "0", "20", "25", ""});
    EXPECT_TRUE(std::isnan(equal.t));
    EXPECT_TRUE(std::isnan(equal.p));
    EXPECT_EQ(equal.tText, "NAN");
    EXPECT_EQ(equal.pText, "NAN");

    // With r = 1 and equal deviations, the root holds 4 + 4 − 2·1·2·2 = 0, so the difference of +2
    // gives +∞, while df is still 20 − 1 = 19.
    const CalculationResult perfectlyCorrelated = Succeed(2, {"12", "10", "2", "2", "20", "", "1"});
    EXPECT_EQ(perfectlyCorrelated.tText, "+INF");
    EXPECT_EQ(perfectlyCorrelated.pText, ".0001");
    EXPECT_EQ(perfectlyCorrelated.dfText, "19");
}

}  // namespace
