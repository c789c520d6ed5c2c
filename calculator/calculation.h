// The checks and the arithmetic behind "Calculate", free of any window: the
// caller passes the fields' texts and shows what comes back.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

enum class EntryField { None, m1fld, m2fld, sd1fld, sd2fld, n1fld, n2fld, rfld };

// The entry fields' texts.
struct Entries {
    std::string m1, m2, sd1, sd2, n1, n2, r;
};

// The message to show and the field to focus afterwards (None: the focus stays).
struct EntryError {
    std::string message;
    EntryField focus;
};

// The signed t, the degrees of freedom, the two-tailed probability and the
// three texts the result fields show.
struct CalculationResult {
    double t;
    std::int64_t df;
    double p;
    std::string pText, tText, dfText;
};

// Runs the checks in their order and, when all pass, the computation for the
// test Globals::btn names; hands t and df to ProbModule::tprob through Globals.
std::variant<EntryError, CalculationResult> Calculate(const Entries& entries);
