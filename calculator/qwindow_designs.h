// The designs of the method-information window and of its two controls.
#pragma once

#include <string>

namespace QwindowDesigns {

const std::string& Window();
const std::string& StaticText1();
const std::string& Canvas1();

}  // namespace QwindowDesigns
