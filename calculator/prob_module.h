// Two-tailed probability of Student's t distribution.
#pragma once

namespace ProbModule {

// Reads Globals::t and Globals::k1 (1 to 19996); leaves the two-tailed
// probability in Globals::p and |t| in Globals::t. Always returns 0.
double tprob();

}  // namespace ProbModule
