// The classical finite trigonometric series in theta = arctan(t / sqrt(k1)),
// one form for odd and one for even degrees of freedom. The operation order
// and the eight-decimal constant decide the shown digits, so keep both.
#include "prob_module.h"

#include "background_task.h"
#include "globals.h"
#include "maths.h"

#include <cstdint>

namespace {

constexpr double kNegligibleShare = 0x1p-54;

}  // namespace

namespace ProbModule {

double tprob() {
    Globals::p = 0;
    Globals::t = Abs(Globals::t);
    const double t = Globals::t;
    const std::int64_t k1 = Globals::k1;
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
        RuntimeBackgroundTask();
        // The terms only shrink; once one is below half an ulp of the sum,
        // no later pass can change it. Stopping here keeps the result to the
        // bit and spares large t thousands of passes in subnormal arithmetic.
        if (term < sum * kNegligibleShare) break;
    }

    const double probabilityWithin = (1 - static_cast<double>(odd) * 0.36338023) * sum;  // P(|T| <= t)
    const double probabilityBelow = 0.5 * (1 + probabilityWithin);                      // P(T <= t)
    Globals::p = (1 - probabilityBelow) * 2;
    if (9e-05 > t) Globals::p = 0.99999;
    return 0;
}

}  // namespace ProbModule
