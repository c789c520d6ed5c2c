// What the per-pass yield costs tprob: the routine as shipped, against the
// same series with the yield left out.
#include "globals.h"
#include "maths.h"
#include "prob_module.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// tprob's series without the RuntimeBackgroundTask call; otherwise the same.
double TprobWithoutYield(double t, std::int64_t k1) {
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
    }
    const double probabilityWithin = (1 - static_cast<double>(odd) * 0.36338023) * sum;
    return (1 - 0.5 * (1 + probabilityWithin)) * 2;
}

void BM_Tprob(benchmark::State& state) {
    const std::int64_t k1 = state.range(0);
    for (auto _ : state) {
        Globals::t = 2.5;
        Globals::k1 = k1;
        ProbModule::tprob();
        benchmark::DoNotOptimize(Globals::p);
    }
}

void BM_TprobWithoutYield(benchmark::State& state) {
    const std::int64_t k1 = state.range(0);
    double t = 2.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(TprobWithoutYield(t, k1));
    }
}

BENCHMARK(BM_Tprob)->Arg(1)->Arg(43)->Arg(1000)->Arg(19996)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TprobWithoutYield)->Arg(1)->Arg(43)->Arg(1000)->Arg(19996)->Unit(benchmark::kMicrosecond);

}  // namespace
