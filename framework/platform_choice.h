// How the toolkit chooses the windowing platform it starts with, told as the
// first thing it tries, for the line that says no display could be opened.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// An environment variable's value, or nullopt where it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// What the toolkit tries first when started with these arguments (the
// program's name left out) in this environment, in words: "tried the display
// ':1' named by DISPLAY", "tried the platform 'eglfs' set by -platform", or
// "DISPLAY is not set" where it has nothing to try.
std::string FirstPlatformTried(const std::vector<std::string>& arguments, const EnvironmentLookup& environment);
