// The two-tailed probability handed over through Globals, with the runtime's
// cooperative yield once per pass of the series.
#include "prob_module.h"

#include "background_task.h"
#include "globals.h"
#include "maths.h"
#include "prob_series.h"

namespace ProbModule {

double tprob() {
    Globals::p = 0;
    Globals::t = Abs(Globals::t);
    Globals::p = TwoTailedSeries(Globals::t, Globals::k1, [] { RuntimeBackgroundTask(); });
    return 0;
}

}  // namespace ProbModule
