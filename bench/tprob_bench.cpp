// What the per-pass yield costs tprob: the routine as shipped, against the
// same series with the yield left out.
#include "globals.h"
#include "prob_module.h"
#include "prob_series.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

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
        benchmark::DoNotOptimize(ProbModule::TwoTailedSeries(t, k1, [] {}));
    }
}

BENCHMARK(BM_Tprob)->Arg(1)->Arg(43)->Arg(1000)->Arg(19996)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TprobWithoutYield)->Arg(1)->Arg(43)->Arg(1000)->Arg(19996)->Unit(benchmark::kMicrosecond);

}  // namespace
