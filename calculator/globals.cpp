// The shared values, all 0 when the program starts.
#include "globals.h"

namespace Globals {

std::int64_t btn = 0;
double t = 0;
std::int64_t k1 = 0;
double p = 0;

}  // namespace Globals
