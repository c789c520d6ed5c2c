// What one press of "Calculate" costs at the largest samples (N1 = N2 = 9999,
// 19996 degrees of freedom): the whole handler on a built window, and the
// computation alone; for a t of about -2.8, and for one of about -55, whose
// series terms sink into subnormal doubles, where the arithmetic is slow.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "about_wnd.h"
#include "calculation.h"
#include "control_wnd.h"
#include "globals.h"
#include "implicit_window.h"
#include "message_dialog.h"
#include "runtime.h"

namespace {

const Entries kModerateT{"10", "10.1", "2", "3", "9999", "9999", ""};
const Entries kLargeT{"10", "12", "2", "3", "9999", "9999", ""};

void BM_CalcBtnAction(benchmark::State& state, const Entries& entries) {
    std::string message;
    MessageDialog::SetPresenter([&message](const std::string& text) { message = text; });
    AboutWnd().Hide();
    class ControlWnd& window = ControlWnd();
    window.IBtn().Value(true);
    window.IBtn_Action(window.IBtn());
    window.m1fld().Text(entries.m1);
    window.m2fld().Text(entries.m2);
    window.sd1fld().Text(entries.sd1);
    window.sd2fld().Text(entries.sd2);
    window.n1fld().Text(entries.n1);
    window.n2fld().Text(entries.n2);
    for (auto _ : state) {
        Globals::btn = 1;
        window.CalcBtn_Action(window.CalcBtn());
    }
    if (!message.empty() || window.dfFld().Text() != "19996") state.SkipWithError(("no result: " + message).c_str());
    DiscardImplicitWindows();
    MessageDialog::SetPresenter({});
}
BENCHMARK_CAPTURE(BM_CalcBtnAction, moderate_t, kModerateT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalcBtnAction, large_t, kLargeT)->Unit(benchmark::kMicrosecond);

void BM_Calculate(benchmark::State& state, const Entries& entries) {
    Globals::btn = 1;
    for (auto _ : state) benchmark::DoNotOptimize(Calculate(entries));
}
BENCHMARK_CAPTURE(BM_Calculate, moderate_t, kModerateT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, large_t, kLargeT)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RuntimeInit(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
