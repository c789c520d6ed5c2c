// The text of the method-information window: where the probability algorithm
// comes from, and the program's ownership notice.
#pragma once

#include <string_view>

inline constexpr std::string_view kInformationText =
    "Probability calculation via Algorithm 8.7 from: Cooke, D., Craven, A. H., & Clarke, G. M. (1990). "
    "Basic statistical computing (2nd ed.). Edward Arnold.\r\n"
    "\r\n"
    "Vornel is copyright 2026 the Vornel developers. All rights reserved. ";
