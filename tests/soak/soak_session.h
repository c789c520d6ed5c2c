// Replays soak events on freshly built windows and checks, after each event,
// what must always hold.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "soak_event.h"

struct SoakFailure {
    std::size_t index;      // of the event after which the invariant broke
    std::string invariant;  // which one: a shrunk list must break the same
    std::string detail;
};

// Starts as the program does (the splash gives way to the main window), then
// plays the events in order; stops at the first broken invariant.
// beforeEach, if given, hears the index of each event before it is played.
std::optional<SoakFailure> ReplaySoak(const std::vector<SoakEvent>& events,
                                      const std::function<void(std::size_t)>& beforeEach = {});
