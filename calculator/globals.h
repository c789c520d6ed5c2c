// The values the main window's handlers and the probability routine share:
// the chosen test and the inputs and result of one calculation.
#pragma once

#include <cstdint>

namespace Globals {

extern std::int64_t btn;  // 0 no test chosen, 1 independent means, 2 related means
extern double t;
extern std::int64_t k1;
extern double p;

}  // namespace Globals
