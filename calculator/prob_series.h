// The series behind ProbModule::tprob, with the per-pass step as a parameter
// so that its cost can be measured against the same series without it.
#pragma once

#include <cstdint>

#include "maths.h"

namespace ProbModule {

// The two-tailed probability for |t| and k1 degrees of freedom, by the
// classical finite trigonometric series in theta = arctan(t / sqrt(k1)), one
// form for odd and one for even k1. The operation order and the eight-decimal
// constant decide the shown digits, so keep both. perPass runs once per pass.
template <class PerPass>
double TwoTailedSeries(double t, std::int64_t k1, PerPass perPass) {
    constexpr double kNegligibleShare = 0x1p-54;
    const auto k1Value = static_cast<double>(k1);

    const double theta = ATan(t / Sqrt(k1Value));
    const double s = Sin(theta);
    const double c = Cos(theta);
    const auto odd = static_cast<std::int64_t>(k1Value - 2 * Floor(k1Value / 2));

    double sum = 0;
    double term = 0;
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t passes = 0;
    if (odd == 1) {
        sum = theta;
        if (k1 != 1) {
            term = s * c;
            sum = term + sum;
            if (k1 != 3) {
                a = 0;
                b = 1;
                passes = static_cast<std::int64_t>((k1Value - 3) / 2);
            }
        }
    } else {
        sum = s;
        if (k1 != 2) {
            term = s;
            a = -1;
            b = 0;
            passes = static_cast<std::int64_t>((k1Value - 2) / 2);
        }
    }

    for (std::int64_t i = 1; i <= passes; ++i) {
        a = a + 2;
        b = b + 2;
        term = term * c * c * static_cast<double>(a) / static_cast<double>(b);
        sum = term + sum;
        perPass();
        // The terms only shrink; once one is below half an ulp of the sum,
        // no later pass can change it. Stopping here keeps the result to the
        // bit and spares large t thousands of passes in subnormal arithmetic.
        if (term < sum * kNegligibleShare) break;
    }

    const double probabilityWithin = (1 - static_cast<double>(odd) * 0.36338023) * sum;  // P(|T| <= t)
    const double probabilityBelow = 0.5 * (1 + probabilityWithin);                      // P(T <= t)
    double p = (1 - probabilityBelow) * 2;
    if (9e-05 > t) p = 0.99999;
    return p;
}

}  // namespace ProbModule
