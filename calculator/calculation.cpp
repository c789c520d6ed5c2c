// Entry checks, t and df for independent or related means, and the result
// texts. The arithmetic keeps its operation order so the shown digits match.
#include "calculation.h"

#include "globals.h"
#include "maths.h"
#include "prob_module.h"
#include "text_number.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

// The sample-size message is raised for either N field of the independent test, and the pairs
// message only for the single N of the related test. The deviation message goes with whichever
// deviation field is found negative first.
constexpr const char* kSampleSizeRange = "N for each sample must range from 2-9999";
constexpr const char* kPairsRange = "N of paired samples must range from 2-9999";
constexpr const char* kCorrelationRange = "Correlation must range from -1.00 thru +1.00";
constexpr const char* kNegativeDeviation = "Standard deviation must not be negative";

// Holds a reference to the entry text, so it is valid only while the Entries it was built from
// lives. FindNotANumberInFull builds and uses these only for the length of its loop.
struct RequiredEntry {
    const std::string& text;
    const char* message;
    EntryField field;
};

// The signed t and the degrees of freedom that Calculate passes on through Globals: n1 + n2 - 2
// for independent means, n - 1 for related means.
struct Computed {
    double t;
    std::int64_t df;
};

// The first entry that is not a number in full, among those both tests need
// and then the one only this test needs, in the order they are checked: one
// that Val would read only in part, or not at all, is as good as missing, so
// "0,6" must not count as 0.
std::optional<EntryError> FindNotANumberInFull(const Entries& entries, const RequiredEntry& last) {
    // The order of this list decides which message appears when several entries are bad: m1, m2,
    // sd1, sd2, n1, and then the entry only this test needs. An entry the chosen test does not
    // use, such as n2 for related means, is never checked.
    for (const RequiredEntry& entry : {
             RequiredEntry{entries.m1, "Please enter the mean of the 1st sample", EntryField::m1fld},
             RequiredEntry{entries.m2, "Please enter the mean of the 2nd sample", EntryField::m2fld},
             RequiredEntry{entries.sd1, "Please enter the standard deviation of the 1st sample", EntryField::sd1fld},
             RequiredEntry{entries.sd2, "Please enter the standard deviation of the 2nd sample", EntryField::sd2fld},
             RequiredEntry{entries.n1, "Please enter the N of the 1st sample", EntryField::n1fld},
             last,
         }) {
        // The first failing entry returns at once, with its own field as the one to focus.
        if (!ValReadsWhole(entry.text)) return EntryError{entry.message, entry.field};
    }
    return std::nullopt;
}

// Val truncated toward zero; nothing when the value has no 64-bit integer.
std::optional<std::int64_t> ReadCount(const std::string& text) {
    // Truncation toward zero turns "2.9" into 2 and "-0.5" into 0, which the range check later
    // rejects.
    const double value = std::trunc(Val(text));
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    // The test is written as a negated range so that NaN, which fails both comparisons, also gives
    // nothing. -2^63 is accepted because an int64 can hold it; 2^63 is rejected because it cannot.
    // This keeps the cast below from ever seeing a value out of range.
    if (!(value >= -kTwoToThe63 && value < kTwoToThe63)) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// An empty optional counts as out of range. The bounds are inclusive, so 2 and 9999 pass while 1
// and 10000 fail.
bool IsSampleSizeInRange(std::optional<std::int64_t> n) {
    return n && *n >= 2 && *n <= 9999;
}

// sd1 is checked first, so when both deviations are negative the focus goes to sd1. Zero passes.
std::optional<EntryError> FindNegativeDeviation(double sd1, double sd2) {
    if (sd1 < 0) return EntryError{kNegativeDeviation, EntryField::sd1fld};
    if (sd2 < 0) return EntryError{kNegativeDeviation, EntryField::sd2fld};
    return std::nullopt;
}

// Checks run in this order: every entry reads as a number in full, then the n1 range, then the n2
// range, then the deviations. With n1 = 1 and sd1 = -1, the N message is the one shown.
std::variant<EntryError, Computed> ComputeIndependentMeans(const Entries& entries) {
    if (auto missing =
            FindNotANumberInFull(entries, {entries.n2, "Please enter the N of the 2nd sample", EntryField::n2fld}))
        return *missing;
    const double m1 = Val(entries.m1);
    const double m2 = Val(entries.m2);
    const double sd1 = Val(entries.sd1);
    const double sd2 = Val(entries.sd2);
    const std::optional<std::int64_t> n1Read = ReadCount(entries.n1);
    const std::optional<std::int64_t> n2Read = ReadCount(entries.n2);
    if (!IsSampleSizeInRange(n1Read)) return EntryError{kSampleSizeRange, EntryField::n1fld};
    if (!IsSampleSizeInRange(n2Read)) return EntryError{kSampleSizeRange, EntryField::n2fld};
    if (auto negative = FindNegativeDeviation(sd1, sd2)) return *negative;
    const std::int64_t n1 = *n1Read;
    const std::int64_t n2 = *n2Read;

    const double diff = m1 - m2;
    // The sum of squares of each sample, (n - 1) times the squared deviation.
    const double ss1 = static_cast<double>(n1 - 1) * RuntimePow(sd1, 2);
    const double ss2 = static_cast<double>(n2 - 1) * RuntimePow(sd2, 2);
    // The range checks bound df from 2 (for 2 + 2) up to 19996 (for 9999 + 9999), so the division
    // below never sees zero.
    const std::int64_t df = n1 + n2 - 2;
    const double pooledVariance = (ss1 + ss2) / static_cast<double>(df);
    const double w = 1 / static_cast<double>(n1) + 1 / static_cast<double>(n2);
    // Worked example with m1 = 10, m2 = 10.1, sd1 = 2, sd2 = 3 and n1 = n2 = 9999. ss1 = 39992 and
    // ss2 = 89982, so the pooled variance is 129974 / 19996 = 6.5. w = 2 / 9999, giving se ≈
    // 0.03606, and t ≈ -0.1 / 0.03606 ≈ -2.77.
    const double se = Sqrt(pooledVariance * w);
    return Computed{diff / se, df};
}

// Order here: every entry, including r, reads as a number in full, then the N range, then |r|,
// then the deviations. n2 is never read.
std::variant<EntryError, Computed> ComputeRelatedMeans(const Entries& entries) {
    if (auto missing = FindNotANumberInFull(
            entries, {entries.r, "Please enter the correlation between Sample 1 and Sample 2", EntryField::rfld}))
        return *missing;
    const double m1 = Val(entries.m1);
    const double m2 = Val(entries.m2);
    const double sd1 = Val(entries.sd1);
    const double sd2 = Val(entries.sd2);
    const std::optional<std::int64_t> nRead = ReadCount(entries.n1);
    const double r = Val(entries.r);
    if (!IsSampleSizeInRange(nRead)) return EntryError{kPairsRange, EntryField::n1fld};
    // r of exactly -1 or +1 passes; only values beyond them are refused.
    if (Abs(r) > 1) return EntryError{kCorrelationRange, EntryField::rfld};
    if (auto negative = FindNegativeDeviation(sd1, sd2)) return *negative;
    const std::int64_t n = *nRead;

    const double diff = m1 - m2;
    // The variance of the paired differences. For example, sd1 = 2, sd2 = 3 and r = 0.5 give 4 + 9
    // - 6 = 7.
    const double v = (sd1 * sd1 + sd2 * sd2) - ((2 * r) * sd1) * sd2;
    const double se = Sqrt(v / static_cast<double>(n));
    return Computed{diff / se, n - 1};
}

}  // namespace

// Globals::btn chooses the test: 1 for independent means, 2 for related means. Any other value,
// such as the 0 left by Clear, gives the selection message with no field to focus.
std::variant<EntryError, CalculationResult> Calculate(const Entries& entries) {
    std::variant<EntryError, Computed> outcome;
    if (Globals::btn == 1) {
        outcome = ComputeIndependentMeans(entries);
    } else if (Globals::btn == 2) {
        outcome = ComputeRelatedMeans(entries);
    } else {
        return EntryError{"Select Independent or Related t-test and then enter appropriate data",
                          EntryField::None};
    }
    if (auto* error = std::get_if<EntryError>(&outcome)) return std::move(*error);
    const Computed computed = std::get<Computed>(outcome);

    // tprob reads t and k1 from Globals and leaves its result in Globals::p, which is read right
    // after the call, so these two assignments must come before it.
    Globals::t = computed.t;
    Globals::k1 = computed.df;
    ProbModule::tprob();
    const double p = Globals::p;

    // The floor only keeps the shown text from reading .0000; p itself stays.
    const double shownP = 0.0001 > p ? 0.0001 : p;
    // p is returned unfloored, and only its text is built from the floored value. For example, p =
    // 0.00003 is returned as it stands, while its text is built from 0.0001.
    return CalculationResult{computed.t, computed.df, p, Format(shownP, ".0000"),
                             Format(computed.t, "+####.000"), Str(computed.df)};
}
